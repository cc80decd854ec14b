/*
 * Builds a fresh context menu for each request and hands it to the caller. It has two radio
 * groups, for antialiasing and font size, as submenus, the image export commands, and the ROI
 * selection commands after a separator. Only the item list depends on kind.
 */
#include "view/plots/plot_context_menu.h"

#include "resources/command_ids.h"
#include "view/plots/plot_bar.h"

#include <wx/menu.h>

std::unique_ptr<wxMenu> CreatePlotContextMenu(int kind)
{
    auto menu = std::make_unique<wxMenu>();
    if (kind == CPlotBar::kESF)
        menu->AppendCheckItem(ID_SHOW_LSF, "Show LSF");

    // The submenus are created with new and passed to AppendSubMenu, and wxWidgets makes the
    // parent menu their owner.
    auto antialiasing = new wxMenu;
    antialiasing->AppendRadioItem(ID_ANTIALIASING_OFF, "Off");
    antialiasing->AppendRadioItem(ID_ANTIALIASING_2X, "2x");
    antialiasing->AppendRadioItem(ID_ANTIALIASING_4X, "4x");
    menu->AppendSubMenu(antialiasing, "Antialiasing");

    auto font_size = new wxMenu;
    font_size->AppendRadioItem(ID_FONT_TINY, "Tiny");
    font_size->AppendRadioItem(ID_FONT_SMALL, "Small");
    font_size->AppendRadioItem(ID_FONT_NORMAL, "Normal");
    font_size->AppendRadioItem(ID_FONT_BIG, "Big");
    menu->AppendSubMenu(font_size, "Font size");

    // Both image exports appear in every pane, whatever its kind.
    menu->Append(ID_SAVE_MTF_IMAGE, "Save MTF to image file...", "Save MTF to image file...");
    menu->Append(ID_SAVE_ESF_IMAGE, "Save ESF(LSF) to image file...", "Save ESF(LSF) to image file...");
    menu->AppendSeparator();
    menu->Append(ID_SHOW_BEST_MTF50, "Show the best MTF50");
    menu->Append(ID_SHOW_WORST_MTF50, "Show the worst MTF50");
    menu->AppendCheckItem(ID_SHOW_MEAN_DATA, "Show mean data");
    return menu;
}

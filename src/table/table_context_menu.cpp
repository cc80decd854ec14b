/*
 * Builds the table's context menu from a fixed list of ids. Each command's label and help text
 * come from FindMenuCommand. Separators are added as they stand, any id without a command is left
 * out, and the caller owns the returned menu.
 */
#include "table/table_context_menu.h"

#include "resources/command_ids.h"
#include "resources/menu_commands.h"

#include <wx/menu.h>

std::unique_ptr<wxMenu> CreateTableContextMenu()
{
    // The texts and help strings are the main menus' own.
    const int ids[] = {ID_TABLE_ADD,
                       ID_TABLE_ADD_ALL,
                       wxID_SEPARATOR,
                       ID_TABLE_REMOVE_SELECTED,
                       ID_TABLE_REMOVE_ALL,
                       wxID_SEPARATOR,
                       ID_TABLE_EXPORT_SETTINGS,
                       ID_EXPORT_HTML,
                       ID_EXPORT_EXCEL_XML};
    auto menu = std::make_unique<wxMenu>();
    for (int id : ids)
    {
        if (id == wxID_SEPARATOR)
            menu->AppendSeparator();
        else if (const MenuCommand* command = FindMenuCommand(id))
            menu->Append(id, command->label, command->help);
    }
    return menu;
}

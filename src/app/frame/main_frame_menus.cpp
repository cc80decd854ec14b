// The main frame's menu bar.
#include "app/frame/main_frame.h"

#include "resources/embedded_resources.h"
#include "resources/menu_commands.h"

#include <wx/menu.h>

namespace
{

wxMenuItem* NewMenuItem(wxMenu& menu, const MenuCommand& command, const char* label)
{
    auto* item = new wxMenuItem(&menu, command.id, label ? label : command.label, command.help, command.kind);
    if (command.bitmap)
        if (const wxBitmap picture = LoadResourceBitmap(command.bitmap); picture.IsOk())
            item->SetBitmap(picture);
    return item;
}

void AppendEntries(wxMenu& menu, const std::vector<MenuEntry>& entries)
{
    for (const MenuEntry& entry : entries)
    {
        if (entry.id == wxID_SEPARATOR)
            menu.AppendSeparator();
        else if (!entry.submenu.empty())
        {
            auto* submenu = new wxMenu;
            for (int id : entry.submenu)
                submenu->Append(NewMenuItem(*submenu, *FindMenuCommand(id), nullptr));
            menu.AppendSubMenu(submenu, entry.label);
        }
        else
            menu.Append(NewMenuItem(menu, *FindMenuCommand(entry.id), entry.label));
    }
}

} // namespace

wxMenuBar* CMainFrame::CreateMenuBar()
{
    auto* bar = new wxMenuBar;
    for (const MenuLayout& layout : MenuBarLayout())
    {
        auto* menu = new wxMenu;
        AppendEntries(*menu, layout.entries);
        // A shortcut left to a text field must not come back as the menu's command.
        menu->Bind(wxEVT_MENU, &CMainFrame::OnMenuCommand, this);
        bar->Append(menu, layout.title);
    }
    // The recent files go at the end of "&File", below "E&xit".
    mp_file_menu = bar->GetMenu(0);
    GetDocumentManager()->FileHistoryUseMenu(mp_file_menu);
    return bar;
}

#include "table/table_context_menu.h"

#include "resources/command_ids.h"

#include <wx/menu.h>

std::unique_ptr<wxMenu> CreateTableContextMenu()
{
    auto menu = std::make_unique<wxMenu>();
    menu->Append(ID_TABLE_ADD, "Add &Data\tInsert", "Add active measurements to the table");
    menu->Append(ID_TABLE_ADD_ALL, "&Add All\tCtrl-Insert", "Add all measurements to the table");
    menu->AppendSeparator();
    menu->Append(ID_TABLE_REMOVE_SELECTED, "&Remove Selected\tDel", "Remove selected rows from the table");
    menu->Append(ID_TABLE_REMOVE_ALL, "Re&move All\tCtrl-Del", "Clean the table");
    menu->AppendSeparator();
    menu->Append(ID_TABLE_EXPORT_SETTINGS, "&Table Export Settings...", "Table Export Settings...");
    menu->Append(ID_EXPORT_HTML, "Export table to HTML...", "Export the table to HTML file");
    menu->Append(ID_EXPORT_EXCEL_XML, "Export table to Excel XML...", "Export the table to Excel XML file");
    return menu;
}

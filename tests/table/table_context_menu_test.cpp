// The results table's context menu: its items in order, with their texts and help strings.
#include "table/table_context_menu.h"

#include <gtest/gtest.h>
#include <wx/menu.h>

#include <string>
#include <vector>

namespace
{

// One menu entry reduced to comparable values; a separator is stored as id 0 with empty texts, so
// the separators' places in the sequence are checked along with the commands.
struct Item
{
    int id; // 0 for a separator
    std::string text;
    std::string help;

    bool operator==(const Item& other) const
    {
        return id == other.id && text == other.text && help == other.help;
    }
};

// Google Test finds this overload by argument-dependent lookup and uses it to print each Item in a
// failure message, instead of dumping its raw bytes.
void PrintTo(const Item& item, std::ostream* out)
{
    *out << item.id << " \"" << item.text << "\" \"" << item.help << "\"";
}

} // namespace

TEST(TableContextMenu, HoldsTheTableCommandsInOrder)
{
    const std::unique_ptr<wxMenu> menu = CreateTableContextMenu();
    std::vector<Item> items;
    for (const wxMenuItem* item : menu->GetMenuItems())
    {
        if (item->IsSeparator())
        {
            items.push_back({0, "", ""});
            continue;
        }
        // Every entry that is not a separator must be a plain command, with no check or radio kind
        // and no submenu; the label streamed after it names the offending entry.
        EXPECT_EQ(item->GetKind(), wxITEM_NORMAL) << item->GetItemLabel();
        EXPECT_EQ(item->GetSubMenu(), nullptr) << item->GetItemLabel();
        // GetItemLabel keeps the mnemonic ampersand and the tab-separated accelerator, so a
        // changed shortcut key fails the comparison too.
        items.push_back({item->GetId(), item->GetItemLabel().utf8_string(), item->GetHelp().utf8_string()});
    }
    const std::vector<Item> expected = {
        {8039, "Add &Data\tInsert", "Add active measurements to the table"},
        {8040, "&Add All\tCtrl-Insert", "Add all measurements to the table"},
        {0, "", ""},
        {8041, "&Remove Selected\tDel", "Remove selected rows from the table"},
        {8042, "Re&move All\tCtrl-Del", "Clean the table"},
        {0, "", ""},
        {8054, "&Table Export Settings...", "Table Export Settings..."},
        {8003, "Export table to HTML...", "Export the table to HTML file"},
        {8004, "Export table to Excel XML...", "Export the table to Excel XML file"},
    };
    // Comparing whole vectors checks the number of entries and their order in one step.
    EXPECT_EQ(items, expected);
}

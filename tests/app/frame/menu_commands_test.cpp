// The menus' commands as data: their shortcut keys, where a key press goes, and the update
// rules as a table of states. The menu bar itself is checked in the running main window.
#include "app/command_rules.h"
#include "app/frame/keyboard_routing.h"
#include "resources/command_ids.h"
#include "resources/menu_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace
{

// One expected mapping: a key code with its exact modifier flags, and the command id
// ShortcutCommand must return.
struct KeyCase
{
    KeyPress key;
    int command; // 0: no command
};

// The shortcut keys the menu texts name ("&Open...\tCtrl-X" and the others), with their commands.
const KeyCase kMenuKeys[] = {
    {{'X', wxMOD_CONTROL}, wxID_OPEN},
    {{'S', wxMOD_CONTROL}, wxID_SAVE},
    {{'S', wxMOD_CONTROL | wxMOD_SHIFT}, wxID_SAVEAS},
    {{'X', wxMOD_ALT}, wxID_EXIT},
    {{'Z', wxMOD_CONTROL}, wxID_UNDO},
    {{'Y', wxMOD_CONTROL}, wxID_REDO},
    {{WXK_RIGHT, wxMOD_NONE}, ID_NEXT_ROI},
    {{WXK_LEFT, wxMOD_NONE}, ID_PREVIOUS_ROI},
    {{WXK_BACK, wxMOD_NONE}, ID_DELETE_ROI},
    {{WXK_INSERT, wxMOD_NONE}, ID_TABLE_ADD},
    {{WXK_INSERT, wxMOD_CONTROL}, ID_TABLE_ADD_ALL},
    {{WXK_DELETE, wxMOD_NONE}, ID_TABLE_REMOVE_SELECTED},
    {{WXK_DELETE, wxMOD_CONTROL}, ID_TABLE_REMOVE_ALL},
    {{WXK_F1, wxMOD_NONE}, wxID_ABOUT},
};

} // namespace

TEST(MenuCommands, ShortcutsAreTheKeysTheMenusName)
{
    // The list is built once, and every lookup below runs against that same list.
    const std::vector<MenuShortcut> shortcuts = MenuShortcuts();
    for (const KeyCase& c : kMenuKeys)
        EXPECT_EQ(ShortcutCommand(shortcuts, c.key), c.command) << c.key.keycode << " with " << c.key.modifiers;
    // And no other key is a shortcut.
    for (const MenuShortcut& shortcut : shortcuts)
        EXPECT_TRUE(std::any_of(std::begin(kMenuKeys), std::end(kMenuKeys), [&shortcut](const KeyCase& c) {
            // The reverse check: each shortcut in the list must match some row of kMenuKeys on
            // command, key code and exact modifier flags, so a shortcut added to the menus without
            // a row here fails.
            return c.command == shortcut.id && c.key.keycode == shortcut.key.GetKeyCode() &&
                   c.key.modifiers == shortcut.key.GetFlags();
        })) << shortcut.id << ": " << shortcut.key.ToString();

    // Keys outside the table: keypad keys must map like their main keys, while extra or missing
    // modifiers give 0; Ctrl-Alt-X, for example, is neither Open (Ctrl-X) nor Exit (Alt-X).
    const KeyCase others[] = {
        // The keypad's keys with Num Lock off are the same keys.
        {{WXK_NUMPAD_DELETE, wxMOD_NONE}, ID_TABLE_REMOVE_SELECTED},
        {{WXK_NUMPAD_INSERT, wxMOD_CONTROL}, ID_TABLE_ADD_ALL},
        {{WXK_NUMPAD_RIGHT, wxMOD_NONE}, ID_NEXT_ROI},
        // Other modifiers make other keys.
        {{WXK_RIGHT, wxMOD_SHIFT}, 0},
        {{WXK_DELETE, wxMOD_SHIFT}, 0},
        {{'S', wxMOD_NONE}, 0},
        {{'X', wxMOD_CONTROL | wxMOD_ALT}, 0},
        {{WXK_TAB, wxMOD_NONE}, 0},
    };
    // Failures print the key code and modifier flags, since the key has no name here.
    for (const KeyCase& c : others)
        EXPECT_EQ(ShortcutCommand(shortcuts, c.key), c.command) << c.key.keycode << " with " << c.key.modifiers;
}

// FocusKeepsKey says whether the focused control handles a key itself rather than letting it reach
// a menu shortcut. Text fields keep their editing keys, even Ctrl-X and Ctrl-Z, which are also
// Open and Undo, but not Ctrl-S, Alt-X or F1; the grid keeps navigation but gives Insert, Delete
// and Backspace to the table commands; other controls keep nothing.
TEST(MenuCommands, TextFieldsAndTheGridKeepTheirKeys)
{
    const struct
    {
        FocusKind focus;
        KeyPress key;
        // True when the focused control keeps the key, so no shortcut runs.
        bool kept;
    } cases[] = {
        {FocusKind::TextField, {WXK_DELETE, wxMOD_NONE}, true},
        {FocusKind::TextField, {WXK_BACK, wxMOD_NONE}, true},
        {FocusKind::TextField, {WXK_RIGHT, wxMOD_NONE}, true},
        {FocusKind::TextField, {WXK_LEFT, wxMOD_SHIFT}, true},
        {FocusKind::TextField, {WXK_HOME, wxMOD_NONE}, true},
        {FocusKind::TextField, {WXK_END, wxMOD_SHIFT}, true},
        {FocusKind::TextField, {WXK_INSERT, wxMOD_NONE}, true},
        {FocusKind::TextField, {WXK_INSERT, wxMOD_CONTROL}, true}, // copy
        {FocusKind::TextField, {WXK_DELETE, wxMOD_CONTROL}, true}, // deletes a word
        {FocusKind::TextField, {'A', wxMOD_CONTROL}, true},
        {FocusKind::TextField, {'C', wxMOD_CONTROL}, true},
        {FocusKind::TextField, {'V', wxMOD_CONTROL}, true},
        {FocusKind::TextField, {'X', wxMOD_CONTROL}, true},
        {FocusKind::TextField, {'Z', wxMOD_CONTROL}, true},
        {FocusKind::TextField, {'Y', wxMOD_CONTROL}, true},
        {FocusKind::TextField, {'7', wxMOD_NONE}, true},
        {FocusKind::TextField, {'S', wxMOD_CONTROL}, false},
        {FocusKind::TextField, {'S', wxMOD_CONTROL | wxMOD_SHIFT}, false},
        {FocusKind::TextField, {'X', wxMOD_ALT}, false},
        {FocusKind::TextField, {WXK_F1, wxMOD_NONE}, false},
        {FocusKind::ResultsGrid, {WXK_RIGHT, wxMOD_NONE}, true},
        {FocusKind::ResultsGrid, {WXK_LEFT, wxMOD_SHIFT}, true},
        {FocusKind::ResultsGrid, {WXK_PAGEDOWN, wxMOD_NONE}, true},
        {FocusKind::ResultsGrid, {WXK_HOME, wxMOD_CONTROL}, true},
        {FocusKind::ResultsGrid, {WXK_INSERT, wxMOD_NONE}, false},
        {FocusKind::ResultsGrid, {WXK_INSERT, wxMOD_CONTROL}, false},
        {FocusKind::ResultsGrid, {WXK_DELETE, wxMOD_NONE}, false},
        {FocusKind::ResultsGrid, {WXK_DELETE, wxMOD_CONTROL}, false},
        {FocusKind::ResultsGrid, {WXK_BACK, wxMOD_NONE}, false},
        {FocusKind::Other, {WXK_RIGHT, wxMOD_NONE}, false},
        {FocusKind::Other, {WXK_DELETE, wxMOD_NONE}, false},
        {FocusKind::Other, {'Z', wxMOD_CONTROL}, false},
    };
    // The focus kind is printed as its underlying integer on failure.
    for (const auto& c : cases)
        EXPECT_EQ(FocusKeepsKey(c.focus, c.key), c.kept)
            << static_cast<int>(c.focus) << ": " << c.key.keycode << " with " << c.key.modifiers;
}

// IsMnemonicKey accepts character keys, letters of either case or digits, with Alt and with or
// without Shift; Control alongside Alt, no Alt at all, or a non-character key such as an arrow,
// Delete or Backspace with Alt does not count.
TEST(MenuCommands, MnemonicsAreCharactersWithAltAlone)
{
    const struct
    {
        KeyPress key;
        bool mnemonic;
    } cases[] = {
        {{'F', wxMOD_ALT}, true},
        {{'v', wxMOD_ALT}, true},
        {{'7', wxMOD_ALT}, true},
        {{'F', wxMOD_ALT | wxMOD_SHIFT}, true},
        {{'F', wxMOD_NONE}, false},                // typing
        {{'F', wxMOD_SHIFT}, false},               // typing
        {{'F', wxMOD_CONTROL | wxMOD_ALT}, false},
        {{'F', wxMOD_CONTROL}, false},
        {{WXK_F10, wxMOD_NONE}, false},
        {{WXK_LEFT, wxMOD_ALT}, false},
        {{WXK_DELETE, wxMOD_ALT}, false},
        {{WXK_BACK, wxMOD_ALT}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsMnemonicKey(c.key), c.mnemonic) << c.key.keycode << " with " << c.key.modifiers;
}

// CommandRule maps a command id and a CommandState to the menu item's enabled and checked flags.
TEST(CommandRules, FollowTheDocumentAndTheTable)
{
    // Each state starts default-constructed and sets only what its cases need; measured copies
    // image, so it has a document as well as three ROIs.
    CommandState none;
    CommandState image;
    image.has_document = image.has_image_document = true;
    CommandState measured = image;
    measured.roi_count = 3;
    CommandState table;
    table.result_rows = 7;
    // A copy of table, so it has seven result rows and also a selection.
    CommandState selected = table;
    selected.has_selected_rows = true;
    CommandState mean;
    mean.use_mean_data = true;

    // Only the enabled flag is compared in the table; the check mark is tested after the loop.
    const auto enabled = [](int id, const CommandState& state) { return CommandRule(id, state).enabled; };
    const struct
    {
        int id;
        // A reference to one of the named local states above, which outlive the table.
        const CommandState& state;
        bool enabled;
    } cases[] = {
        {wxID_SAVE, none, false},
        {wxID_SAVE, image, true},
        {ID_EXPORT_HTML, none, false},
        {ID_EXPORT_HTML, table, true},
        {ID_EXPORT_EXCEL_XML, table, true},
        {ID_TABLE_REMOVE_ALL, measured, false},
        {ID_TABLE_REMOVE_ALL, table, true},
        {ID_TABLE_REMOVE_SELECTED, table, false},
        {ID_TABLE_REMOVE_SELECTED, selected, true},
        {ID_AUTO_DETECT_ROI, none, false},
        {ID_AUTO_DETECT_ROI, image, true},
        {ID_TABLE_ADD, image, false},
        {ID_TABLE_ADD, measured, true},
        {ID_TABLE_ADD_ALL, measured, true},
        {ID_NEXT_ROI, image, false},
        {ID_NEXT_ROI, measured, true},
        {ID_PREVIOUS_ROI, measured, true},
        {ID_DELETE_ROI, image, false},
        {ID_DELETE_ROI, measured, true},
        {ID_SAVE_MTF_IMAGE, image, false},
        {ID_SAVE_LSF_TEXT, measured, true},
        {ID_REFRESH_DOCUMENT, image, false},
        {ID_REFRESH_ALL_DOCUMENTS, measured, true},
        // Ids without a rule here stay enabled.
        {ID_CREATE_TEST_CHART, none, true},
        {wxID_ABOUT, none, true},
        {ID_SHOW_BEST_MTF50, none, true},
    };
    // Failures print the command id alone.
    for (const auto& c : cases)
        EXPECT_EQ(enabled(c.id, c.state), c.enabled) << c.id;

    // Show Mean Data stays enabled whatever the state, and its second flag follows use_mean_data:
    // false with the default state, true with mean.
    EXPECT_EQ(CommandRule(ID_SHOW_MEAN_DATA, none), (CommandUI{true, false}));
    EXPECT_EQ(CommandRule(ID_SHOW_MEAN_DATA, mean), (CommandUI{true, true}));
    // A command without a check-mark rule stays unchecked even when it is enabled.
    EXPECT_FALSE(CommandRule(ID_TABLE_ADD, measured).checked);
}

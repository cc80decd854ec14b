/*
 * Holds the main frame's menus as static tables: one entry per command with its text, help, kind
 * and picture, and a menu bar layout that names commands only by id. A consumer resolves each
 * layout id through FindMenuCommand, so a command appears in several menus without being repeated
 * in the command table. Examples are ID_AUTO_DETECT_ROI in Tools and ROI, and ID_AUTO_ROI_SETTINGS
 * in ROI and, with another text, in Settings. The shortcut keys are not stored separately but
 * parsed from the text after "\t" in each label.
 */
#include "resources/menu_commands.h"

#include "resources/command_ids.h"

#include <memory>

namespace
{

// Short aliases of the three item kinds, used only to keep the table rows below narrow.
const wxItemKind N = wxITEM_NORMAL;
const wxItemKind C = wxITEM_CHECK;
const wxItemKind R = wxITEM_RADIO;

} // namespace

const std::vector<MenuCommand>& MenuCommands()
{
    // Built on the first call and never changed, so the returned reference and any pointer into it
    // stay valid for the program's life. A null picture means the command has no menu picture or
    // tool.
    static const std::vector<MenuCommand> commands = {
        {wxID_OPEN, "&Open...\tCtrl-X", "Open image files for testing", N, "file_open.bmp"},
        {ID_OPEN_WITH_SAME_ROI, "Open with the same &ROIs...", "Open images and apply the same ROIs to them", N,
         "file_openwithsameroi.bmp"},
        {ID_OPEN_WITH_AUTO_ROI, "Open with auto ROI...", "Open images and automatically detect ROIs", N, nullptr},
        {wxID_SAVE, "&Save Workspace\tCtrl-S", "Save current work session", N, "work_save.bmp"},
        {wxID_SAVEAS, "Save Workspace &As...\tCtrl-Shift-S", "Save current work session to file", N,
         "work_save_as.bmp"},
        {ID_EXPORT_HTML, "Export table to HTML...", "Export the table to HTML file", N, nullptr},
        {ID_EXPORT_EXCEL_XML, "Export table to Excel XML...", "Export the table to Excel XML file", N, nullptr},
        {ID_SAVE_MTF_IMAGE, "Save MTF to image file...", "Save MTF to image file...", N, nullptr},
        {ID_SAVE_ESF_IMAGE, "Save ESF(LSF) to image file...", "Save ESF(LSF) to image file...", N, nullptr},
        {ID_SAVE_MTF_TEXT, "Save MTF to a text file...", "Save MTF to a text file...", N, nullptr},
        {ID_SAVE_ESF_TEXT, "Save ESF to a text file...", "Save ESF to a text file...", N, nullptr},
        {ID_SAVE_LSF_TEXT, "Save LSF to a text file...", "Save LSF to a text file...", N, nullptr},
        {wxID_PRINT, "&Print...", "Print", N, "print_button.bmp"},
        {wxID_PRINT_SETUP, "Print &Setup...", "", N, nullptr},
        {wxID_PREVIEW, "Print Pre&view", "", N, nullptr},
        {wxID_EXIT, "E&xit\tAlt-X", "", N, nullptr},
        {wxID_UNDO, "&Undo\tCtrl-Z", "Undo", N, "undo.bmp"},
        {wxID_REDO, "&Redo\tCtrl-Y", "Redo", N, "redo.bmp"},
        {ID_CREATE_TEST_CHART, "Create Test Table...", "Create Test Table...", N, nullptr},
        {ID_AUTO_DETECT_ROI, "Automatic ROI detection...", "Automatic ROI detection...", N, nullptr},
        {ID_AUTO_ROI_SETTINGS, "&ROI detection settings...", "ROI detection settings", N, nullptr},
        {ID_NEXT_ROI, "Navigate next\tRight", "Navigate next ROI", N, nullptr},
        {ID_PREVIOUS_ROI, "Navigate previous\tLeft", "Navigate previous ROI", N, nullptr},
        {ID_DELETE_ROI, "Delete ROI\tBackspace", "Delete ROI", N, nullptr},
        {ID_SHOW_MTF, "Show MTF", "", C, nullptr},
        {ID_SHOW_LSF, "Show LSF", "", C, nullptr},
        {ID_SHOW_ESF, "Show ESF", "", C, nullptr},
        {ID_SHOW_MTF_BY_DIST, "Show MTF vs. distance", "Show MTF vs. distance", C, nullptr},
        {ID_ANTIALIASING_OFF, "Off", "", R, nullptr},
        {ID_ANTIALIASING_2X, "2x", "", R, nullptr},
        {ID_ANTIALIASING_4X, "4x", "", R, nullptr},
        {ID_SHOW_BEST_MTF50, "Show the best MTF50", "", N, nullptr},
        {ID_SHOW_WORST_MTF50, "Show the worst MTF50", "", N, nullptr},
        {ID_SHOW_MEAN_DATA, "Show mean data", "", C, nullptr},
        {ID_SHOW_NAVIGATOR, "&Navigator", "", C, nullptr},
        {ID_SHOW_ROI_PANE, "&ROI", "", C, nullptr},
        {ID_SHOW_MEASUREMENTS, "&Measurements", "", C, nullptr},
        {ID_SHOW_EXIF, "&EXIF data", "", C, nullptr},
        {ID_SHOW_TABLE, "&Table", "", C, nullptr},
        {ID_RESET_LAYOUT, "&Reset Window Layout", "", N, nullptr},
        {ID_TABLE_ADD, "Add &Data\tInsert", "Add active measurements to the table", N, "table_addtotable.bmp"},
        {ID_TABLE_ADD_ALL, "&Add All\tCtrl-Insert", "Add all measurements to the table", N, "table_addall.bmp"},
        {ID_TABLE_REMOVE_SELECTED, "&Remove Selected\tDel", "Remove selected rows from the table", N,
         "table_removeselected.bmp"},
        {ID_TABLE_REMOVE_ALL, "Re&move All\tCtrl-Del", "Clean the table", N, "table_removeall.bmp"},
        {ID_TABLE_EXPORT_SETTINGS, "&Table Export Settings...", "Table Export Settings...", N, nullptr},
        {ID_CALCULATIONS_SETTINGS, "&Calculations Settings...", "Calculations setings", N, "settings_button.bmp"},
        {ID_REFRESH_DOCUMENT, "&Refresh Current Document", "Refresh Current Document", N, nullptr},
        {ID_REFRESH_ALL_DOCUMENTS, "&Refresh All Documents", "Refresh All Documents", N, nullptr},
        {ID_WEB_SITE, "&Veltrane Online", "", N, nullptr},
        {wxID_ABOUT, "&About\tF1", "", N, nullptr},
    };
    return commands;
}

// Linear scan in table order; the first command with that id wins, and the pointer refers into the
// static table.
const MenuCommand* FindMenuCommand(int id)
{
    for (const MenuCommand& command : MenuCommands())
        if (command.id == id)
            return &command;
    return nullptr;
}

const std::vector<MenuLayout>& MenuBarLayout()
{
    // Entries holding only this id are separators.
    const int sep = wxID_SEPARATOR;
    // An entry with just an id takes its text from the command table; a second value overrides
    // that text. The one wxID_ANY entry is the "Antialiasing" submenu, whose three radio commands
    // form one group.
    static const std::vector<MenuLayout> layout = {
        {"&File",
         {{wxID_OPEN}, {ID_OPEN_WITH_SAME_ROI}, {ID_OPEN_WITH_AUTO_ROI}, {sep}, {wxID_SAVE}, {wxID_SAVEAS}, {sep},
          {ID_EXPORT_HTML}, {ID_EXPORT_EXCEL_XML}, {sep}, {ID_SAVE_MTF_IMAGE}, {ID_SAVE_ESF_IMAGE}, {sep},
          {ID_SAVE_MTF_TEXT}, {ID_SAVE_ESF_TEXT}, {ID_SAVE_LSF_TEXT}, {sep}, {wxID_PRINT}, {wxID_PRINT_SETUP},
          {wxID_PREVIEW}, {sep}, {wxID_EXIT}}},
        {"&Edit", {{wxID_UNDO}, {wxID_REDO}}},
        {"&Tools", {{ID_CREATE_TEST_CHART}, {ID_AUTO_DETECT_ROI}}},
        {"&ROI",
         {{ID_AUTO_DETECT_ROI}, {ID_AUTO_ROI_SETTINGS}, {sep}, {ID_NEXT_ROI}, {ID_PREVIOUS_ROI}, {ID_DELETE_ROI}}},
        {"&View",
         {{ID_SHOW_MTF},
          {ID_SHOW_LSF},
          {ID_SHOW_ESF},
          {ID_SHOW_MTF_BY_DIST},
          {wxID_ANY, "Antialiasing", {ID_ANTIALIASING_OFF, ID_ANTIALIASING_2X, ID_ANTIALIASING_4X}},
          {sep},
          {ID_SHOW_BEST_MTF50},
          {ID_SHOW_WORST_MTF50},
          {ID_SHOW_MEAN_DATA},
          {sep},
          {ID_SHOW_NAVIGATOR},
          {ID_SHOW_ROI_PANE},
          {ID_SHOW_MEASUREMENTS},
          {ID_SHOW_EXIF},
          {ID_SHOW_TABLE},
          {sep},
          {ID_RESET_LAYOUT}}},
        {"&Table", {{ID_TABLE_ADD}, {ID_TABLE_ADD_ALL}, {ID_TABLE_REMOVE_SELECTED}, {ID_TABLE_REMOVE_ALL}}},
        {"&Settings",
         {{ID_TABLE_EXPORT_SETTINGS},
          {ID_CALCULATIONS_SETTINGS},
          {ID_AUTO_ROI_SETTINGS, "&Auto ROI settings..."},
          {ID_REFRESH_DOCUMENT},
          {ID_REFRESH_ALL_DOCUMENTS}}},
        {"&Help", {{ID_WEB_SITE}, {sep}, {wxID_ABOUT}}},
    };
    return layout;
}

std::vector<MenuShortcut> MenuShortcuts()
{
    std::vector<MenuShortcut> shortcuts;
    // wxAcceleratorEntry::Create parses the key after the tab and returns null when there is none,
    // so "&Undo\tCtrl-Z" yields Ctrl+Z while "Print &Setup..." adds nothing. A fresh vector is
    // built on each call.
    for (const MenuCommand& command : MenuCommands())
        if (const std::unique_ptr<wxAcceleratorEntry> key{wxAcceleratorEntry::Create(command.label)})
            shortcuts.push_back({command.id, *key});
    return shortcuts;
}

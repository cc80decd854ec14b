#pragma once

#include <wx/accel.h>
#include <wx/defs.h>

#include <vector>

// One command of the main frame's menus: its id (resources/command_ids.h or the toolkit's),
// its menu text (with "\t" and the shortcut key where it has one), its status-bar help, its
// kind and the embedded picture of its menu item and tool (null for none).
struct MenuCommand
{
    int id;
    const char* label;
    const char* help;
    wxItemKind kind;
    const char* bitmap;
};

// Every command of the menus, each once.
const std::vector<MenuCommand>& MenuCommands();
// The command of an id; null when no menu holds it.
const MenuCommand* FindMenuCommand(int id);

// One entry of a menu: a command (with another menu text where label is set), a separator
// (id wxID_SEPARATOR), or a submenu titled label holding the commands `submenu`.
struct MenuEntry
{
    int id;
    const char* label = nullptr;
    std::vector<int> submenu = {};
};

struct MenuLayout
{
    const char* title;
    std::vector<MenuEntry> entries;
};

// The menu bar: its eight menus in order. The toolkit appends the recent files to "&File".
const std::vector<MenuLayout>& MenuBarLayout();

// A shortcut key of a menu command, as its menu text names it.
struct MenuShortcut
{
    int id;
    wxAcceleratorEntry key;
};

// The shortcut keys of every menu command that has one.
std::vector<MenuShortcut> MenuShortcuts();

#pragma once

#include "resources/menu_commands.h"

#include <vector>

// Where a key press goes when a menu shortcut could take it. The menus' shortcuts act before
// the focused window, as they do on the system the program was made for, except that text
// fields and combo boxes keep their editing keys and the results grid its navigation keys.

// What has the keyboard focus, as far as its keys matter.
enum class FocusKind
{
    Other,      // the image windows, panels, plots, toolbars: every shortcut acts
    TextField,  // a text field or combo box
    ResultsGrid // the read-only results table
};

// A key press: the toolkit's key code and its modifiers (wxMOD_ALT, wxMOD_CONTROL, wxMOD_SHIFT).
struct KeyPress
{
    int keycode;
    int modifiers;
};

// The command whose shortcut is the key, 0 for none. The keypad's navigation keys count as
// the main ones (a keypad Del is Del).
int ShortcutCommand(const std::vector<MenuShortcut>& shortcuts, const KeyPress& key);

// Whether the focused window keeps the key even when it is a shortcut: a text field its
// typing, arrows, Home, End, Page Up and Down, Insert, Delete, Backspace and Ctrl-A, C, V, X,
// Z and Y; the results grid its arrows, Home, End, Page Up and Down.
bool FocusKeepsKey(FocusKind focus, const KeyPress& key);

// Whether the key can be a menu's mnemonic: a character, pressed with Alt and without Ctrl. It
// is never typing, so a field that filters what is typed leaves it to the menu bar.
bool IsMnemonicKey(const KeyPress& key);

/*
 * Decides, from key codes and modifiers alone, whether a key goes to a menu shortcut or stays with
 * the focused window. ShortcutCommand and FocusKeepsKey both map keypad keys onto the main ones
 * and keep only Alt, Ctrl and Shift, so no other modifier affects a match. IsMnemonicKey looks at
 * the raw code.
 */
#include "app/frame/keyboard_routing.h"

#include <wx/defs.h>

namespace
{

// Modifier bits outside these three are dropped before any comparison.
const int kModifierMask = wxMOD_ALT | wxMOD_CONTROL | wxMOD_SHIFT;

// Keypad keys not listed here, digits and operators among them, come back unchanged.
int MainKeyOf(int keycode)
{
    switch (keycode)
    {
    case WXK_NUMPAD_DELETE: return WXK_DELETE;
    case WXK_NUMPAD_INSERT: return WXK_INSERT;
    case WXK_NUMPAD_LEFT: return WXK_LEFT;
    case WXK_NUMPAD_RIGHT: return WXK_RIGHT;
    case WXK_NUMPAD_UP: return WXK_UP;
    case WXK_NUMPAD_DOWN: return WXK_DOWN;
    case WXK_NUMPAD_HOME: return WXK_HOME;
    case WXK_NUMPAD_END: return WXK_END;
    case WXK_NUMPAD_PAGEUP: return WXK_PAGEUP;
    case WXK_NUMPAD_PAGEDOWN: return WXK_PAGEDOWN;
    case WXK_NUMPAD_ENTER: return WXK_RETURN;
    default: return keycode;
    }
}

bool IsNavigationKey(int keycode)
{
    switch (keycode)
    {
    case WXK_LEFT:
    case WXK_RIGHT:
    case WXK_UP:
    case WXK_DOWN:
    case WXK_HOME:
    case WXK_END:
    case WXK_PAGEUP:
    case WXK_PAGEDOWN: return true;
    default: return false;
    }
}

bool IsTextEditingKey(int keycode, int modifiers)
{
    // With Alt held the field keeps no key at all, not even an arrow, so Alt-combinations always
    // reach the menus.
    if (modifiers & wxMOD_ALT)
        return false;
    // Kept with Ctrl, Shift or both, as in Ctrl-Left or Shift-End.
    if (IsNavigationKey(keycode) || keycode == WXK_INSERT || keycode == WXK_DELETE || keycode == WXK_BACK)
        return true;
    // Only these six Ctrl letters stay in the field; Ctrl with any other key, such as Ctrl-S, is
    // left to the shortcuts.
    if (modifiers & wxMOD_CONTROL)
    {
        switch (keycode)
        {
        case 'A':
        case 'C':
        case 'V':
        case 'X':
        case 'Z':
        case 'Y': return true;
        default: return false;
        }
    }
    // Typing: the printable characters, not the function keys and the like.
    return keycode >= WXK_SPACE && keycode < WXK_DELETE;
}

} // namespace

int ShortcutCommand(const std::vector<MenuShortcut>& shortcuts, const KeyPress& key)
{
    const int keycode = MainKeyOf(key.keycode);
    const int modifiers = key.modifiers & kModifierMask;
    // Modifiers must match exactly, so Ctrl-Shift-Z does not match a Ctrl-Z shortcut; with
    // duplicates, the first in the list wins.
    for (const MenuShortcut& shortcut : shortcuts)
        if (shortcut.key.GetKeyCode() == keycode && (shortcut.key.GetFlags() & kModifierMask) == modifiers)
            return shortcut.id;
    // 0 means no shortcut has this key.
    return 0;
}

bool FocusKeepsKey(FocusKind focus, const KeyPress& key)
{
    const int keycode = MainKeyOf(key.keycode);
    const int modifiers = key.modifiers & kModifierMask;
    switch (focus)
    {
    case FocusKind::TextField: return IsTextEditingKey(keycode, modifiers);
    // The grid keeps its navigation keys with Ctrl or Shift too, but never with Alt.
    case FocusKind::ResultsGrid: return !(modifiers & wxMOD_ALT) && IsNavigationKey(keycode);
    case FocusKind::Other: return false;
    }
    // Reached only for a value outside the enumerators.
    return false;
}

bool IsMnemonicKey(const KeyPress& key)
{
    // Codes from WXK_SPACE up to below WXK_START, Delete excepted; Alt-Shift-F qualifies,
    // Ctrl-Alt-F does not because Ctrl is also held.
    const bool character = key.keycode >= WXK_SPACE && key.keycode != WXK_DELETE && key.keycode < WXK_START;
    return character && (key.modifiers & (wxMOD_ALT | wxMOD_CONTROL)) == wxMOD_ALT;
}

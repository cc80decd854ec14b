/*
 * Maps a key code to what the image window does with it. Tab and Backspace act in every mode, and
 * Right and Left step frames only in video-position mode. The remaining scroll keys are kept, so
 * the scrolled window does not move the image; all other keys pass on.
 */
#include "view/image/image_window_keys.h"

#include <wx/defs.h>

namespace
{

// The keys with which the toolkit's scrolled window would scroll the image, which the image
// window's keys leave out.
bool IsScrollKey(int keycode)
{
    switch (keycode)
    {
    case WXK_LEFT:
    case WXK_RIGHT:
    case WXK_UP:
    case WXK_DOWN:
    case WXK_PAGEUP:
    case WXK_PAGEDOWN:
    case WXK_HOME:
    case WXK_END:
    case WXK_NUMPAD_LEFT:
    case WXK_NUMPAD_RIGHT:
    case WXK_NUMPAD_UP:
    case WXK_NUMPAD_DOWN:
    case WXK_NUMPAD_PAGEUP:
    case WXK_NUMPAD_PAGEDOWN:
    case WXK_NUMPAD_HOME:
    case WXK_NUMPAD_END:
        return true;
    default:
        return false;
    }
}

} // namespace

ImageWindowKey ImageWindowKeyAction(int keycode, bool video_position_mode)
{
    if (keycode == WXK_TAB)
        return ImageWindowKey::NextROI;
    if (keycode == WXK_BACK)
        return ImageWindowKey::DeleteROI;
    if (video_position_mode && keycode == WXK_RIGHT)
        return ImageWindowKey::NextFrame;
    if (video_position_mode && keycode == WXK_LEFT)
        return ImageWindowKey::PreviousFrame;
    // Right and Left outside video-position mode reach this line and are kept like the other
    // scroll keys.
    return IsScrollKey(keycode) ? ImageWindowKey::Keep : ImageWindowKey::PassOn;
}

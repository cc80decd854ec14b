// What the image window does with the keys that reach it.
#include "view/image/image_window_keys.h"

#include <gtest/gtest.h>
#include <wx/defs.h>

TEST(ImageWindowKeys, TabAndBackspaceActOnTheROIsTheArrowsOnAVideosFrames)
{
    using K = ImageWindowKey;
    const struct
    {
        int keycode;
        bool video_position_mode;
        K action;
    } cases[] = {
        {WXK_TAB, false, K::NextROI},
        {WXK_TAB, true, K::NextROI},
        {WXK_BACK, false, K::DeleteROI},
        {WXK_BACK, true, K::DeleteROI},
        {WXK_RIGHT, true, K::NextFrame},
        {WXK_LEFT, true, K::PreviousFrame},
        // Outside video-position mode the arrows do nothing here; neither do the keys that
        // would scroll the image.
        {WXK_RIGHT, false, K::Keep},
        {WXK_LEFT, false, K::Keep},
        {WXK_UP, true, K::Keep},
        {WXK_PAGEDOWN, false, K::Keep},
        {WXK_NUMPAD_HOME, false, K::Keep},
        // The rest goes on to the menus: the menu key, the letters of their mnemonics.
        {WXK_F10, false, K::PassOn},
        {'F', false, K::PassOn},
        {'F', true, K::PassOn},
        {WXK_ALT, true, K::PassOn},
        {WXK_ESCAPE, false, K::PassOn},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImageWindowKeyAction(c.keycode, c.video_position_mode), c.action)
            << c.keycode << (c.video_position_mode ? " video position" : "");
}

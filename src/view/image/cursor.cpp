/*
 * Holds the four global cursors and fills them from embedded 16 x 16 pictures: each picture's red
 * channel becomes AND and XOR masks, which are turned into a picture with transparency and given a
 * hotspot before becoming a wxCursor.
 */
#include "view/image/cursor.h"

#include "resources/embedded_resources.h"
#include "view/image/cursor_masks.h"

CCursor g_cursor_cross;
CCursor g_cursor_cross_add;
CCursor g_cursor_hand;
CCursor g_cursor_hand_active;

bool CCursor::CreateFromImage(const wxImage& image, int hotX, int hotY)
{
    if (!image.IsOk() || image.GetWidth() != kCursorSize || image.GetHeight() != kCursorSize)
        return false;
    wxImage picture = CursorImage(BuildCursorMasks(image));
    picture.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, hotX);
    picture.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, hotY);
    // The hotspot options are set on the picture first because constructing a cursor from an image
    // reads them from it.
    const wxCursor cursor(picture);
    if (cursor.IsOk())
        wxCursor::operator=(cursor);
    return true;
}

void LoadCursors()
{
    g_cursor_cross.CreateFromImage(LoadResourceImage("cursor_cross.bmp"), 7, 8);
    g_cursor_cross_add.CreateFromImage(LoadResourceImage("cursor_cross_add.bmp"), 7, 8);
    g_cursor_hand.CreateFromImage(LoadResourceImage("cursor_hand.bmp"), 10, 10);
    g_cursor_hand_active.CreateFromImage(LoadResourceImage("cursor_hand_active.bmp"), 10, 10);
}

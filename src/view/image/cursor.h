#pragma once

#include <wx/cursor.h>
#include <wx/image.h>

// A mouse cursor built from a 16 x 16 picture whose red channel says what each pixel does
// (see BuildCursorMasks).
class CCursor : public wxCursor
{
public:
    // False, leaving the cursor as it was, unless the picture is valid and 16 x 16. True
    // otherwise, even when the system refuses the cursor (it then stays as it was).
    bool CreateFromImage(const wxImage& image, int hotX, int hotY);
};

// The cursors of the image windows and the navigator, made by LoadCursors.
extern CCursor g_cursor_cross;       // selecting
extern CCursor g_cursor_cross_add;   // selecting with Shift or Ctrl: adding ROIs
extern CCursor g_cursor_hand;        // panning
extern CCursor g_cursor_hand_active; // dragging the navigator's frame

// Makes the four cursors from their embedded pictures (the resources must be registered);
// a missing picture leaves its cursor empty, which shows the system's default cursor.
void LoadCursors();

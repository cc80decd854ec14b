#pragma once

class wxFrame;
class wxMenu;

// Presses the key (with the modifiers held) as a user would, waits for a menu of the frame's
// menu bar to open and closes it again with Escape. The menu that opened; null when none did.
// A menu that does not close again fails the test.
wxMenu* MenuOpenedByKey(wxFrame& frame, int keycode, int modifiers);

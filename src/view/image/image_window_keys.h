#pragma once

// What an image window does with a key press that reaches it (the menus' shortcuts have run
// before, on the main frame).
enum class ImageWindowKey
{
    NextROI,       // Tab
    DeleteROI,     // Backspace
    NextFrame,     // Right, in video-position mode
    PreviousFrame, // Left, in video-position mode
    Keep,          // the arrows and the page, Home and End keys otherwise: nothing happens
    PassOn,        // every other key goes on, so that the menus' mnemonics and F10 work
};

ImageWindowKey ImageWindowKeyAction(int keycode, bool video_position_mode);

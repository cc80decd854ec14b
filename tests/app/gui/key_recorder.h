#pragma once

#include <wx/event.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <algorithm>
#include <vector>

// Records the key codes of the key-down events that reach a window, ahead of the window's
// own handling, which still runs.
class KeyRecorder
{
public:
    explicit KeyRecorder(wxWindow& window) : m_window(&window)
    {
        window.Bind(wxEVT_KEY_DOWN, &KeyRecorder::OnKeyDown, this);
    }
    ~KeyRecorder()
    {
        if (m_window)
            m_window->Unbind(wxEVT_KEY_DOWN, &KeyRecorder::OnKeyDown, this);
    }
    KeyRecorder(const KeyRecorder&) = delete;
    KeyRecorder& operator=(const KeyRecorder&) = delete;

    bool Got(int keycode) const { return std::find(keys.begin(), keys.end(), keycode) != keys.end(); }

    std::vector<int> keys;

private:
    void OnKeyDown(wxKeyEvent& event)
    {
        keys.push_back(event.GetKeyCode());
        event.Skip();
    }

    wxWeakRef<wxWindow> m_window;
};

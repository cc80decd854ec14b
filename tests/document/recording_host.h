#pragma once

#include "document/document_host.h"

#include <string>
#include <vector>

// Installed as the document host for its life; writes down what the documents ask for.
class RecordingHost : public IDocumentHost
{
public:
    struct Progress
    {
        float fraction;
        std::string text;
    };

    struct Message
    {
        std::string text;
        std::string caption;
        long style;
    };

    RecordingHost() { SetDocumentHost(this); }
    ~RecordingHost() override { SetDocumentHost(nullptr); }

    void ShowProgress(float fraction, const wxString& text) override
    {
        progress.push_back({fraction, text.utf8_string()});
    }
    void BeginBusyCursor() override
    {
        ++busy_begins;
        ++busy_depth;
    }
    void EndBusyCursor() override { --busy_depth; }
    int ShowMessage(const wxString& text, const wxString& caption, long style) override
    {
        messages.push_back({text.utf8_string(), caption.utf8_string(), style});
        busy_depth_at_message = busy_depth;
        return answer;
    }
    void CentreActiveView(const wxPoint& point) override { centred.push_back(point); }

    std::vector<Progress> progress;
    int busy_begins = 0;
    int busy_depth = 0;
    int busy_depth_at_message = -1; // how many busy cursors were shown when the last box came up
    std::vector<Message> messages;
    int answer = wxOK;
    std::vector<wxPoint> centred;
};

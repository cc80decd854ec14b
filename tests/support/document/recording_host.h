#pragma once

#include "document/document_host.h"

#include <deque>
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
        if (scripted_answers.empty())
            return answer;
        const int next = scripted_answers.front();
        scripted_answers.pop_front();
        return next;
    }
    void CentreActiveView(const wxPoint& point) override { centred.push_back(point); }

    // Progress dialogs as lines: "begin <range> <title>|<message>", "<value> <message>", "end".
    void BeginProgressDialog(const wxString& title, const wxString& message, int range) override
    {
        dialog.push_back("begin " + std::to_string(range) + " " + title.utf8_string() + "|" + message.utf8_string());
    }
    bool UpdateProgressDialog(int value, const wxString& message) override
    {
        dialog.push_back(std::to_string(value) + " " + message.utf8_string());
        return --updates_before_abort != 0;
    }
    void EndProgressDialog() override { dialog.push_back("end"); }

    std::vector<Progress> progress;
    int busy_begins = 0;
    int busy_depth = 0;
    int busy_depth_at_message = -1; // how many busy cursors were shown when the last box came up
    std::vector<Message> messages;
    int answer = wxOK;
    std::deque<int> scripted_answers; // given first, one per message, before answer
    std::vector<wxPoint> centred;
    std::vector<std::string> dialog;
    int updates_before_abort = -1; // the update that finds abort pressed; never when negative
};

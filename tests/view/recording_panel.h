#pragma once

#include "view/panel.h"

#include <string>
#include <vector>

// A pane that writes down what it is told: the documents it is to show, and its name in a
// shared log when it is to redraw (a stand-in for a plot pane).
class RecordingPanel : public CPanel
{
public:
    RecordingPanel(wxWindow* parent, std::vector<std::string>* redraw_log, std::string name)
        : mp_redraw_log(redraw_log), m_name(std::move(name))
    {
        Create(parent);
    }

    void UpdateContent(const CImageDocument* doc) override { updates.push_back(doc); }
    void RedrawContent() override { mp_redraw_log->push_back(m_name); }

    std::vector<const CImageDocument*> updates;

private:
    std::vector<std::string>* mp_redraw_log;
    std::string m_name;
};

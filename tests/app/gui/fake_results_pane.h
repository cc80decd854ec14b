#pragma once

#include "table/results_grid.h"

#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <string>
#include <vector>

// The results table pane as the table commands see it: a read-only grid whose selected rows
// the test sets, and that writes down the notifications it gets.
class FakeResultsPane : public wxPanel, public IResultsGrid
{
public:
    explicit FakeResultsPane(wxWindow* parent) : wxPanel(parent), grid(new wxGrid(this, wxID_ANY))
    {
        grid->CreateGrid(3, 3);
        grid->EnableEditing(false);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(grid, 1, wxEXPAND);
        SetSizer(sizer);
    }

    void NotifyRowsAppended(unsigned count) override { calls.push_back("appended " + std::to_string(count)); }
    void NotifyRowsDeleted(unsigned position, unsigned count) override
    {
        calls.push_back("deleted " + std::to_string(position) + " " + std::to_string(count));
    }
    void FitRowLabels() override { calls.push_back("fit"); }
    std::vector<int> GetSelectedRows() const override { return selected; }

    wxGrid* grid;
    std::vector<int> selected;
    std::vector<std::string> calls;
};

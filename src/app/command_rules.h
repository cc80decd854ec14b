#pragma once

#include <optional>
#include <vector>

// What the update rules of the commands look at.
struct CommandState
{
    bool has_document = false;       // the document manager has a current document
    bool has_image_document = false; // the active child shows an image (or video) document
    int roi_count = 0;               // the ROIs of that document
    unsigned result_rows = 0;        // the rows of the results table
    bool has_selected_rows = false;  // the results grid has wholly selected rows
    bool use_mean_data = false;      // "Show mean data" is on
};

// How a menu item and its tool show: enabled or not, and checked when a check state is given.
struct CommandUI
{
    bool enabled = true;
    std::optional<bool> checked;

    bool operator==(const CommandUI& other) const { return enabled == other.enabled && checked == other.checked; }
};

// The ids whose update rules the main frame applies; the document manager applies the rule
// of "&Save Workspace" (wxID_SAVE). Ids without a rule stay enabled as far as these go.
const std::vector<int>& RuledCommands();
// The rule of command id in state.
CommandUI CommandRule(int id, const CommandState& state);

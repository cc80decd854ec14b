#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <optional>
#include <vector>

// The six batch commands, named on the command line "mtf", "mtff", "mtf50", "mtfall",
// "lsfall" and "esfall".
enum class BatchCommand
{
    MTF,    // the frequency where the MTF falls to a level
    MTFF,   // the MTF at a frequency
    MTF50,  // MTF with the level 50 and every channel
    MTFAll, // the whole MTF curve
    LSFAll, // the whole LSF curve
    ESFAll  // the whole ESF curve
};

// The command a word names (exactly, case-sensitive), or none.
std::optional<BatchCommand> FindBatchCommand(const wxString& word);

// One batch measurement as the command line asks for it.
struct BatchRequest
{
    BatchCommand command = BatchCommand::MTF50;
    double number = 50.0;    // the level in per cent (MTF, MTF50) or the frequency in cycles per pixel (MTFF)
    wxString image_path;
    wxString channels = "rgby"; // "rgby", "r", "g", "b" or "y"
    int left = 0;               // inclusive pixel columns and rows
    int top = 0;
    int right = 0;
    int bottom = 0;
    wxString log_path;

    // The ROI the corners span; empty when right < left or bottom < top.
    wxRect Rect() const;
};

// The request that the positional parameters of a batch command line make, or none when
// they are malformed: a wrong count, a level or frequency that is not a finite number, a corner
// that is not a whole 32-bit number, or channels other than the five known ones.
std::optional<BatchRequest> ParseBatchCommandLine(const std::vector<wxString>& parameters);

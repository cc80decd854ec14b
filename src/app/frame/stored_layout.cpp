#include "app/frame/stored_layout.h"

#include <wx/tokenzr.h>

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace
{

// A pane dropped at a new outer layer or row takes the highest number there plus one, so a
// real layout stays far below this even after years of rearranging.
constexpr long long kMaxDockIndex = 1000;
// Proportions are shares of 100000 per pane of a dock.
constexpr long long kMaxProportion = 100000000;
// The largest window extent and the coordinate range of the X server.
constexpr long long kMaxExtent = 32767;
constexpr long long kMinCoordinate = -32768;

// The state bits that closing, floating, maximising and activating panes change; the frame
// sets all the others.
constexpr unsigned kUserStates = wxAuiPaneInfo::optionFloating | wxAuiPaneInfo::optionHidden |
                                 wxAuiPaneInfo::optionActive | wxAuiPaneInfo::optionMaximized |
                                 wxAuiPaneInfo::savedHiddenState;

// The fields the pane manager writes for each pane, in its order.
const char* const kPaneFields[] = {"name",  "caption", "state", "dir",    "layer",  "row",    "pos",
                                   "prop",  "bestw",   "besth", "minw",   "minh",   "maxw",   "maxh",
                                   "floatx", "floaty", "floatw", "floath"};

std::optional<long long> Number(const wxString& text, long long low, long long high)
{
    long long value = 0;
    if (!text.ToLongLong(&value) || value < low || value > high)
        return std::nullopt;
    return value;
}

bool InRange(const wxString& text, long long low, long long high)
{
    return Number(text, low, high).has_value();
}

bool IsSize(const wxString& text)
{
    return InRange(text, -1, kMaxExtent);
}

// The parts of a perspective between its separators, as the pane manager splits them: an
// escaped separator ("\|" or "\;") belongs to a name or caption; the first empty part ends it.
std::vector<wxString> Split(wxString text, char separator)
{
    text.Replace("\\|", "\a");
    text.Replace("\\;", "\b");
    std::vector<wxString> parts;
    wxStringTokenizer tokens(text, wxString(separator), wxTOKEN_RET_EMPTY_ALL);
    while (tokens.HasMoreTokens())
    {
        const wxString part = tokens.GetNextToken();
        if (part.empty())
            break;
        parts.push_back(part);
    }
    return parts;
}

// "name=value" pairs of one pane; nothing when a field is unknown, repeated or missing.
std::optional<std::map<wxString, wxString>> PaneFields(const wxString& part)
{
    std::map<wxString, wxString> fields;
    for (const wxString& pair : Split(part, ';'))
    {
        const wxString key = pair.BeforeFirst('=');
        if (!fields.emplace(key, pair.AfterFirst('=')).second)
            return std::nullopt;
    }
    if (fields.size() != std::size(kPaneFields))
        return std::nullopt;
    for (const char* key : kPaneFields)
        if (!fields.count(key))
            return std::nullopt;
    return fields;
}

bool IsDockableAt(const wxAuiPaneInfo& pane, long long direction)
{
    switch (direction)
    {
    case wxAUI_DOCK_TOP: return pane.IsTopDockable();
    case wxAUI_DOCK_RIGHT: return pane.IsRightDockable();
    case wxAUI_DOCK_BOTTOM: return pane.IsBottomDockable();
    case wxAUI_DOCK_LEFT: return pane.IsLeftDockable();
    default: return false;
    }
}

// One stored pane against the pane the frame made under that name.
bool IsUsablePane(std::map<wxString, wxString>& fields, const wxAuiPaneInfo& pane, unsigned* state)
{
    unsigned long stored_state = 0;
    if (!fields["state"].ToULong(&stored_state) || stored_state > 0xFFFFFFFFul ||
        ((stored_state ^ pane.state) & ~kUserStates) != 0)
        return false;
    *state = static_cast<unsigned>(stored_state);

    const std::optional<long long> direction = Number(fields["dir"], wxAUI_DOCK_TOP, wxAUI_DOCK_CENTER);
    const bool centre = pane.dock_direction == wxAUI_DOCK_CENTER;
    if (!direction || (centre ? *direction != wxAUI_DOCK_CENTER : !IsDockableAt(pane, *direction)))
        return false;

    for (const char* index : {"layer", "row"})
        if (!InRange(fields[index], 0, kMaxDockIndex))
            return false;
    // A toolbar's position is the pixel offset along its row where it was dropped; any other
    // pane's is its place among the panes of its dock.
    if (!InRange(fields["pos"], 0, pane.IsToolbar() ? kMaxExtent : kMaxDockIndex))
        return false;
    if (!InRange(fields["prop"], 0, kMaxProportion))
        return false;
    for (const char* size : {"bestw", "besth", "floatw", "floath"})
        if (!IsSize(fields[size]))
            return false;
    for (const char* coordinate : {"floatx", "floaty"})
        if (!InRange(fields[coordinate], kMinCoordinate, kMaxExtent))
            return false;
    const long long frame_sizes[] = {pane.min_size.x, pane.min_size.y, pane.max_size.x, pane.max_size.y};
    const char* const size_fields[] = {"minw", "minh", "maxw", "maxh"};
    for (size_t i = 0; i < std::size(size_fields); ++i)
        if (!InRange(fields[size_fields[i]], frame_sizes[i], frame_sizes[i]))
            return false;
    return true;
}

// "dock_size(direction,layer,row)=size".
bool IsUsableDockSize(const wxString& part)
{
    wxString rest;
    if (!part.StartsWith("dock_size(", &rest))
        return false;
    const wxString place = rest.BeforeFirst(')');
    wxString size;
    if (!rest.AfterFirst(')').StartsWith("=", &size))
        return false;
    wxStringTokenizer numbers(place, ",", wxTOKEN_RET_EMPTY_ALL);
    const wxString direction = numbers.GetNextToken();
    const wxString layer = numbers.GetNextToken();
    const wxString row = numbers.GetNextToken();
    return !numbers.HasMoreTokens() && InRange(direction, wxAUI_DOCK_TOP, wxAUI_DOCK_CENTER) &&
           InRange(layer, 0, kMaxDockIndex) && InRange(row, 0, kMaxDockIndex) && InRange(size, 0, kMaxExtent);
}

} // namespace

bool IsUsableStoredLayout(const wxString& layout, const wxAuiPaneInfoArray& panes)
{
    const std::vector<wxString> parts = Split(layout, '|');
    if (parts.empty() || parts[0] != "layout2")
        return false;
    std::set<wxString> described;
    int maximised = 0;
    bool centre_hidden = false;
    for (size_t i = 1; i < parts.size(); ++i)
    {
        if (parts[i].StartsWith("dock_size"))
        {
            if (!IsUsableDockSize(parts[i]))
                return false;
            continue;
        }
        std::optional<std::map<wxString, wxString>> fields = PaneFields(parts[i]);
        if (!fields)
            return false;
        const wxString name = (*fields)["name"];
        const wxAuiPaneInfo* pane = nullptr;
        for (size_t j = 0; j < panes.GetCount() && !pane; ++j)
            if (panes[j].name == name)
                pane = &panes[j];
        unsigned state = 0;
        if (!pane || !described.insert(name).second || !IsUsablePane(*fields, *pane, &state))
            return false;
        maximised += (state & wxAuiPaneInfo::optionMaximized) != 0;
        if (pane->dock_direction == wxAUI_DOCK_CENTER)
            centre_hidden = (state & wxAuiPaneInfo::optionHidden) != 0;
    }
    return described.size() == panes.GetCount() && maximised <= 1 && (!centre_hidden || maximised == 1);
}

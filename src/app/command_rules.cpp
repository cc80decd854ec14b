/*
 * Maps a command id and a CommandState snapshot to the command's enabled and checked state.
 * RuledCommands lists the ids the main frame updates, and CommandRule decides each. Exports and
 * "remove all" need result rows; the ROI and refresh commands need an image document with ROIs.
 * Detection needs an image document, and removing selected rows needs a selection. "Show mean
 * data" is always enabled and checked by its setting.
 */
#include "app/command_rules.h"

#include "resources/command_ids.h"

#include <wx/defs.h>

namespace
{

bool HasROIs(const CommandState& state)
{
    // With no image document the ROI commands stay disabled, whatever roi_count holds.
    return state.has_image_document && state.roi_count > 0;
}

CommandUI EnabledWhen(bool enabled)
{
    return {enabled, std::nullopt};
}

} // namespace

const std::vector<int>& RuledCommands()
{
    static const std::vector<int> ids = {
        ID_EXPORT_HTML,     ID_EXPORT_EXCEL_XML,     ID_SAVE_MTF_IMAGE,        ID_SAVE_ESF_IMAGE,
        ID_SAVE_MTF_TEXT,   ID_SAVE_ESF_TEXT,   ID_SAVE_LSF_TEXT,        ID_REFRESH_DOCUMENT,      ID_REFRESH_ALL_DOCUMENTS,
        ID_TABLE_ADD,       ID_TABLE_ADD_ALL,   ID_NEXT_ROI,             ID_PREVIOUS_ROI,          ID_DELETE_ROI,
        ID_AUTO_DETECT_ROI, ID_SHOW_MEAN_DATA,  ID_TABLE_REMOVE_SELECTED, ID_TABLE_REMOVE_ALL,
    };
    // A function-local static, built once on the first call, so the returned reference stays valid
    // for the whole run.
    return ids;
}

CommandUI CommandRule(int id, const CommandState& state)
{
    switch (id)
    {
    // The workspace holds every open document; the toolkit's own rule would want a modified
    // one, which an image document never is.
    case wxID_SAVE: return EnabledWhen(state.has_document);
    case ID_EXPORT_HTML:
    case ID_EXPORT_EXCEL_XML:
    case ID_TABLE_REMOVE_ALL: return EnabledWhen(state.result_rows > 0);
    case ID_SAVE_MTF_IMAGE:
    case ID_SAVE_ESF_IMAGE:
    case ID_SAVE_MTF_TEXT:
    case ID_SAVE_ESF_TEXT:
    case ID_SAVE_LSF_TEXT:
    case ID_REFRESH_DOCUMENT:
    case ID_REFRESH_ALL_DOCUMENTS:
    case ID_TABLE_ADD:
    case ID_TABLE_ADD_ALL:
    case ID_NEXT_ROI:
    case ID_PREVIOUS_ROI:
    case ID_DELETE_ROI: return EnabledWhen(HasROIs(state));
    case ID_AUTO_DETECT_ROI: return EnabledWhen(state.has_image_document);
    case ID_TABLE_REMOVE_SELECTED: return EnabledWhen(state.has_selected_rows);
    case ID_SHOW_MEAN_DATA: return {true, state.use_mean_data};
    // Any id without a case here, listed in RuledCommands or not, is left enabled.
    default: return EnabledWhen(true);
    }
}

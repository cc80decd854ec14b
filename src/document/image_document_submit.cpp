/*
 * Turns ROI actions into undoable commands on the document's command processor: autodetect,
 * recalculate all, add, delete, and delete all then add. Each command gets the old and new ROI
 * data so it can be undone. Measuring happens before the command is built, using the settings read
 * at that moment. The Try forms catch any exception and report it as false, or as a count of ROIs
 * added. TrySubmitAddAll measures all rectangles first, then submits one add per measured record,
 * and holds a CROIBatch on the document for the whole run.
 */
#include "document/image_document.h"

#include "document/commands.h"
#include "document/document_host.h"
#include "document/measurement_settings.h"
#include "document/roi_all_progress.h"
#include "document/roi_autodetect.h"
#include "document/roi_batch.h"
#include "document/roi_group_measurement.h"
#include "document/roi_measurement.h"

#include <wx/log.h>

void CImageDocument::Submit(wxCommand* command)
{
    // With the second argument true, the command processor keeps the command for undo and takes
    // ownership of it.
    GetCommandProcessor()->Submit(command, true);
}

void CImageDocument::SubmitAutoDetect()
{
    // The busy cursor lasts while detection runs.
    CBusyCursorScope busy;
    CROI_ALL_Progress progress(&GetDocumentHost());
    std::vector<ROIData> found;
    // Needs a loaded image, because mp_image is dereferenced here.
    DetectAndMeasureROIs(*mp_image, found, m_desharp, mp_exif, &progress);
    // When nothing is found, the list stays as it is and only an error is shown.
    if (!found.empty())
        Submit(new CSetNewROIArrayCommand(this, "Autodetect regions", m_ROI_array, found));
    else
        GetDocumentHost().ShowMessage(
            "Sorry, couldn't find any ROI. Check ROI autodetection settings: menu Settings/Auto ROI settings", "Error",
            wxOK | wxICON_ERROR);
}

void CImageDocument::SubmitRecalculateAll()
{
    // The settings are read once for every ROI; a ROI that no longer measures with them is
    // left out.
    SetLuminanceWeightsFromSettings();
    // MeasuredOnly drops the rectangles that did not measure, so the new list can be shorter than
    // the old one.
    const std::vector<ROIData> recalculated =
        MeasuredOnly(MeasureROIRects(GetImagePixels(*mp_image), ROIRects(m_ROI_array),
                                     MeasurementParametersFromSettings(m_desharp), mp_exif, nullptr));
    if (!m_ROI_array.empty())
        SetEdgeImage(m_ROI_array.back().m_rect);
    // Submitted also when nothing measures: Do then keeps the list.
    Submit(new CSetNewROIArrayCommand(this, "Recalculate all the regions", m_ROI_array, recalculated));
}

bool CImageDocument::SubmitAdd(const wxRect& i_rect)
{
    // Always returns true: a failure to measure shows up as an exception, which TrySubmitAdd turns
    // into false.
    SubmitAddMeasured(MakeROIData(*mp_image, m_desharp, i_rect, mp_exif));
    return true;
}

void CImageDocument::SubmitAddMeasured(const ROIData& roi)
{
    const wxRect& r = roi.m_rect;
    SetEdgeImage(r);
    wxLogDebug("SubmitAdd (%d, %d, %d, %d)", r.x, r.y, r.width, r.height);
    // An empty old value with the current count as index makes the command append the ROI at the
    // end.
    Submit(new CROICommand(this, "Add ROI", ROIData(), roi, GetROINumber()));
}

void CImageDocument::SubmitDeleteAllAdd(const wxRect& i_rect)
{
    const ROIData roi = MakeROIData(*mp_image, m_desharp, i_rect, mp_exif);
    SetEdgeImage(i_rect);
    wxLogDebug("SubmitDeleteAllAdd (%d, %d, %d, %d)", i_rect.x, i_rect.y, i_rect.width, i_rect.height);
    Submit(new CEraseAllAndSetCommand(this, "Delete all, set ROI", m_ROI_array, roi));
}

bool CImageDocument::SubmitDelCurrent()
{
    // With no ROIs there is nothing to delete, so the function returns false.
    if (m_ROI_array.empty())
        return false;
    wxLogDebug("SubmitDelCurrent %d", m_cur_ROI);
    // The reverse of an add: the current ROI is the old value and an empty ROI is the new one, at
    // the current index.
    Submit(new CROICommand(this, "Delete ROI", m_ROI_array[m_cur_ROI], ROIData(), m_cur_ROI));
    return true;
}

bool CImageDocument::TrySubmitAdd(const wxRect& rect)
{
    try
    {
        return SubmitAdd(rect);
    }
    catch (...)
    {
        return false;
    }
}

std::vector<std::optional<ROIData>> CImageDocument::MeasureROIs(const std::vector<wxRect>& rects) const
{
    SetLuminanceWeightsFromSettings();
    CROI_ALL_Progress progress(&GetDocumentHost());
    // Without an image, empty pixels are measured.
    const ImagePixels pixels = mp_image ? GetImagePixels(*mp_image) : ImagePixels();
    return MeasureROIRects(pixels, rects, MeasurementParametersFromSettings(m_desharp), mp_exif, &progress);
}

bool CImageDocument::TrySubmitAddMeasured(const std::optional<ROIData>& record)
{
    // A rectangle that did not measure is counted as not added.
    if (!record)
        return false;
    try
    {
        SubmitAddMeasured(*record);
        return true;
    }
    catch (...)
    {
        return false;
    }
}

int CImageDocument::TrySubmitAddAll(const std::vector<wxRect>& rects)
{
    CROIBatch batch(*this);
    std::vector<std::optional<ROIData>> records;
    try
    {
        // If measuring throws, no ROI is added and the function returns 0.
        records = MeasureROIs(rects);
    }
    catch (...)
    {
        // As a single add that fails: nothing is added.
        return 0;
    }
    int added = 0;
    for (const std::optional<ROIData>& record : records)
        added += TrySubmitAddMeasured(record);
    return added;
}

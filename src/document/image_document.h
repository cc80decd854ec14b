#pragma once

#include "document/roi_data.h"
#include "engine/field_curve.h"
#include "engine/measurement_parameters.h"
#include "settings/document_settings_values.h"

#include <wx/cmdproc.h>
#include <wx/docview.h>
#include <wx/image.h>

#include <memory>
#include <optional>
#include <vector>

class CExifData;
class icolor_convert;

// The document of one still image: the image, its EXIF data, the measured ROIs with the
// current one and its cut-out sub-image, the mean of all ROIs and six MTF field curves.
// The ROI list changes only through the undoable commands, submitted to the document's
// command processor by the Submit operations; they and the views change the document only
// through its named operations, which keep the current index inside the list whenever the
// list holds ROIs. Views and panels read it through the const accessors, which never write.
// The stored display settings m_level, m_cpp, m_rise and m_use_mean_data come from the base.
class CImageDocument : public wxDocument, public CDocumentSettingsValues
{
public:
    CImageDocument();
    ~CImageDocument() override;

    bool OnOpenDocument(const wxString& path) override;
    // An image document never asks to be saved; its commands still mark it modified.
    bool IsModified() const override { return false; }
    // The document starts with a processor of its own so that it takes commands also outside
    // the document manager; the one the manager's template installs replaces it.
    void SetCommandProcessor(wxCommandProcessor* processor) override;

    // Video frames (a video document overrides these). A negative progress means no video.
    virtual double GetProgress() const { return -1.0; }
    virtual bool NextFrame() { return false; }
    virtual bool PrevFrame() { return false; }
    virtual bool SetProgress(double /*fraction*/, bool /*exact*/) { return false; }
    // The file name for titles, with the ROI count when there are ROIs: "chart.jpg [3 ROI]".
    virtual wxString GetDisplayName() const;

    // The image (RGB; null until opened), the current ROI's sub-image cut out of it, and the
    // rectangle that sub-image shows.
    const wxImage* GetImage() const { return mp_image.get(); }
    const wxImage& GetROIImage() const { return mp_ROI_image; }
    const wxRect& GetEdgeRect() const { return m_edge_rect; }

    // The ROIs in order of creation, and the mean of them all.
    const std::vector<ROIData>& GetROIArray() const { return m_ROI_array; }
    int GetROINumber() const { return static_cast<int>(m_ROI_array.size()); }
    const ROIData& GetMeanROI() const { return m_mean_ROI; }
    // The index of the current ROI in the list; -1 without ROIs.
    int GetCurrentROIIndex() const { return m_ROI_array.empty() ? -1 : m_cur_ROI; }
    // The current ROI's rectangle; a zero rectangle without ROIs.
    wxRect GetCurrentROIRect() const;
    // The mean ROI when m_use_mean_data is set, else the current ROI; with no ROIs an empty
    // record whatever the setting.
    const ROIData& GetCurrentROI() const;
    // The curves of GetCurrentROI; null when there are no ROIs.
    std::shared_ptr<const CChromaticData> GetCurrentCurves() const;

    // The MTF against the relative distance from the image centre at 10 and 30 cycles per
    // millimetre, over all ROIs and over those with a horizontal or a vertical edge.
    const CFieldCurve& GetFieldCurve10() const { return m_field_curve10; }
    const CFieldCurve& GetFieldCurve30() const { return m_field_curve30; }
    const CFieldCurve& GetFieldCurve10H() const { return m_field_curve10_h; }
    const CFieldCurve& GetFieldCurve10V() const { return m_field_curve10_v; }
    const CFieldCurve& GetFieldCurve30H() const { return m_field_curve30_h; }
    const CFieldCurve& GetFieldCurve30V() const { return m_field_curve30_v; }

    // Replaces the image (a video's new frame); with ROIs, the current ROI's sub-image is cut
    // again from the new pixels.
    void SetImage(std::unique_ptr<wxImage> image);
    // Makes the next ROI current, after the last the first, and updates the views.
    void NavigateNext();
    // Makes ROI index current (an index outside the list, -1 included, means the last) and
    // cuts its sub-image; nothing without ROIs. The views are not updated.
    void SetCurrentROI(int index);
    // Cuts r out of the image into the sub-image; false, changing nothing, when r is empty
    // or not wholly inside the image.
    bool SetEdgeImage(const wxRect& r);

    // List operations of the commands; each but EraseAllROIs rebuilds the summary (in a batch,
    // at its end), and an index outside the range given changes nothing. AddROI appends and
    // InsertROIAt inserts before index (0 .. count); both make the new ROI current and cut its
    // sub-image.
    void AddROI(const ROIData& roi);
    void InsertROIAt(int index, const ROIData& roi);
    // Removes ROI index (0 .. count - 1). The current index stays where it was unless it
    // fell off the end, then it becomes the last; true when it moved. No sub-image is cut.
    bool EraseROIAt(int index);
    // Removes every ROI and empties the field curves. The mean ROI is left as it was (nothing
    // reads it without ROIs), and so is the current index, for a list that comes back.
    void EraseAllROIs();
    // Replaces the list unless the new one is empty, keeps the current index inside it and
    // cuts its sub-image.
    void SetROIArray(const std::vector<ROIData>& list);
    // Rebuilds the mean ROI and the six field curves from the list.
    void RecalcSummary();
    // Counts the changes of the mean ROI and the field curves, for a window that compares
    // what it showed.
    unsigned GetSummaryRevision() const { return m_summary_revision; }
    // Tells the views what changed (CDocumentChange::What flags).
    void NotifyChange(unsigned what);
    // Between a begin and its end (calls nest; see CROIBatch) the list operations leave the
    // mean ROI and the field curves to be rebuilt, and the views to be told, once, at the end.
    void BeginROIBatch();
    void EndROIBatch();
    // The mean curves of the list (null for an empty list), their derived curves computed with
    // parameters, and the sum of the noise blocks added to noise, then divided by the count.
    // ROIs whose bin count or ESF range differs from the first one's (measured before a change
    // of Subsampling) are left out.
    static std::unique_ptr<CChromaticData> AverageROIs(const std::vector<ROIData>& list, EdgeNoiseData& noise,
                                                       const MeasurementParameters& parameters);

    // Millimetres: from the EXIF data when that is wanted and known, else the setting.
    double GetSensorWidth() const;
    // The picture size of the read-outs in pixels: Initial_W and Initial_H when they are
    // set, else the image's size.
    int GetPictureWidth() const;
    int GetPictureHeight() const;
    // Millimetres per pixel: the sensor width over the picture width.
    double GetPixelPitch() const;

    // Read-out texts of curves for the channel m_channel; empty for null curves (or a null
    // edge record). Numbers are written the C way whatever the user's locale.
    wxString GetMTFText(const std::shared_ptr<const CChromaticData>& curves) const;
    wxString GetMTFPText(const std::shared_ptr<const CChromaticData>& curves) const;
    wxString GetMTFLevelText(const std::shared_ptr<const CChromaticData>& curves) const;
    wxString GetCAText(const std::shared_ptr<const CChromaticData>& curves,
                       const std::shared_ptr<const EdgeGlobalData>& edge) const;
    wxString GetMTFAtFreqText(const std::shared_ptr<const CChromaticData>& curves) const;
    wxString GetRiseText(const std::shared_ptr<const CChromaticData>& curves) const;
    wxString GetUserRiseText(const std::shared_ptr<const CChromaticData>& curves) const;
    // The camera data in seven lines, "N/A" for what is unknown.
    wxString GetExifText() const;
    // Position and edge quality of the current ROI; empty without ROIs or in mean mode.
    wxString GetROIPositionText() const;
    wxString GetEdgeInfoText() const;

    // Extremes over the ROI list (never the mean ROI) that scale the plots.
    double GetMaxMTFPeak() const; // -100 without ROIs
    double GetMaxESF() const;     // -100000 without ROIs
    double GetMinESF() const;     // 100000 without ROIs
    // Make the ROI with the highest (lowest) MTF50 current, the first of equals, leave mean
    // mode, show it 1:1 centred in the active view and update the views.
    void ShowBestMTF50();
    void ShowWorstMTF50();

    // Measuring and submitting. SubmitAdd and SubmitDeleteAllAdd throw _VLTX_EXCEPTION when
    // the rectangle holds no edge; nothing is submitted then.
    void SubmitAutoDetect();
    void SubmitRecalculateAll();
    bool SubmitAdd(const wxRect& i_rect);
    void SubmitDeleteAllAdd(const wxRect& i_rect);
    // False when there is no ROI.
    bool SubmitDelCurrent();
    // SubmitAdd that answers false for any failure instead of throwing.
    bool TrySubmitAdd(const wxRect& rect);
    // Measures the rectangles on this image in parallel, showing the progress on the status
    // line: a record for each, in order; none where a rectangle does not measure.
    std::vector<std::optional<ROIData>> MeasureROIs(const std::vector<wxRect>& rects) const;
    // Submits a record measured on this image as TrySubmitAdd does after measuring; false
    // when there is none or it cannot be added.
    bool TrySubmitAddMeasured(const std::optional<ROIData>& record);
    // Measures the rectangles (MeasureROIs) and submits each that measures as its own "Add
    // ROI", in order, in one batch (CROIBatch); how many were added. Never throws.
    int TrySubmitAddAll(const std::vector<wxRect>& rects);

    wxString m_file_name; // name and extension, no folder
    double m_desharp;     // de-sharp value of every measurement of this document
    std::shared_ptr<const CExifData> mp_exif;

    static const icolor_convert* m_channel; // channel of the read-outs, plots and navigation

private:
    void Submit(wxCommand* command);
    // The "Add ROI" of SubmitAdd for a measured record.
    void SubmitAddMeasured(const ROIData& roi);
    // The list changed: rebuild the summary now, or at the end of the batch.
    void SummaryChanged();
    // Brings m_cur_ROI into a list that holds ROIs (an index outside it becomes the last);
    // true when it moved.
    bool KeepCurrentROIInList();

    std::unique_ptr<wxImage> mp_image;
    wxImage mp_ROI_image; // m_edge_rect cut out of mp_image
    wxRect m_edge_rect;
    ROIData m_mean_ROI;
    std::vector<ROIData> m_ROI_array;
    CFieldCurve m_field_curve10;   // 10 c/mm, all ROIs
    CFieldCurve m_field_curve30;   // 30 c/mm, all ROIs
    CFieldCurve m_field_curve10_h; // ROIs with a horizontal edge
    CFieldCurve m_field_curve10_v; // ROIs with a vertical edge
    CFieldCurve m_field_curve30_h;
    CFieldCurve m_field_curve30_v;
    int m_cur_ROI = -1; // inside the list whenever it holds ROIs; kept as it was while it is empty
    unsigned m_summary_revision = 0;
    int m_batch_depth = 0;
    bool m_summary_stale = false; // the list changed in the batch
    unsigned m_held_changes = 0;  // what the views hear of at the end of the batch

    wxDECLARE_DYNAMIC_CLASS(CImageDocument);
};

// The camera data in seven lines, "N/A" for what is unknown; all of it without a record
// (null), as for a file without camera data.
wxString ExifSummaryText(const CExifData* exif);

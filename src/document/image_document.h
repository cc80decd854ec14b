#pragma once

#include "document/roi_data.h"
#include "engine/field_curve.h"
#include "engine/measurement_parameters.h"
#include "settings/document_settings_values.h"

#include <wx/cmdproc.h>
#include <wx/docview.h>
#include <wx/image.h>

#include <memory>
#include <vector>

class CExifData;
class icolor_convert;

// The document of one still image: the image, its EXIF data, the measured ROIs with the
// current one and its cut-out sub-image, the mean of all ROIs and six MTF field curves.
// The ROI list changes only through the undoable commands, submitted to the document's
// command processor by the Submit operations. Views and panels read the members directly.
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

    int GetROINumber() const { return static_cast<int>(m_ROI_array.size()); }
    // The current ROI's rectangle; a zero rectangle without ROIs.
    wxRect GetCurrentROIRect();
    // The mean ROI when m_use_mean_data is set, else the current ROI; with no ROIs an empty
    // record whatever the setting.
    const ROIData& GetCurrentROI();
    // The curves of GetCurrentROI; null when there are no ROIs.
    std::shared_ptr<const CChromaticData> GetCurrentCurves();
    // Makes the next ROI current, after the last the first, and updates the views.
    void NavigateNext();
    // Brings m_cur_ROI into the list (an index past the end, or -1, becomes the last);
    // true when it changed. Every reader of the index does this first.
    bool ClampCurrentROI();
    // Cuts r out of the image into mp_ROI_image; false, changing nothing, when r is empty
    // or not wholly inside the image.
    bool SetEdgeImage(const wxRect& r);

    // List operations of the commands. AddROI appends and makes the new ROI current;
    // SetROIArray replaces the list unless the new one is empty. Both rebuild the summary.
    void AddROI(const ROIData& roi);
    void SetROIArray(const std::vector<ROIData>& list);
    // Rebuilds the mean ROI and the six field curves from the list.
    void RecalcSummary();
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
    wxString GetROIPositionText();
    wxString GetEdgeInfoText();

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

    std::unique_ptr<wxImage> mp_image; // RGB; null until opened
    wxImage mp_ROI_image;              // m_edge_rect cut out of mp_image
    wxRect m_edge_rect;
    wxString m_file_name;              // name and extension, no folder
    double m_desharp;                  // de-sharp value of every measurement of this document
    std::shared_ptr<const CExifData> mp_exif;
    ROIData m_mean_ROI;
    std::vector<ROIData> m_ROI_array;  // in order of creation
    CFieldCurve m_field_curve10;       // 10 c/mm, all ROIs
    CFieldCurve m_field_curve30;       // 30 c/mm, all ROIs
    CFieldCurve m_field_curve10_h;     // ROIs with a horizontal edge
    CFieldCurve m_field_curve10_v;     // ROIs with a vertical edge
    CFieldCurve m_field_curve30_h;
    CFieldCurve m_field_curve30_v;
    int m_cur_ROI = -1;

    static const icolor_convert* m_channel; // channel of the read-outs, plots and navigation

private:
    void Submit(wxCommand* command);

    wxDECLARE_DYNAMIC_CLASS(CImageDocument);
};

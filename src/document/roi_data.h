#pragma once

#include "engine/chromatic_data.h"
#include "engine/edge_global_data.h"
#include "engine/edge_noise_data.h"

#include <wx/gdicmn.h>

#include <memory>
#include <vector>

class CExifData;

// One measured ROI. Copies share the curves, the edge record and the EXIF record, which
// nothing changes once a record holds them; the noise block is copied.
class ROIData
{
public:
    // Sets the rectangle, takes the curves and the edge record (either may be null), copies
    // the noise block and shares exif. The three settings fields stay as they are.
    void SetMeasurement(const wxRect& rect, std::unique_ptr<CChromaticData> curves,
                        std::unique_ptr<EdgeGlobalData> edge, const EdgeNoiseData& noise,
                        std::shared_ptr<const CExifData> exif);

    // An empty rectangle stands for a missing ROI in the commands.
    bool IsEmpty() const { return m_rect.width < 1 || m_rect.height < 1; }

    wxRect m_rect;         // image pixels
    int m_mtf_level = 0;   // CImageDocument::m_level when measured, per cent
    double m_freq = 0.0;   // CImageDocument::m_cpp when measured, cycles per pixel
    int m_rise_level = 0;  // CImageDocument::m_rise when measured, per cent
    std::shared_ptr<const CChromaticData> mp_chromatic;
    std::shared_ptr<const EdgeGlobalData> mp_edge; // null: no edge found, never put into a list
    EdgeNoiseData m_noise{};
    std::shared_ptr<const CExifData> mp_exif;
};

// The rectangles of the records, in their order.
std::vector<wxRect> ROIRects(const std::vector<ROIData>& rois);

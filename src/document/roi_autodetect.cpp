#include "document/roi_autodetect.h"

#include "document/measurement_settings.h"
#include "document/roi_group_measurement.h"
#include "document/roi_measurement.h"
#include "engine/roi_detector.h"

#include <algorithm>
#include <iterator>
#include <tuple>

std::vector<ROIBox> DetectROIBoxes(const wxImage& image, const MeasurementParameters& parameters,
                                   IProgress* progress)
{
    const ImagePixels pixels = GetImagePixels(image);
    std::vector<ROIBox> boxes;
    if (!pixels.data)
        return boxes;
    // The detector's window measurements read them as well: the same weights as the ROIs'.
    SetLuminanceWeightsFromSettings();
    DetectROIs(pixels.data, pixels.width, pixels.height, ROISearchFromSettings(), parameters, boxes, progress);
    return boxes;
}

void DetectAndMeasureROIs(const wxImage& image, std::vector<ROIData>& found, double desharp,
                          std::shared_ptr<const CExifData> exif, IProgress* progress)
{
    // The settings are read once, for the detector and for every measurement of its rectangles.
    const MeasurementParameters parameters = MeasurementParametersFromSettings(desharp);
    const std::vector<ROIBox> candidates = DetectROIBoxes(image, parameters, progress);
    std::vector<ROIData> measured = MeasureFoundROIs(image, candidates, parameters, exif);
    found.insert(found.end(), std::make_move_iterator(measured.begin()), std::make_move_iterator(measured.end()));
    if (progress)
        progress->SetPositionFormat(0, "Finished, found %d ROI", static_cast<int>(found.size()));
    // By top; the rest of the key only makes the order the same on every run.
    std::sort(found.begin(), found.end(), [](const ROIData& a, const ROIData& b) {
        return std::make_tuple(a.m_rect.y, a.m_rect.x, a.m_rect.height, a.m_rect.width) <
               std::make_tuple(b.m_rect.y, b.m_rect.x, b.m_rect.height, b.m_rect.width);
    });
}

std::vector<ROIData> MeasureFoundROIs(const wxImage& image, const std::vector<ROIBox>& boxes,
                                      const MeasurementParameters& parameters,
                                      const std::shared_ptr<const CExifData>& exif)
{
    std::vector<wxRect> rects;
    rects.reserve(boxes.size());
    for (const ROIBox& box : boxes)
        rects.emplace_back(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
    SetLuminanceWeightsFromSettings();
    return MeasuredOnly(MeasureROIRects(GetImagePixels(image), rects, parameters, exif, nullptr));
}

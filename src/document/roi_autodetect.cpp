#include "document/roi_autodetect.h"

#include "document/roi_measurement.h"
#include "engine/roi_detector.h"
#include "settings/auto_roi_settings_values.h"
#include "settings/calculations_settings_values.h"

#include <algorithm>
#include <iterator>
#include <tuple>

namespace
{

// The detector looks for edges tilted by AngleTol degrees around this.
constexpr double kNominalAngle = 5.0;

} // namespace

std::vector<ROIBox> DetectROIBoxes(const wxImage& image, IProgress* progress)
{
    using S = CCalculationsSettingsValues;
    using A = CAutoROISettingsValues;
    const ImagePixels pixels = GetImagePixels(image);
    std::vector<ROIBox> boxes;
    if (!pixels.data)
        return boxes;
    // The detector's window measurements read them as well: the same weights as the ROIs'.
    SetLuminanceWeightsFromSettings();
    DetectROIs(pixels.data, pixels.width, pixels.height, A::MinDist, A::MaxDist, A::EdgeOrient,
               kNominalAngle - A::AngleTol, kNominalAngle + A::AngleTol, MeasurementBinCount(), kESFRangeMin,
               kESFRangeMax, S::Interpolation, S::LinearRegression, S::DFTCorrection, S::EdgeDetection,
               S::DifferenceSheme, S::LSFMaxAlign, S::HammingOn, S::HammingR, S::DefaultGamma, boxes, progress);
    return boxes;
}

void DetectAndMeasureROIs(const wxImage& image, std::vector<ROIData>& found, double desharp,
                          std::shared_ptr<const CExifData> exif, IProgress* progress)
{
    const std::vector<ROIBox> candidates = DetectROIBoxes(image, progress);
    std::vector<ROIData> measured = MeasureFoundROIs(image, candidates, desharp, exif);
    found.insert(found.end(), std::make_move_iterator(measured.begin()), std::make_move_iterator(measured.end()));
    if (progress)
        progress->SetPositionFormat(0, "Finished, found %d ROI", static_cast<int>(found.size()));
    // By top; the rest of the key only makes the order the same on every run.
    std::sort(found.begin(), found.end(), [](const ROIData& a, const ROIData& b) {
        return std::make_tuple(a.m_rect.y, a.m_rect.x, a.m_rect.height, a.m_rect.width) <
               std::make_tuple(b.m_rect.y, b.m_rect.x, b.m_rect.height, b.m_rect.width);
    });
}

std::vector<ROIData> MeasureFoundROIs(const wxImage& image, const std::vector<ROIBox>& boxes, double desharp,
                                      const std::shared_ptr<const CExifData>& exif)
{
    std::vector<ROIData> found;
    found.reserve(boxes.size()); // so that appending in the critical section never throws
    // Taken once here: inside the loop nothing may copy the toolkit's reference-counted image.
    const ImagePixels pixels = GetImagePixels(image);
    SetLuminanceWeightsFromSettings();
    const long count = static_cast<long>(boxes.size());
#pragma omp parallel for schedule(static)
    for (long i = 0; i < count; ++i)
    {
        const ROIBox& box = boxes[i];
        try
        {
            ROIData roi = MakeROIData(pixels, desharp, wxRect(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0), exif);
#pragma omp critical
            found.push_back(std::move(roi));
        }
        catch (...)
        {
            // A rectangle that does not measure is left out; nothing may leave the loop.
        }
    }
    return found;
}

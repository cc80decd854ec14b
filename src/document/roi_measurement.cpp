#include "document/roi_measurement.h"

#include "document/image_document.h"
#include "document/vltx_exception.h"
#include "engine/edge_measurement.h"
#include "engine/luminance.h"
#include "settings/calculations_settings_values.h"

#include <vector>

const char* const kEdgeNotFoundMessage = "Sorry, edge not found. Please select another ROI.";

namespace
{

// The fixed limits of a manual measurement: half the rows must cross the edge, any angle.
constexpr int kQualityThreshold = 50;
constexpr unsigned kMaxCut = 80;
constexpr double kAngleMin = 0.0;
constexpr double kAngleMax = 20.0;
constexpr double kMaxSD = 1.0;

// In 64 bits: rectangles come from workspace files and command lines, their sums may overflow.
bool LiesInside(const wxRect& rect, const ImagePixels& image)
{
    return image.data && rect.width > 0 && rect.height > 0 && rect.x >= 0 && rect.y >= 0 &&
           int64_t{rect.x} + rect.width <= image.width && int64_t{rect.y} + rect.height <= image.height;
}

} // namespace

ImagePixels GetImagePixels(const wxImage& image)
{
    if (!image.IsOk())
        return {};
    return {image.GetData(), image.GetWidth(), image.GetHeight()};
}

unsigned MeasurementBinCount()
{
    return CCalculationsSettingsValues::Subsampling * 40;
}

void SetLuminanceWeightsFromSettings()
{
    SetLumaWeights(CCalculationsSettingsValues::ColorConversion);
}

std::unique_ptr<CChromaticData> MeasureROIRect(const wxRect& rect, const wxImage& image, double desharp,
                                               EdgeNoiseData& noise, std::unique_ptr<EdgeGlobalData>& edge)
{
    SetLuminanceWeightsFromSettings();
    return MeasureROIRect(rect, GetImagePixels(image), desharp, noise, edge);
}

std::unique_ptr<CChromaticData> MeasureROIRect(const wxRect& rect, const ImagePixels& image, double desharp,
                                               EdgeNoiseData& noise, std::unique_ptr<EdgeGlobalData>& edge)
{
    if (!LiesInside(rect, image))
        throw _VLTX_EXCEPTION(kEdgeNotFoundMessage);
    using S = CCalculationsSettingsValues;
    std::vector<int> residual(static_cast<size_t>(rect.width) * rect.height);
    float angle = 0.0f;
    double edge_start[2] = {0.0, 0.0};
    double edge_end[2] = {0.0, 0.0};
    float cut = 0.0f;
    double sd = 0.0;
    int orientation = 0;
    int overexposed = 0;
    int underexposed = 0;
    std::unique_ptr<CChromaticData> curves(MeasureEdgeROI(
        image.data, image.width, rect.x, rect.y, rect.width, rect.height, MeasurementBinCount(), kESFRangeMin,
        kESFRangeMax, residual.data(), &angle, edge_start, edge_end, &cut, &sd, &noise, S::Interpolation,
        S::LinearRegression, S::DFTCorrection, S::EdgeDetection, S::DifferenceSheme, S::LSFMaxAlign, S::HammingOn,
        &orientation, &overexposed, &underexposed, kQualityThreshold, kMaxCut, kAngleMin, kAngleMax, S::HammingR,
        S::DefaultGamma, kMaxSD, desharp));
    if (!curves)
        throw _VLTX_EXCEPTION(kEdgeNotFoundMessage);

    const int top_left[2] = {rect.x, rect.y};
    const int bottom_right[2] = {rect.x + rect.width - 1, rect.y + rect.height - 1};
    edge.reset(CreateEdgeGlobalData(image.width, image.height, top_left, bottom_right, edge_start, edge_end, angle,
                                    cut, sd, overexposed, underexposed, orientation));
    return curves;
}

ROIData MakeROIData(const wxImage& image, double desharp, const wxRect& rect, std::shared_ptr<const CExifData> exif)
{
    SetLuminanceWeightsFromSettings();
    return MakeROIData(GetImagePixels(image), desharp, rect, std::move(exif));
}

ROIData MakeROIData(const ImagePixels& image, double desharp, const wxRect& rect,
                    std::shared_ptr<const CExifData> exif)
{
    ROIData roi;
    roi.m_mtf_level = CImageDocument::m_level;
    roi.m_freq = CImageDocument::m_cpp;
    roi.m_rise_level = CImageDocument::m_rise;
    EdgeNoiseData noise{};
    std::unique_ptr<EdgeGlobalData> edge;
    std::unique_ptr<CChromaticData> curves = MeasureROIRect(rect, image, desharp, noise, edge);
    roi.SetMeasurement(rect, std::move(curves), std::move(edge), noise, std::move(exif));
    return roi;
}

/*
 * Measures one rectangle of an RGB image into curves, noise statistics and an edge record, and
 * wraps them as a ROI record. The wxImage overloads set the luminance weights and read the
 * parameters from the settings, then call the ImagePixels overloads. Those overloads touch
 * neither, so they serve group measurements that read the settings once. Every failure is thrown
 * as the edge-not-found exception.
 */
#include "document/roi_measurement.h"

#include "document/image_document.h"
#include "document/measurement_settings.h"
#include "document/vltx_exception.h"
#include "engine/edge_measurement.h"

#include <vector>

const char* const kEdgeNotFoundMessage = "Sorry, edge not found. Please select another ROI.";

namespace
{

// In 64 bits: rectangles come from workspace files and command lines, their sums may overflow.
bool LiesInside(const wxRect& rect, const ImagePixels& image)
{
    // A null image, an empty rectangle or one reaching past any border fails. A rectangle at x 10
    // with width 90 fits an image 100 wide exactly.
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

std::unique_ptr<CChromaticData> MeasureROIRect(const wxRect& rect, const wxImage& image, double desharp,
                                               EdgeNoiseData& noise, std::unique_ptr<EdgeGlobalData>& edge)
{
    SetLuminanceWeightsFromSettings();
    return MeasureROIRect(rect, GetImagePixels(image), MeasurementParametersFromSettings(desharp), noise, edge);
}

std::unique_ptr<CChromaticData> MeasureROIRect(const wxRect& rect, const ImagePixels& image,
                                               const MeasurementParameters& parameters, EdgeNoiseData& noise,
                                               std::unique_ptr<EdgeGlobalData>& edge)
{
    if (!LiesInside(rect, image))
        throw _VLTX_EXCEPTION(kEdgeNotFoundMessage);
    // One int per pixel of the rectangle, handed to the engine and dropped afterwards.
    std::vector<int> residual(static_cast<size_t>(rect.width) * rect.height);
    MeasuredEdge measured;
    // The caller's noise block goes in and the engine's comes back before the null check, so noise
    // is updated even when no edge is found.
    measured.Noise = noise;
    std::unique_ptr<CChromaticData> curves = MeasureEdgeROI(image.data, image.width, rect.x, rect.y, rect.width,
                                                            rect.height, parameters, residual.data(), measured);
    noise = measured.Noise;
    if (!curves)
        throw _VLTX_EXCEPTION(kEdgeNotFoundMessage);

    const int top_left[2] = {rect.x, rect.y};
    // The corners are inclusive: a rectangle at 10, 20 of 5 x 3 ends at 14, 22.
    const int bottom_right[2] = {rect.x + rect.width - 1, rect.y + rect.height - 1};
    edge.reset(CreateEdgeGlobalData(image.width, image.height, top_left, bottom_right, measured.EdgeStart,
                                    measured.EdgeEnd, measured.Angle, measured.Cut, measured.SD, measured.Overexposed,
                                    measured.Underexposed, measured.Orientation));
    return curves;
}

ROIData MakeROIData(const wxImage& image, double desharp, const wxRect& rect, std::shared_ptr<const CExifData> exif)
{
    SetLuminanceWeightsFromSettings();
    return MakeROIData(GetImagePixels(image), MeasurementParametersFromSettings(desharp), rect, std::move(exif));
}

ROIData MakeROIData(const ImagePixels& image, const MeasurementParameters& parameters, const wxRect& rect,
                    std::shared_ptr<const CExifData> exif)
{
    ROIData roi;
    // The document's current levels are stored with the record before measuring, not taken from
    // parameters.
    roi.m_mtf_level = CImageDocument::m_level;
    roi.m_freq = CImageDocument::m_cpp;
    roi.m_rise_level = CImageDocument::m_rise;
    EdgeNoiseData noise{};
    std::unique_ptr<EdgeGlobalData> edge;
    std::unique_ptr<CChromaticData> curves = MeasureROIRect(rect, image, parameters, noise, edge);
    roi.SetMeasurement(rect, std::move(curves), std::move(edge), noise, std::move(exif));
    return roi;
}

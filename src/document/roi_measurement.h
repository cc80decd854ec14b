#pragma once

#include "document/roi_data.h"
#include "engine/measurement_parameters.h"

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <cstdint>
#include <memory>

class CExifData;

// The message of a rectangle that gives no measurement.
extern const char* const kEdgeNotFoundMessage;

// An RGB image as the engine reads it, taken from a toolkit image once, so that parallel
// measurements never touch the toolkit's reference-counted image.
struct ImagePixels
{
    const uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
};

// The pixels of image; none for an invalid image.
ImagePixels GetImagePixels(const wxImage& image);

// Measures one rectangle with the calculation settings and returns its curves, the noise
// statistics in noise and the edge geometry in edge. Throws _VLTX_EXCEPTION with
// kEdgeNotFoundMessage when the rectangle holds no edge, is empty or does not lie wholly
// inside the image. Sets the luminance weights first.
std::unique_ptr<CChromaticData> MeasureROIRect(const wxRect& rect, const wxImage& image, double desharp,
                                               EdgeNoiseData& noise, std::unique_ptr<EdgeGlobalData>& edge);
// The same with the given parameters and without touching the luminance weights, for
// measurements that share the settings read once, also in parallel.
std::unique_ptr<CChromaticData> MeasureROIRect(const wxRect& rect, const ImagePixels& image,
                                               const MeasurementParameters& parameters, EdgeNoiseData& noise,
                                               std::unique_ptr<EdgeGlobalData>& edge);

// A complete ROI record of the rectangle, with the MTF level, frequency and rise level in
// force now. Exceptions of the measurement pass through. Sets the luminance weights first.
ROIData MakeROIData(const wxImage& image, double desharp, const wxRect& rect, std::shared_ptr<const CExifData> exif);
// The same with the given parameters and without touching the luminance weights.
ROIData MakeROIData(const ImagePixels& image, const MeasurementParameters& parameters, const wxRect& rect,
                    std::shared_ptr<const CExifData> exif);

/*
 * Wraps DetectROIs so that a test gets the found boxes as a returned vector, not an out parameter.
 */
#include "support/default_detection.h"

namespace testsupport
{

std::vector<ROIBox> DetectOnImage(const RGBImage& image, const ROISearch& search,
                                  const MeasurementParameters& parameters, IProgress* progress)
{
    std::vector<ROIBox> out;
    // Passes the image's raw pixel data together with its width and height.
    DetectROIs(image.data(), image.width, image.height, search, parameters, out, progress);
    return out;
}

} // namespace testsupport

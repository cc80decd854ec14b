#include "document/roi_group_measurement.h"

#include "engine/progress.h"

#include <algorithm>

namespace
{

// Few enough steps that showing them costs little beside the measurements.
constexpr long kRectsPerStep = 100;

} // namespace

std::vector<std::optional<ROIData>> MeasureROIRects(const ImagePixels& image, const std::vector<wxRect>& rects,
                                                    const MeasurementParameters& parameters,
                                                    const std::shared_ptr<const CExifData>& exif,
                                                    IProgress* progress)
{
    std::vector<std::optional<ROIData>> records(rects.size());
    const long count = static_cast<long>(rects.size());
    const long step = progress ? kRectsPerStep : std::max(count, 1L);
    if (progress && count > 0)
        progress->SetRange(static_cast<int>(count));
    for (long begin = 0; begin < count; begin += step)
    {
        const long end = std::min(count, begin + step);
        // Each thread takes a run of neighbouring rectangles, which read neighbouring pixels;
        // handing them out one at a time measured a chart's ROIs more slowly.
#pragma omp parallel for schedule(static)
        for (long i = begin; i < end; ++i)
        {
            try
            {
                records[i] = MakeROIData(image, parameters, rects[i], exif);
            }
            catch (...)
            {
                // A rectangle that does not measure has no record; nothing may leave the loop.
            }
        }
        if (progress)
            progress->SetPositionFormat(static_cast<int>(end), "Measuring, done %d ROI", static_cast<int>(end));
    }
    return records;
}

std::vector<ROIData> MeasuredOnly(std::vector<std::optional<ROIData>> records)
{
    std::vector<ROIData> measured;
    for (std::optional<ROIData>& record : records)
        if (record)
            measured.push_back(std::move(*record));
    return measured;
}

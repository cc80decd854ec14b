/*
 * Runs one batch measurement. RunBatch loads the image. MeasureIntoLog then opens the log, writes
 * the header and measures the ROI. It writes the orientation, then either a result line or a curve
 * heading followed by the curve, and closes the log. Any exception from measuring or logging
 * becomes a failure message, appended after whatever part of the record was already written. Once
 * the image has loaded, the DFT tables are freed after success and failure alike.
 */
#include "app/batch/batch_run.h"

#include "app/batch/batch_log.h"
#include "app/batch/batch_record.h"
#include "document/curve_text_files.h"
#include "document/image_loader.h"
#include "document/roi_measurement.h"
#include "document/vltx_exception.h"
#include "engine/chromatic_data.h"
#include "engine/edge_global_data.h"
#include "engine/edge_noise_data.h"

namespace
{

using CurveWriter = void (*)(const wchar_t* path, wxFile::OpenMode mode,
                             const std::shared_ptr<const CChromaticData>& curves);

// The writer of a curve command's curve; none for the other commands.
CurveWriter CurveWriterOf(BatchCommand command)
{
    switch (command)
    {
    case BatchCommand::MTFAll:
        return SaveMTFAsText;
    case BatchCommand::LSFAll:
        return SaveLSFAsText;
    case BatchCommand::ESFAll:
        return SaveESFAsText;
    default:
        return nullptr;
    }
}

void MeasureIntoLog(const BatchRequest& request, const wxImage& image)
{
    CBatchLog log(request.log_path);
    log.Write(BatchHeaderText(request));
    EdgeNoiseData noise{};
    std::unique_ptr<EdgeGlobalData> edge;
    // A batch run measures without de-sharpening, whatever the stored default.
    const std::shared_ptr<const CChromaticData> curves = MeasureROIRect(request.Rect(), image, 0.0, noise, edge);
    log.Write(BatchOrientationText(*edge));
    // Curve commands hand the file to a writer of their own; the other commands write their one
    // result line through this log.
    if (const CurveWriter write_curve = CurveWriterOf(request.command))
    {
        log.Write(BatchCurveHeading(request.command));
        // The writer appends through a handle of its own, after what this one wrote.
        log.Flush();
        write_curve(request.log_path.wc_str(), wxFile::write_append, curves);
    }
    else
        log.Write(BatchResultLine(request, *curves, *edge));
    // Close also reports a failed final flush as a write error, so a full disk still ends the
    // record with the failure message.
    log.Close();
}

} // namespace

int RunBatch(const BatchRequest& request)
{
    const std::unique_ptr<wxImage> image = LoadImageFile(request.image_path);
    if (!image)
        return kBatchFailed;
    int result = kBatchSucceeded;
    try
    {
        MeasureIntoLog(request, *image);
    }
    catch (const _VLTX_EXCEPTION& failure)
    {
        AppendBatchFailure(request.log_path, failure.m_message);
        result = kBatchFailed;
    }
    catch (...)
    {
        // Exceptions of any other type are reported with kEdgeNotFoundMessage.
        AppendBatchFailure(request.log_path, kEdgeNotFoundMessage);
        result = kBatchFailed;
    }
    // Runs after both the normal and the failing path, before the exit code is returned.
    CChromaticData::FreeDFTTables();
    return result;
}

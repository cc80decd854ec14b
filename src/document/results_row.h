#pragma once

#include "document/result_record.h"

#include <wx/gdicmn.h>

#include <vector>

class CImageDocument;
class ROIData;

// Fills out from one measured ROI (with curves and an edge record). The levels, frequency
// and rise level are the ROI's own; the luminance values use the luminance whatever channel
// is shown, only m_noise_sh and m_noise_hi follow CImageDocument::m_channel. The picture
// size is image_size, the size of the image the ROI was measured on; a ROI without an EXIF
// record (a video frame's) has zeros for the camera fields.
void FillMeasurementRecord(const wxString& name, const ROIData& roi, const wxSize& image_size, ResultRecord& out);

// One row per ROI of the document, in ROI order, named after its file.
std::vector<ResultRecord> MakeResultRecords(const CImageDocument& doc);

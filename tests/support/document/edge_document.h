#pragma once

#include "document/image_document.h"
#include "support/scratch_folder.h"
#include "support/synthetic_edge.h"
#include "support/test_image_file.h"

#include <wx/image.h>

#include <memory>
#include <string>
#include <vector>

using testsupport::SaveTestImage;
using testsupport::ToWxImage;

// A document opened on the file; null when it does not open.
std::unique_ptr<CImageDocument> OpenTestDocument(const wxString& path);

// 200 x 240 pixels: a vertical edge tilted by 5 degrees through the image centre, dark
// (level 40) on the left, light (200) on the right, blurred by a Gaussian of 1 pixel.
testsupport::EdgeSpec EdgeImageSpec();

// Four 60 x 60 rectangles, one above the other, each crossed by the edge (k = 0 .. 3).
wxRect EdgeROI(int k);
// A rectangle of the flat dark side.
wxRect FlatROI();

// The four ROIs of the edge image measured with the default settings, once per run.
const std::vector<ROIData>& EdgeRecords();

// A document opened on the edge image, saved as a PNG file.
struct EdgeDocument
{
    EdgeDocument();

    testsupport::ScratchFolder folder;
    std::unique_ptr<CImageDocument> doc;
};

/*
 * Test helpers for an image document that opens a saved slanted-edge picture. They also give the
 * boxes used on it and the measurement records of four edge boxes, which are built once and
 * shared.
 */
#include "support/document/edge_document.h"

#include "document/roi_measurement.h"

#include <gtest/gtest.h>

std::unique_ptr<CImageDocument> OpenTestDocument(const wxString& path)
{
    auto doc = std::make_unique<CImageDocument>();
    // A failed open gives null rather than a half-opened document.
    if (!doc->OnOpenDocument(path))
        return nullptr;
    return doc;
}

testsupport::EdgeSpec EdgeImageSpec()
{
    testsupport::EdgeSpec spec;
    spec.width = 200;
    spec.height = 240;
    spec.angle_deg = 5.0;
    spec.sigma = 1.0;
    return spec;
}

wxRect EdgeROI(int k)
{
    // 60 x 60 boxes stacked down the edge at x 70; k from 0 to 3 fills the 240-pixel height.
    return wxRect(70, 60 * k, 60, 60);
}

wxRect FlatROI()
{
    return wxRect(0, 0, 40, 40);
}

EdgeDocument::EdgeDocument()
{
    doc = OpenTestDocument(SaveTestImage(testsupport::MakeSlantedEdge(EdgeImageSpec()), folder, "edge.png"));
    // A constructor cannot use ASSERT, so a failure is recorded and doc is left null.
    EXPECT_TRUE(doc) << "the edge image does not open";
}

const std::vector<ROIData>& EdgeRecords()
{
    // Built on first use and kept for the rest of the run.
    static const std::vector<ROIData> records = [] {
        const wxImage image = ToWxImage(testsupport::MakeSlantedEdge(EdgeImageSpec()));
        std::vector<ROIData> out;
        for (int k = 0; k < 4; ++k)
            out.push_back(MakeROIData(image, 0.0, EdgeROI(k), nullptr));
        return out;
    }();
    return records;
}

// Opening an image as a document, the current-ROI rules, navigation and the ROI sub-image.
#include "document/image_document.h"

#include "document/exif_data.h"
#include "exif_fixture.h"
#include "support/document/edge_document.h"
#include "support/scoped_value.h"

#include "engine/color_convert.h"
#include "settings/calculations_settings_values.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace
{

// The JPEG with the EXIF block put directly after its start of image.
std::string WithExif(const std::string& jpeg, ExifBlock block)
{
    block.jfif = JfifSegment::None;
    const std::string fixture = block.Jpeg(); // start of image, APP1, then 8 bytes of a stub image
    const std::string app1 = fixture.substr(2, fixture.size() - 2 - 8);
    return jpeg.substr(0, 2) + app1 + jpeg.substr(2);
}

// A document whose list holds the first n edge records, made current in turn.
void Fill(CImageDocument& doc, int n)
{
    for (int k = 0; k < n; ++k)
        doc.AddROI(EdgeRecords()[k]);
}

} // namespace

TEST(ImageDocument, OpensAnImageWithoutExifAsItsOwnSize)
{
    const EdgeDocument edge;
    CImageDocument& doc = *edge.doc;
    EXPECT_EQ(doc.m_file_name, "edge.png");
    EXPECT_EQ(doc.GetImage()->GetWidth(), 200);
    EXPECT_EQ(doc.GetImage()->GetHeight(), 240);
    ASSERT_TRUE(doc.mp_exif);
    EXPECT_EQ(doc.mp_exif->m_pixel_x, 200u);
    EXPECT_EQ(doc.mp_exif->m_pixel_y, 240u);
    EXPECT_FALSE(doc.mp_exif->m_make);
    EXPECT_EQ(doc.GetCurrentROIIndex(), -1);
    EXPECT_EQ(doc.GetROINumber(), 0);
    EXPECT_EQ(doc.GetDisplayName(), "edge.png");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_LT(doc.GetProgress(), 0.0); // no video
    EXPECT_FALSE(doc.NextFrame());
    EXPECT_FALSE(doc.PrevFrame());
    EXPECT_FALSE(doc.SetProgress(0.5, true));
    EXPECT_NE(doc.GetCommandProcessor(), nullptr);
}

TEST(ImageDocument, KeepsTheExifDataOfAJpegFile)
{
    const ScratchFolder folder;
    const std::string jpeg = ReadBytes(SaveTestImage(MakeSlantedEdge(EdgeImageSpec()), folder, "plain.jpg").utf8_string());
    const std::string path = folder.Path("camera.jpg");
    WriteBytes(path, WithExif(jpeg, CameraBlock(false)));

    const std::unique_ptr<CImageDocument> doc = OpenTestDocument(wxString::FromUTF8(path));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->GetImage()->GetWidth(), 200);
    ASSERT_TRUE(doc->mp_exif);
    EXPECT_EQ(doc->mp_exif->m_make, wxString("Canon"));
    // The file's own pixel dimensions stay, even where they differ from the image.
    EXPECT_EQ(doc->mp_exif->m_pixel_x, 6000u);
    EXPECT_EQ(doc->mp_exif->m_pixel_y, 4000u);

    // 6000 pixels at 4000 pixels per inch: 6000 / 4000 x 25.4 = 38.1 mm.
    const ScopedValue<bool> use_exif(CCalculationsSettingsValues::mUseEXIFData, true);
    EXPECT_NEAR(doc->GetSensorWidth(), 38.1, 1e-4);
    const ScopedValue<bool> no_exif(CCalculationsSettingsValues::mUseEXIFData, false);
    EXPECT_EQ(doc->GetSensorWidth(), CCalculationsSettingsValues::mSensorWidth);
}

TEST(ImageDocument, AFileThatDoesNotLoadDoesNotOpen)
{
    const ScratchFolder folder;
    const wxString gif = wxString::FromUTF8(folder.Path("a.gif"));
    ASSERT_TRUE(ToWxImage(MakeSlantedEdge(EdgeImageSpec())).SaveFile(gif, wxBITMAP_TYPE_PNG));
    EXPECT_FALSE(OpenTestDocument(gif));
    EXPECT_FALSE(OpenTestDocument(wxString::FromUTF8(folder.Path("missing.png"))));
}

TEST(ImageDocument, TheCurrentIndexStaysInsideTheList)
{
    const EdgeDocument edge;
    CImageDocument& doc = *edge.doc;
    EXPECT_EQ(doc.GetCurrentROIRect(), wxRect());
    EXPECT_EQ(doc.GetCurrentROIIndex(), -1);

    doc.AddROI(EdgeRecords()[0]);
    EXPECT_EQ(doc.GetCurrentROIIndex(), 0);
    doc.AddROI(EdgeRecords()[1]);
    doc.AddROI(EdgeRecords()[2]);
    EXPECT_EQ(doc.GetCurrentROIIndex(), 2);

    // Deleting the last ROI while it is current makes the new last one current.
    EXPECT_TRUE(doc.EraseROIAt(2));
    EXPECT_EQ(doc.GetCurrentROIIndex(), 1);
    EXPECT_EQ(doc.GetCurrentROIRect(), EdgeROI(1));

    // Deleting one before the current ROI keeps the index, which now names the next ROI.
    doc.AddROI(EdgeRecords()[2]);
    doc.SetCurrentROI(1);
    EXPECT_FALSE(doc.EraseROIAt(0));
    EXPECT_EQ(doc.GetCurrentROIIndex(), 1);
    EXPECT_EQ(doc.GetCurrentROIRect(), EdgeROI(2));

    // An index outside the list, -1 included, makes the last ROI current.
    doc.SetCurrentROI(0);
    doc.SetCurrentROI(-1);
    EXPECT_EQ(&doc.GetCurrentROI(), &doc.GetROIArray()[1]);
    doc.SetCurrentROI(0);
    doc.SetCurrentROI(5);
    EXPECT_EQ(doc.GetCurrentROIIndex(), 1);

    // An emptied list shows no current ROI; the index comes back with a list of ROIs.
    doc.EraseAllROIs();
    EXPECT_EQ(doc.GetCurrentROIIndex(), -1);
    EXPECT_EQ(doc.GetCurrentROIRect(), wxRect());
    doc.SetROIArray({EdgeRecords()[0], EdgeRecords()[1], EdgeRecords()[3]});
    EXPECT_EQ(doc.GetCurrentROIIndex(), 1);
}

TEST(ImageDocument, NavigateNextStepsRoundTheList)
{
    const EdgeDocument edge;
    CImageDocument& doc = *edge.doc;
    doc.NavigateNext();
    EXPECT_EQ(doc.GetCurrentROIIndex(), -1);
    Fill(doc, 3);
    for (int expected : {0, 1, 2, 0})
    {
        doc.NavigateNext();
        EXPECT_EQ(doc.GetCurrentROIIndex(), expected);
        EXPECT_EQ(doc.GetEdgeRect(), EdgeROI(expected));
    }
}

TEST(ImageDocument, CurrentROIIsTheMeanInMeanModeOnlyWhenThereAreROIs)
{
    const EdgeDocument edge;
    CImageDocument& doc = *edge.doc;
    const ScopedValue<bool> mean_mode(CImageDocument::m_use_mean_data, true);
    EXPECT_FALSE(doc.GetCurrentROI().mp_chromatic);
    EXPECT_EQ(doc.GetCurrentROI().m_rect, wxRect());
    EXPECT_FALSE(doc.GetCurrentCurves());

    Fill(doc, 2);
    EXPECT_EQ(&doc.GetCurrentROI(), &doc.GetMeanROI());
    EXPECT_EQ(doc.GetCurrentROI().m_rect, wxRect());
    EXPECT_EQ(doc.GetCurrentCurves(), doc.GetMeanROI().mp_chromatic);

    const ScopedValue<bool> roi_mode(CImageDocument::m_use_mean_data, false);
    EXPECT_EQ(doc.GetCurrentCurves(), EdgeRecords()[1].mp_chromatic);
}

TEST(ImageDocument, TheSubImageMustLieWhollyInsideTheImage)
{
    const EdgeDocument edge;
    CImageDocument& doc = *edge.doc;
    ASSERT_TRUE(doc.SetEdgeImage(wxRect(150, 200, 50, 40))); // right column 199, bottom row 239: the last ones
    EXPECT_EQ(doc.GetROIImage().GetWidth(), 50);
    EXPECT_EQ(doc.GetROIImage().GetHeight(), 40);
    // Pixel (0, 0) of the sub-image is pixel (150, 200) of the image.
    EXPECT_EQ(doc.GetROIImage().GetRed(0, 0), doc.GetImage()->GetRed(150, 200));

    const wxRect refused[] = {
        wxRect(151, 200, 50, 40), wxRect(150, 201, 50, 40), wxRect(-1, 0, 10, 10),   wxRect(0, -1, 10, 10),
        wxRect(0, 0, 0, 10),      wxRect(0, 0, 10, 0),      wxRect(0, 0, -5, 10),    wxRect(INT32_MAX, 0, 10, 10),
        wxRect(0, INT32_MAX, 10, 10), wxRect(10, 10, INT32_MAX, 10),
    };
    for (const wxRect& r : refused)
    {
        EXPECT_FALSE(doc.SetEdgeImage(r)) << r.x << " " << r.y << " " << r.width << " " << r.height;
        EXPECT_EQ(doc.GetEdgeRect(), wxRect(150, 200, 50, 40));
        EXPECT_EQ(doc.GetROIImage().GetWidth(), 50);
    }
}

TEST(ImageDocument, TheDisplayNameCountsTheROIs)
{
    const EdgeDocument edge;
    Fill(*edge.doc, 3);
    EXPECT_EQ(edge.doc->GetDisplayName(), "edge.png [3 ROI]");
}

TEST(ImageDocument, MeasuresTheSameEdgeFromPngTiffAndJpegFiles)
{
    const ScratchFolder folder;
    const RGBImage image = MakeSlantedEdge(EdgeImageSpec());
    double png_mtf50 = 0.0;
    for (const char* name : {"edge.png", "edge.tif", "edge.jpg"})
    {
        const std::unique_ptr<CImageDocument> doc = OpenTestDocument(SaveTestImage(image, folder, name));
        ASSERT_TRUE(doc) << name;
        ASSERT_TRUE(doc->SubmitAdd(EdgeROI(1))) << name;
        const double mtf50 = doc->GetCurrentCurves()->GetMTFFrequency(0.5, &g_icolor_y);
        if (png_mtf50 == 0.0)
            png_mtf50 = mtf50;
        // Lossless files give the same pixels; the JPEG's compression moves MTF50 a little.
        EXPECT_NEAR(mtf50, png_mtf50, std::string(name) == "edge.jpg" ? 0.05 * png_mtf50 : 1e-12) << name;
    }
}

TEST(ImageDocument, TheDocumentTemplatesCanCreateItByClassName)
{
    const std::unique_ptr<wxObject> object(wxCreateDynamicObject("CImageDocument"));
    ASSERT_TRUE(object);
    EXPECT_TRUE(wxDynamicCast(object.get(), CImageDocument));
    EXPECT_STREQ(CLASSINFO(CImageDocument)->GetBaseClassName1(), L"wxDocument");
}

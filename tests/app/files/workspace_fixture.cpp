/*
 * Implements the WorkspaceTest fixture and the helpers shared by the workspace and open-file
 * tests. The constructor registers the document templates on the manager, and both the constructor
 * and destructor clear g_workspace_path, so a workspace loaded or saved in one test is never seen
 * by the next. Images and workspace files are written into the scratch folder m_folder. OpenImages
 * summarizes every open document as its path and ROI rectangles, so tests can compare whole
 * states. Roi, Image and Paths build workspace XML and path arrays.
 */
#include "workspace_fixture.h"

#include "document/image_document.h"
#include "document_templates.h"
#include "support/document/edge_document.h"

#include <gtest/gtest.h>

// Lets gtest print an OpenImage when an expectation fails; each rectangle is shown as x, y, width
// and height.
std::ostream& operator<<(std::ostream& out, const OpenImage& image)
{
    out << image.path << " {";
    for (const wxRect& r : image.rects)
        out << " (" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
    return out << " }";
}

std::string Utf8(const wxString& path)
{
    return path.utf8_string();
}

WorkspaceTest::WorkspaceTest()
{
    AddDocumentTemplates(m_manager);
    g_workspace_path.clear();
}

WorkspaceTest::~WorkspaceTest()
{
    g_workspace_path.clear();
}

wxString WorkspaceTest::Path(const std::string& name) const
{
    return wxString::FromUTF8(m_folder.Path(name));
}

wxString WorkspaceTest::EdgeImage(const std::string& name) const
{
    // The edge image is built once and reused for every call, then saved under each given name.
    static const testsupport::RGBImage image = testsupport::MakeSlantedEdge(EdgeImageSpec());
    return SaveTestImage(image, m_folder, name);
}

CImageDocument* WorkspaceTest::Open(const wxString& path)
{
    // wxDOC_SILENT opens without questions; a failed open, or a document that is not an image
    // document, gives null, and the expectation names the path.
    auto* document = wxDynamicCast(m_manager.CreateDocument(path, wxDOC_SILENT), CImageDocument);
    EXPECT_TRUE(document) << Utf8(path);
    return document;
}

wxString WorkspaceTest::WriteWorkspace(const std::string& name, const std::string& body) const
{
    testsupport::WriteBytes(m_folder.Path(name),
                            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\r\n" + body);
    return Path(name);
}

std::vector<OpenImage> WorkspaceTest::OpenImages()
{
    std::vector<OpenImage> images;
    for (wxDocument* document : m_manager.GetDocumentsVector())
    {
        const auto* image = wxDynamicCast(document, CImageDocument);
        // Every open document is expected to be an image document; any other is reported and left
        // out.
        EXPECT_TRUE(image);
        if (image)
            images.push_back({Utf8(image->GetFilename()), ROIRects(image->GetROIArray())});
    }
    return images;
}

std::string Roi(const wxRect& r)
{
    // Writes the left, top, width and height attributes of the workspace's roi element.
    return "<roi l=\"" + std::to_string(r.x) + "\" t=\"" + std::to_string(r.y) + "\" w=\"" + std::to_string(r.width) +
           "\" h=\"" + std::to_string(r.height) + "\" />";
}

std::string Image(const wxString& path, const std::string& rois)
{
    return "<image path=\"" + Utf8(path) + "\">" + rois + "</image>";
}

wxArrayString Paths(std::initializer_list<wxString> paths)
{
    wxArrayString array;
    for (const wxString& path : paths)
        array.Add(path);
    return array;
}

/*
 * Saves a workspace as XML: a declaration, then one images element holding an image element per
 * open image document, with the path in UTF-8 and a roi element per ROI carrying its l, t, w and
 * h. On success the path becomes the current workspace path; on a ticpp error the user is told and
 * 0 is returned.
 */
#include "app/files/image_doc_manager.h"

#include "document/document_host.h"
#include "document/image_document.h"
#include "tinyxml/ticpp.h"

namespace
{

ticpp::Element ImageElement(const CImageDocument& document)
{
    ticpp::Element image("image");
    image.SetAttribute("path", document.GetFilename().utf8_string());
    // ROIs are written in the document's array order, which is the order LoadWorkspace adds them
    // back in.
    for (const ROIData& roi : document.GetROIArray())
    {
        ticpp::Element element("roi");
        element.SetAttribute("l", roi.m_rect.x);
        element.SetAttribute("t", roi.m_rect.y);
        element.SetAttribute("w", roi.m_rect.width);
        element.SetAttribute("h", roi.m_rect.height);
        image.InsertEndChild(element);
    }
    return image;
}

} // namespace

int CImageDocManager::SaveWorkspace(const wxString& path)
{
    try
    {
        ticpp::Document workspace;
        workspace.InsertEndChild(ticpp::Declaration("1.0", "UTF-8", "yes"));
        ticpp::Element images("images");
        // Documents that are not image documents give a null wxDynamicCast and are left out of the
        // file.
        for (wxDocument* document : GetDocumentsVector())
        {
            if (const CImageDocument* image = wxDynamicCast(document, CImageDocument))
                images.InsertEndChild(ImageElement(*image));
        }
        workspace.InsertEndChild(images);
        // g_workspace_path is set only after this succeeds; a failed save leaves the previous
        // workspace path in place.
        workspace.SaveFile(path);
    }
    catch (const ticpp::Exception&)
    {
        GetDocumentHost().ShowMessage(wxString::Format("Couldn't save %s", path), "Save error", wxOK | wxICON_ERROR);
        return 0;
    }
    g_workspace_path = path;
    return 1;
}

/*
 * Loads the XML workspace written by SaveWorkspace: under the images element, each image element's
 * UTF-8 path is opened as a document and its roi children are added to it, with a progress dialog
 * counting the images. Any ticpp exception, from parsing or from a roi attribute, ends the load
 * with 0; images opened before it stay open.
 */
#include "app/files/image_doc_manager.h"

#include "app/files/pending_rois.h"
#include "document/document_host.h"
#include "document/image_document.h"
#include "tinyxml/ticpp.h"

namespace
{

// Counts the direct child elements of parent with the given value; LoadWorkspace uses it as the
// progress dialog's range.
int CountElements(const ticpp::Node& parent, const std::string& value)
{
    int count = 0;
    for (ticpp::ElementIterator it(parent, value); it != ticpp::ElementIterator(); ++it)
        ++count;
    return count;
}

// Submits every roi of the image element, measured together; a rectangle that does not
// measure is dropped. Throws when an attribute does not begin with an integer, once the
// rectangles before it are added.
void AddROIs(ticpp::Element& image, CImageDocument& document)
{
    // The collector lives for the whole loop, so all rois of this image are submitted together
    // when the function returns or unwinds.
    PendingROIs rois;
    for (ticpp::ElementIterator roi(image, "roi"); roi != ticpp::ElementIterator(); ++roi)
    {
        wxRect rect;
        // An absent attribute leaves 0; an element with no attributes at all queues an empty
        // rectangle at the origin.
        roi->GetAttributeOrDefault("l", &rect.x, 0);
        roi->GetAttributeOrDefault("t", &rect.y, 0);
        roi->GetAttributeOrDefault("w", &rect.width, 0);
        roi->GetAttributeOrDefault("h", &rect.height, 0);
        rois.Add(document, rect);
    }
}

} // namespace

int CImageDocManager::LoadWorkspace(const wxString& path)
{
    try
    {
        ticpp::Document workspace;
        workspace.LoadFile(path);
        const ticpp::Element images = *workspace.FirstChildElement("images");

        CProgressDialogScope progress("Opening workspace", "Opening workspace", CountElements(images, "image"));
        int opened = 0;
        for (ticpp::ElementIterator image(images, "image"); image != ticpp::ElementIterator(); ++image)
        {
            const std::string utf8_path = image->GetAttribute("path");
            // An image element without a path is skipped before the progress update, so it does
            // not advance the count.
            if (utf8_path.empty())
                continue;
            const wxString image_path = wxString::FromUTF8(utf8_path);
            CImageDocument* document = OpenImageDocument(image_path);
            // When the progress update returns false the load ends with 0 before this image's rois
            // are added; the images handled before it keep theirs.
            if (!progress.Update(opened++, image_path))
                return 0;
            // A missing image is left to ContinueWithoutImage: going on skips its rois, declining
            // ends the load with 0.
            if (document)
                AddROIs(*image, *document);
            else if (!ContinueWithoutImage(image_path))
                return 0;
        }
    }
    catch (const ticpp::Exception&)
    {
        // Covers exceptions thrown from AddROIs too, so a bad attribute stops the whole load, not
        // only its image.
        return 0;
    }
    return 1;
}

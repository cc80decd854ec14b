/*
 * Reads an older binary workspace record by record: each ROI record names an image, which is
 * opened, and gives two corners, whose rectangle is queued for that image; the end tag finishes
 * the load. The queue is a PendingROIs object, so on every return, failures included, the
 * rectangles read so far are still added to their images.
 */
#include "app/files/image_doc_manager.h"

#include "app/files/old_workspace_file.h"
#include "app/files/pending_rois.h"
#include "document/image_document.h"

// Returns -1 when the file cannot be opened; 0 for a bad header, an unknown tag, a short read or a
// missing image the user does not go on without; 1 at the end tag, which also makes path the
// current workspace path.
int CImageDocManager::LoadOldWorkspace(const wxString& path)
{
    OldWorkspaceFile file;
    if (!file.Open(path))
        return -1;
    // Declared before the first read that can fail, so that its destructor submits whatever was
    // queued on each of the returns below.
    PendingROIs rois;
    uint8_t tag = 0;
    if (!file.ReadHeader(&tag))
        return 0;
    for (;;)
    {
        if (tag == kOldWorkspaceEndTag)
        {
            g_workspace_path = path;
            return 1;
        }
        std::string stored_path;
        if (tag != kOldWorkspaceROITag || !file.ReadPath(&stored_path))
            return 0;
        const wxString image_path = OldWorkspacePathText(stored_path);
        CImageDocument* document = OpenImageDocument(image_path);
        if (!document && !ContinueWithoutImage(image_path))
            return 0;
        double corners[4];
        if (!file.ReadCorners(corners))
            return 0;
        // The corners are read even when the image did not open, so that the file position reaches
        // the record's reserved fields and next tag; the rectangle is then dropped, as is one
        // whose corners give no rectangle.
        if (const std::optional<wxRect> rect = OldWorkspaceRect(corners); rect && document)
            rois.Add(*document, *rect);
        if (!file.ReadNextTag(&tag))
            return 0;
    }
}

#include "app/files/image_doc_manager.h"

#include "app/files/old_workspace_file.h"
#include "document/image_document.h"

#include <utility>
#include <vector>

namespace
{

// The ROIs of the records read so far, by image in the order the images came. When the
// reading ends, also by a failure (what was read before it stays), each image's are measured
// together and added in one batch.
class PendingROIs
{
public:
    PendingROIs() = default;
    PendingROIs(const PendingROIs&) = delete;
    PendingROIs& operator=(const PendingROIs&) = delete;
    ~PendingROIs()
    {
        for (const auto& [document, rects] : m_images)
            document->TrySubmitAddAll(rects);
    }

    void Add(CImageDocument& document, const wxRect& rect)
    {
        auto image = m_images.begin();
        while (image != m_images.end() && image->first != &document)
            ++image;
        if (image == m_images.end())
            image = m_images.insert(image, {&document, {}});
        image->second.push_back(rect);
    }

private:
    std::vector<std::pair<CImageDocument*, std::vector<wxRect>>> m_images;
};

} // namespace

int CImageDocManager::LoadOldWorkspace(const wxString& path)
{
    OldWorkspaceFile file;
    if (!file.Open(path))
        return -1;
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
        if (const std::optional<wxRect> rect = OldWorkspaceRect(corners); rect && document)
            rois.Add(*document, *rect);
        if (!file.ReadNextTag(&tag))
            return 0;
    }
}

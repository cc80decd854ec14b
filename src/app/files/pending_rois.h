#pragma once

#include <wx/gdicmn.h>

#include <utility>
#include <vector>

class CImageDocument;

// The ROIs a workspace reader has read so far, by image in the order the images came. When
// the reading ends, also by a failure (what was read before it stays), each image's are
// measured together and added in one batch (CImageDocument::TrySubmitAddAll, which never
// throws).
class PendingROIs
{
public:
    PendingROIs() = default;
    PendingROIs(const PendingROIs&) = delete;
    PendingROIs& operator=(const PendingROIs&) = delete;
    ~PendingROIs();

    void Add(CImageDocument& document, const wxRect& rect);

private:
    std::vector<std::pair<CImageDocument*, std::vector<wxRect>>> m_images;
};

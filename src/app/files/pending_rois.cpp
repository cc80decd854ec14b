/*
 * Groups rectangles by document in the order the documents first appear, and hands each document
 * its whole list in one call when the collector is destroyed.
 */
#include "app/files/pending_rois.h"

#include "document/image_document.h"

PendingROIs::~PendingROIs()
{
    for (const auto& [document, rects] : m_images)
        document->TrySubmitAddAll(rects);
}

void PendingROIs::Add(CImageDocument& document, const wxRect& rect)
{
    // Linear search by document address; a document not yet listed is inserted at end(), which
    // keeps the first-seen order.
    auto image = m_images.begin();
    while (image != m_images.end() && image->first != &document)
        ++image;
    if (image == m_images.end())
        image = m_images.insert(image, {&document, {}});
    image->second.push_back(rect);
}

#pragma once

#include "document/image_document.h"

// Changes of a document's ROI list made during the life of the object (a workspace read, a
// group of adds) rebuild the mean ROI and the field curves once and update the views once,
// when it ends; each change is still its own command, undone on its own.
class CROIBatch
{
public:
    explicit CROIBatch(CImageDocument& doc) : m_doc(doc) { m_doc.BeginROIBatch(); }
    ~CROIBatch() { m_doc.EndROIBatch(); }
    CROIBatch(const CROIBatch&) = delete;
    CROIBatch& operator=(const CROIBatch&) = delete;

private:
    CImageDocument& m_doc;
};

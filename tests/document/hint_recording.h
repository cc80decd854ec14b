#pragma once

#include "document/document_change.h"

#include <vector>

// A document of class Document that keeps the flags of every hint it gives its views.
template <class Document>
class HintRecording : public Document
{
public:
    static constexpr unsigned kNoChange = ~0u; // a hint that is no CDocumentChange

    void UpdateAllViews(wxView* sender, wxObject* hint) override
    {
        const auto* change = dynamic_cast<const CDocumentChange*>(hint);
        hints.push_back(change ? change->GetWhat() : kNoChange);
        Document::UpdateAllViews(sender, hint);
    }

    std::vector<unsigned> hints;
};

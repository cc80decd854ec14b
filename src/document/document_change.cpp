/*
 * A failed cast means a hint of another type or null, which counts as touching everything.
 */
#include "document/document_change.h"

bool ChangeTouches(const wxObject* hint, unsigned what)
{
    const auto* change = dynamic_cast<const CDocumentChange*>(hint);
    return !change || (change->GetWhat() & what) != 0;
}

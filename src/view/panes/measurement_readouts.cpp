/*
 * Chooses the text of one measurement read-out. Every read-out formats the document's current
 * curves; the CA read-out also takes the current ROI's edge data.
 */
#include "view/panes/measurement_readouts.h"

#include "document/image_document.h"

wxString ReadoutText(const CImageDocument& doc, Readout readout)
{
    const std::shared_ptr<const CChromaticData> curves = doc.GetCurrentCurves();
    switch (readout)
    {
    case Readout::CA:
    {
        // The edge is the current ROI's own, also in mean mode.
        const int index = doc.GetCurrentROIIndex();
        // A negative index is never used to read the ROI array; in that case the CA text gets a
        // null edge.
        const std::shared_ptr<const EdgeGlobalData> edge = index < 0 ? nullptr : doc.GetROIArray()[index].mp_edge;
        return doc.GetCAText(curves, edge);
    }
    case Readout::MTF50:
        return doc.GetMTFText(curves);
    case Readout::MTF50P:
        return doc.GetMTFPText(curves);
    case Readout::Rise1090:
        return doc.GetRiseText(curves);
    case Readout::MTFLevel:
        return doc.GetMTFLevelText(curves);
    case Readout::UserRise:
        return doc.GetUserRiseText(curves);
    case Readout::MTFAtFreq:
        return doc.GetMTFAtFreqText(curves);
    }
    // A value outside the listed read-outs gives an empty text.
    return wxString();
}

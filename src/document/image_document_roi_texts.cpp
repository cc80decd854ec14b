/*
 * Builds the text read-outs for the current ROI's edge record: its position letters and distance
 * from the centre, then its angle, exposure, cut and SD. Both return an empty string when there is
 * no ROI or when mean mode is on.
 */
#include "document/image_document.h"

#include "platform/c_format.h"

wxString CImageDocument::GetROIPositionText() const
{
    if (m_ROI_array.empty() || m_use_mean_data)
        return wxString();
    const EdgeGlobalData& edge = *GetCurrentROI().mp_edge;
    char letters[3];
    GetROIPositionLetters(edge.m_pos_x, edge.m_pos_y, letters);
    // The relative distance is a fraction: 0.345 prints as "34.5% from center".
    return wxString::FromUTF8(FormatC("ROI: %s, %.1f%% from center", letters, edge.m_center_dist_rel * 100));
}

wxString CImageDocument::GetEdgeInfoText() const
{
    if (m_ROI_array.empty() || m_use_mean_data)
        return wxString();
    const EdgeGlobalData& edge = *GetCurrentROI().mp_edge;
    // Under- and overexposure and the cut are printed as whole numbers.
    return wxString::FromUTF8(FormatC("%.2f deg, u/o(%d/%d)%%, cut %d%%, SD %.2f pix", edge.m_angle,
                                      static_cast<int>(edge.m_underexposed), static_cast<int>(edge.m_overexposed),
                                      static_cast<int>(edge.m_cut_percent), edge.m_sd));
}

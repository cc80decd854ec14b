/*
 * Shows the current frame of a video player as the document's image. Opening sets a 1 x 1 image
 * and loads the first frame. Each move (next, previous, or a fraction of the length) writes
 * m_player.m_pos and seeks. A successful seek copies the player's RGB frame into a new image and
 * notifies the views. Frame index and count are the position and the duration in units of
 * m_frame_step.
 */
#include "document/video_document.h"

#include "document/document_change.h"

#include <wx/debug.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

wxIMPLEMENT_DYNAMIC_CLASS(CVideoDocument, CImageDocument);

bool CVideoDocument::OnOpenDocument(const wxString& path)
{
    if (m_player.Open(std::string(path.fn_str())) < 0)
        return false;
    m_file_name = wxFileName(path).GetFullName();
    SetImage(std::make_unique<wxImage>(1, 1));
    if (!UpdateFrame())
        return false;
    NotifyChange(CDocumentChange::Everything);
    return true;
}

bool CVideoDocument::UpdateFrame()
{
    const VideoFrame& frame = m_player.GetCurrentImage();
    // The buffer must hold exactly width x height x 3 bytes, the layout of a wxImage without
    // alpha, before it is copied.
    const bool bits = frame.width > 0 && frame.height > 0 &&
                      frame.rgb.size() == static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height) * 3;
    if (!bits)
    {
        wxFAIL_COND_MSG_AT(bits, "the player has no current frame", __FILE__, __LINE__, "CVideoDocument::UpdateFrame");
        return false;
    }

    auto image = std::make_unique<wxImage>(frame.width, frame.height, false);
    std::memcpy(image->GetData(), frame.rgb.data(), frame.rgb.size());
    SetImage(std::move(image)); // the current ROI's sub-image is cut from the new frame
    NotifyChange(CDocumentChange::Image);
    return true;
}

bool CVideoDocument::NextFrame()
{
    // The position is clamped to the duration here and to 0 in PrevFrame, so stepping past either
    // end stays at that end.
    m_player.m_pos = std::min(m_player.m_pos + m_player.m_frame_step, m_player.m_duration);
    return SeekToPosition(false);
}

bool CVideoDocument::PrevFrame()
{
    m_player.m_pos = std::max(m_player.m_pos - m_player.m_frame_step, int64_t{0});
    return SeekToPosition(false);
}

bool CVideoDocument::SetProgress(double fraction, bool exact)
{
    wxLogDebug("CVideoDocument::SetProgress SetProgress %f\n", fraction);
    // Written so that a NaN (a position bar of no width) goes to the start.
    fraction = fraction > 0.0 ? std::min(fraction, 1.0) : 0.0;
    // Rounds to the nearest unit: a duration of 1000 at fraction 0.4996 gives 499.6 + 0.5,
    // truncated to 500.
    m_player.m_pos = static_cast<int64_t>(std::trunc(static_cast<double>(m_player.m_duration) * fraction + 0.5));
    return SeekToPosition(exact);
}

bool CVideoDocument::SeekToPosition(bool exact)
{
    if (m_player.Seek(m_player.m_pos, exact) < 0)
        return false;
    return UpdateFrame();
}

double CVideoDocument::GetProgress() const
{
    const int32_t count = GetFrameCount();
    return count > 0 ? static_cast<double>(GetFrameIndex()) / count : 0.0;
}

wxString CVideoDocument::GetDisplayName() const
{
    return m_file_name + wxString::Format(" [%d of %d]", GetFrameIndex(), GetFrameCount());
}

int32_t CVideoDocument::GetFrameCount() const
{
    // Truncates, so a duration of 1001 with a step of 10 counts 100 frames.
    return static_cast<int32_t>(m_player.m_duration / m_player.m_frame_step);
}

int32_t CVideoDocument::GetFrameIndex() const
{
    return static_cast<int32_t>(m_player.m_pos / m_player.m_frame_step);
}

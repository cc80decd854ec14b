#pragma once

#include <wx/image.h>

// A picture rescaled for a pane, kept until the picture or the size changes: repaints reuse
// it instead of rescaling a large image again. The picture is recognised by its pixel data
// (the toolkit shares them between copies), which the cache holds on to, so that a new
// picture can never pass for the old one.
class CScaledImageCache
{
public:
    // source scaled to size (both sides above zero) with the toolkit's high-quality rescaling;
    // rescaled only when source or size differ from the last call.
    const wxImage& Get(const wxImage& source, const wxSize& size);
    // Whether the cache holds a rescaled copy of source (of any size).
    bool IsOf(const wxImage& source) const;
    // Drops the rescaled copy and lets go of the picture.
    void Clear();
    // The last rescaled picture; invalid when there is none.
    const wxImage& GetScaled() const { return m_scaled; }

private:
    wxImage m_source;
    wxImage m_scaled;
};

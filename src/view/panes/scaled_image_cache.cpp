/*
 * Keeps one high-quality rescaled copy of a picture and rescales only when the picture's pixel
 * data or the requested size changes.
 */
#include "view/panes/scaled_image_cache.h"

#include <wx/debug.h>

const wxImage& CScaledImageCache::Get(const wxImage& source, const wxSize& size)
{
    wxASSERT(size.x > 0 && size.y > 0);
    if (!IsOf(source) || m_scaled.GetSize() != size)
    {
        m_source = source;
        m_scaled = source.Scale(size.x, size.y, wxIMAGE_QUALITY_HIGH);
    }
    return m_scaled;
}

bool CScaledImageCache::IsOf(const wxImage& source) const
{
    // The IsOk test keeps an empty cache from matching any source.
    return m_scaled.IsOk() && m_source.IsSameAs(source);
}

void CScaledImageCache::Clear()
{
    // Replacing m_source releases the cache's hold on the old picture's pixel data.
    m_source = wxImage();
    m_scaled = wxImage();
}

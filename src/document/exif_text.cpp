/*
 * Reads EXIF text as UTF-8, retrying as Latin-1 only when non-empty bytes yield nothing.
 */
#include "document/exif_text.h"

#include <algorithm>

wxString ExifText(const char* bytes, size_t size)
{
    const size_t length = static_cast<size_t>(std::find(bytes, bytes + size, '\0') - bytes);
    const wxString text = wxString::FromUTF8(bytes, length);
    // Invalid UTF-8 converts to nothing at all.
    if (length == 0 || !text.empty())
        return text;
    // Latin-1 maps each byte to a character.
    return wxString(bytes, wxConvISO8859_1, length);
}

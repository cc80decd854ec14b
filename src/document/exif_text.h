#pragma once

#include <wx/string.h>

#include <cstddef>

// A text field of an EXIF block: its bytes up to the first zero byte (or all size of
// them), read as UTF-8 when they are valid UTF-8 and as Latin-1 otherwise.
wxString ExifText(const char* bytes, size_t size);

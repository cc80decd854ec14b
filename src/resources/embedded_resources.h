#pragma once

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/string.h>

// Puts every embedded file into the toolkit's memory file system and loads the XML resources
// (the side panels) into the toolkit's global XML resource object. The toolkit's XML resource
// handlers are registered by the caller. Runs once; later calls do nothing.
void RegisterEmbeddedResources();

// The "memory:" address of an embedded file, given by its bare name ("cursor_hand.bmp").
wxString ResourceUrl(const wxString& file_name);

// An embedded picture read by its bare name; an invalid image when there is none of that
// name or it cannot be decoded.
wxImage LoadResourceImage(const wxString& file_name);

// A menu or toolbar picture: the embedded picture with its background colour (192, 192, 192)
// transparent, as a bitmap of the screen's depth; an invalid bitmap when there is none.
wxBitmap LoadResourceBitmap(const wxString& file_name);

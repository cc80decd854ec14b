#pragma once

#include <wx/string.h>

#include <string>

// Text as XML character data in UTF-8: & < > " become entities; TAB, LF and CR become
// character references, so that a name cannot break the file's CR LF lines; a character
// that XML 1.0 cannot hold at all (other C0 controls, lone surrogates, U+FFFE, U+FFFF)
// becomes U+FFFD.
std::string XmlText(const wxString& text);

// The same for a page declared iso-8859-1: ASCII only, every other character as &#N;.
std::string AsciiXmlText(const wxString& text);

// Narrow text as it is stored: UTF-8 when it is valid UTF-8, else Latin-1, so that no
// byte is dropped.
wxString TextOfNarrow(const std::string& narrow);

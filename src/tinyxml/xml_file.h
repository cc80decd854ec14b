#pragma once

#include <tinyxml.h>
#include <wx/string.h>

#include <cstdio>
#include <string>

namespace ticpp
{

// A file opened for reading by the UTF-8 form of its path, untranslated. A path
// that cannot be opened, or names no regular file (a folder, a named pipe, a
// device), throws "Couldn't open file" at once.
class XmlFile
{
public:
    explicit XmlFile(const wxString& path);
    ~XmlFile();
    XmlFile(const XmlFile&) = delete;
    XmlFile& operator=(const XmlFile&) = delete;

    FILE* Get() const { return mp_file; }

private:
    FILE* mp_file;
};

// The text TinyXML parses from the file: its bytes up to the first NUL, with CR LF and a
// lone CR made LF, as TinyXML's own file reading gives them, then eight NUL bytes, so that
// TinyXML, which steps up to a few bytes past the end of an unfinished value or character,
// reads only NULs there. False when the file cannot be read.
bool ReadXmlText(FILE* file, std::string* text);

// Writes the text as the whole new content of the file (see FileReplacement): the
// previous file stays as it was unless everything was written. A file that cannot
// be created throws "Couldn't open file"; false when writing or closing failed.
bool ReplaceFileWith(const wxString& path, const std::string& text);

// The document as TinyXML prints it into a file (with the UTF-8 signature when
// the document asks for one), each line feed made a CR LF as text mode would.
bool PrintWithCrLf(const TiXmlDocument& document, std::string* text);

}  // namespace ticpp

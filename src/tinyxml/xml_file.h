#pragma once

#include <tinyxml.h>
#include <wx/string.h>

#include <cstdio>
#include <string>

namespace ticpp
{

// A file opened by the UTF-8 form of its path, always untranslated: the layer
// writes the CR LF line ends itself. A path that cannot be opened, or names a
// folder, throws "Couldn't open file".
class XmlFile
{
public:
    enum class Mode
    {
        Read,
        Write
    };

    XmlFile(const wxString& path, Mode mode);
    ~XmlFile();
    XmlFile(const XmlFile&) = delete;
    XmlFile& operator=(const XmlFile&) = delete;

    FILE* Get() const { return mp_file; }
    // Writes all of the text and closes the file; false when a write, the final
    // flush or the close failed.
    bool WriteAndClose(const std::string& text);

private:
    FILE* mp_file;
};

// The document as TinyXML prints it into a file (with the UTF-8 signature when
// the document asks for one), each line feed made a CR LF as text mode would.
bool PrintWithCrLf(const TiXmlDocument& document, std::string* text);

}  // namespace ticpp

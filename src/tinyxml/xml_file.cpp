/*
 * Carries the XML layer's file work. XmlFile opens and closes the input, ReadXmlText turns its
 * bytes into the text TinyXML parses, PrintWithCrLf renders a document in memory, and
 * ReplaceFileWith writes that text over the file.
 */
#include "tinyxml/xml_file.h"

#include "platform/file_replacement.h"
#include "platform/regular_file.h"
#include "tinyxml/ticpp.h"

#include <algorithm>
#include <cstdlib>

namespace ticpp
{

XmlFile::XmlFile(const wxString& path) : mp_file(OpenRegularFileForReading(path.fn_str()))
{
    if (!mp_file)
        throw Exception("Couldn't open file");
}

XmlFile::~XmlFile()
{
    if (mp_file)
        std::fclose(mp_file);
}

bool ReadXmlText(FILE* file, std::string* text)
{
    text->clear();
    char buffer[65536];
    size_t read = 0;
    bool cr = false; // the byte before was a CR, already written as LF
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    {
        // Bytes from the first NUL on are dropped, and reading stops there.
        const size_t end = std::find(buffer, buffer + read, '\0') - buffer;
        for (size_t i = 0; i < end; ++i)
        {
            // CR LF gives one LF: the CR is written as LF and the LF after it is skipped. The flag
            // carries across reads, so a pair split between two buffers still gives one LF.
            if (!(cr && buffer[i] == '\n'))
                text->push_back(buffer[i] == '\r' ? '\n' : buffer[i]);
            cr = buffer[i] == '\r';
        }
        if (end < read)
            break;
    }
    if (std::ferror(file))
        return false;
    text->append(8, '\0');
    return true;
}

bool ReplaceFileWith(const wxString& path, const std::string& text)
{
    const FileWriteResult result = ReplaceFileContent(path, text);
    if (result == FileWriteResult::NotOpened)
        throw Exception("Couldn't open file");
    return result == FileWriteResult::Written;
}

bool PrintWithCrLf(const TiXmlDocument& document, std::string* text)
{
    char* buffer = nullptr;
    size_t size = 0;
    FILE* memory = open_memstream(&buffer, &size);
    if (!memory)
        return false;
    bool printed = document.SaveFile(memory);
    // Only closing the stream makes buffer and size final, so the text is built after fclose; a
    // failed close fails the print.
    printed = std::fclose(memory) == 0 && printed;
    if (printed)
    {
        text->clear();
        text->reserve(size + size / 16);
        for (size_t i = 0; i < size; ++i)
        {
            if (buffer[i] == '\n')
                text->push_back('\r');
            text->push_back(buffer[i]);
        }
    }
    std::free(buffer);
    return printed;
}

}  // namespace ticpp

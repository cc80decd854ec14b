#include "tinyxml/xml_file.h"

#include "platform/file_replacement.h"
#include "tinyxml/ticpp.h"

#include <sys/stat.h>

#include <cstdlib>

namespace ticpp
{

XmlFile::XmlFile(const wxString& path) : mp_file(std::fopen(path.fn_str(), "rb"))
{
    if (!mp_file)
        throw Exception("Couldn't open file");
    // A folder opens for reading here, unlike on other systems, and its size
    // would have TinyXML allocate without bound.
    struct stat status;
    if (fstat(fileno(mp_file), &status) != 0 || S_ISDIR(status.st_mode))
    {
        std::fclose(mp_file);
        throw Exception("Couldn't open file");
    }
}

XmlFile::~XmlFile()
{
    if (mp_file)
        std::fclose(mp_file);
}

bool ReplaceFileWith(const wxString& path, const std::string& text)
{
    FileReplacement file(path);
    if (!file.Get())
        throw Exception("Couldn't open file");
    bool written = std::fwrite(text.data(), 1, text.size(), file.Get()) == text.size();
    return written && file.Commit();
}

bool PrintWithCrLf(const TiXmlDocument& document, std::string* text)
{
    char* buffer = nullptr;
    size_t size = 0;
    FILE* memory = open_memstream(&buffer, &size);
    if (!memory)
        return false;
    bool printed = document.SaveFile(memory);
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

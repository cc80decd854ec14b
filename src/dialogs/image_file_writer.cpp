/*
 * Encodes a picture in memory with the toolkit's image handler for the path's extension and only
 * then replaces the file's content, so a failed encoding never touches the disk.
 */
#include "dialogs/image_file_writer.h"

#include "platform/file_replacement.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <string>

bool SaveImageFile(const wxImage& image, const wxString& path)
{
    const wxString extension = wxFileName(path).GetExt().Lower();
    // An empty extension is refused before the lookup; "photo.JPG" looks up "jpg".
    const wxImageHandler* handler = extension.empty() ? nullptr : wxImage::FindHandler(extension, wxBITMAP_TYPE_ANY);
    if (!handler)
        return false;
    wxMemoryOutputStream stream;
    {
        // The callers report a failure in their own words.
        wxLogNull quiet;
        if (!image.SaveFile(stream, handler->GetType()))
            return false;
    }
    std::string bytes(static_cast<size_t>(stream.GetLength()), '\0');
    stream.CopyTo(bytes.data(), bytes.size());
    return ReplaceFileContent(path, bytes) == FileWriteResult::Written;
}

/*
 * Puts the embedded files into the toolkit's memory file system under
 * "XRC_resource/korvex_rc$<name>", then reads them back through "memory:" URLs. It adds the memory
 * handler only when no handler already answers, then loads the panels' XRC file from that same
 * file system. ResourceUrl, LoadResourceImage and LoadResourceBitmap find a file only after
 * RegisterEmbeddedResources has run. Every lookup is by the bare file name, which MemoryName
 * prefixes the same way for adding and for reading.
 */
#include "resources/embedded_resources.h"

#include "resources/embedded_files.h"

#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/xrc/xmlres.h>

#include <memory>

namespace
{

// Every embedded file is "<folder>/<module>$<file name>" in the memory file system.
const char kFolder[] = "XRC_resource";
const char kModule[] = "korvex_rc";
const char kPanelsFile[] = "korvex.xrc";

wxString MemoryName(const wxString& file_name)
{
    return wxString(kFolder) + "/" + kModule + "$" + file_name;
}

bool CanOpen(const wxString& url)
{
    wxFileSystem file_system;
    // The unique_ptr deletes the opened file at once; only whether OpenFile found one matters.
    return std::unique_ptr<wxFSFile>(file_system.OpenFile(url)) != nullptr;
}

// The handler may already be installed by whoever else uses the memory file system: probe
// with a file of our own before adding a second one.
void InstallMemoryFileSystem()
{
    const wxString probe = wxString(kFolder) + "/dummy_file";
    // The probe file is added before the test and removed right after, so it never stays in the
    // memory file system.
    wxMemoryFSHandler::AddFile(probe, wxString("dummy one"));
    const bool installed = CanOpen("memory:" + probe);
    wxMemoryFSHandler::RemoveFile(probe);
    if (!installed)
        wxFileSystem::AddHandler(new wxMemoryFSHandler);
}

} // namespace

void RegisterEmbeddedResources()
{
    // The flag is set before any work, so every later call returns at once.
    static bool registered = false;
    if (registered)
        return;
    registered = true;

    InstallMemoryFileSystem();
    for (std::size_t i = 0; i < kEmbeddedFileCount; ++i)
    {
        const EmbeddedFile& file = kEmbeddedFiles[i];
        wxMemoryFSHandler::AddFileWithMimeType(MemoryName(file.name), file.data, file.size, file.mime_type);
    }
    wxXmlResource::Get()->Load(ResourceUrl(kPanelsFile));
}

wxString ResourceUrl(const wxString& file_name)
{
    return "memory:" + MemoryName(file_name);
}

wxImage LoadResourceImage(const wxString& file_name)
{
    wxFileSystem file_system;
    // A seekable stream is asked for so that LoadFile with wxBITMAP_TYPE_ANY can detect the
    // format.
    std::unique_ptr<wxFSFile> file(file_system.OpenFile(ResourceUrl(file_name), wxFS_READ | wxFS_SEEKABLE));
    wxImage image;
    if (file && file->GetStream() != nullptr)
        image.LoadFile(*file->GetStream(), wxBITMAP_TYPE_ANY);
    return image;
}

wxBitmap LoadResourceBitmap(const wxString& file_name)
{
    wxImage image = LoadResourceImage(file_name);
    if (!image.IsOk())
        return wxBitmap();
    // The mask is set on the image before conversion, so the bitmap carries it.
    image.SetMaskColour(192, 192, 192);
    return wxBitmap(image);
}

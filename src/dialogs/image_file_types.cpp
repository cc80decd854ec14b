/*
 * Turns the path a save dialog returned into the path a picture is written to, adding the chosen
 * filter's extension unless the name already has an image extension; kFilterExtensions follows the
 * filter order of kImageFileWildcard.
 */
#include "dialogs/image_file_types.h"

#include <wx/filename.h>

#include <iterator>

const char* const kImageFileWildcard =
    "PNG files (*.png)|*.png;|JPEG files(*.jpg;*.jpeg;*.jpe)|*.jpg;*.jpeg;*.jpe;|BMP files(*.bmp)|*.bmp;|"
    "TIFF files(*.tiff;*.tif)|*.tiff;*.tif;|All files (*.*)|*.*||";

namespace
{

// The first extension of each filter of the wildcard; the last stands for "All files".
const char* const kFilterExtensions[] = {"png", "jpg", "bmp", "tiff", "png"};

bool IsImageExtension(const wxString& extension)
{
    for (const char* known : {"png", "jpg", "jpeg", "jpe", "bmp", "tif", "tiff"})
        if (extension.IsSameAs(known, false))
            return true;
    return false;
}

} // namespace

wxString ImageSavePath(const wxString& chosen, int filter_index)
{
    if (IsImageExtension(wxFileName(chosen).GetExt()))
        return chosen;
    const int last = static_cast<int>(std::size(kFilterExtensions)) - 1;
    // An index outside the table, such as -1, uses the last entry, so "chart" with index 7 becomes
    // "chart.png".
    const int filter = filter_index >= 0 && filter_index <= last ? filter_index : last;
    return chosen + "." + kFilterExtensions[filter];
}

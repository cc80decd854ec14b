#pragma once

#include <wx/file.h>

#include <memory>

class CChromaticData;

// One line per curve bin, "%.3f" values separated by tabs, CR LF line ends: the position,
// R, G, B and the luminance. ESF and LSF positions are in pixels from the edge; the MTF's
// in cycles per pixel (bin i of n at i / (n - 1)), its values in per cent.
// mode: wxFile::write replaces the file the way FileReplacement does (a target that may not
// be written, a named pipe or a folder is refused, and a failed write keeps the old file),
// wxFile::write_append adds to it. A null path is an empty name; null curves write no lines.
// Throws _VLTX_EXCEPTION "Couldn't open file" or, when the lines are not written whole,
// "Write error, plobably disk is full." (an appended file keeps the lines written).
void SaveESFAsText(const wchar_t* path, wxFile::OpenMode mode, const std::shared_ptr<const CChromaticData>& curves);
void SaveLSFAsText(const wchar_t* path, wxFile::OpenMode mode, const std::shared_ptr<const CChromaticData>& curves);
void SaveMTFAsText(const wchar_t* path, wxFile::OpenMode mode, const std::shared_ptr<const CChromaticData>& curves);

/*
 * Writes a set of chromatic curves as tab-separated text: SaveCurveAsText walks every bin, asks a
 * per-curve lambda for the bin's position and RGB value, builds the whole text in memory with the
 * luminance added, then replaces or appends to the file. Write failures become _VLTX_EXCEPTIONs
 * carrying the message shown to the user.
 */
#include "document/curve_text_files.h"

#include "document/result_values.h"
#include "document/vltx_exception.h"
#include "engine/chromatic_data.h"
#include "engine/luminance.h"
#include "platform/c_format.h"
#include "platform/file_replacement.h"

#include <wx/log.h>

#include <string>

namespace
{

struct CurveSample
{
    double position;
    RGBTriple value;
};

const char kOpenError[] = "Couldn't open file";
const char kWriteError[] = "Write error, plobably disk is full.";

// A replaced file is written whole or not at all: the previous one stays on failure.
void ReplaceCurveFile(const wxString& path, const std::string& text)
{
    // Each FileWriteResult is mapped: a target that is refused or cannot be opened throws the open
    // error, an incomplete write the write error.
    switch (ReplaceFileContent(path, text))
    {
    case FileWriteResult::Written: return;
    case FileWriteResult::NotOpened: throw _VLTX_EXCEPTION(kOpenError);
    case FileWriteResult::NotWritten: throw _VLTX_EXCEPTION(kWriteError);
    }
}

void AppendToCurveFile(const wxString& path, const std::string& text)
{
    // The failure reaches the user as the exception's message; the toolkit's own log
    // message would show a second box.
    const wxLogNull no_log;
    // Append mode keeps the file's earlier lines and adds these after them.
    wxFile file;
    if (!file.Open(path, wxFile::write_append))
        throw _VLTX_EXCEPTION(kOpenError);
    if (file.Write(text.data(), text.size()) != text.size())
        throw _VLTX_EXCEPTION(kWriteError);
}

// Writes sample(i) for every bin of the curves.
template <class Sample>
void SaveCurveAsText(const wchar_t* path, wxFile::OpenMode mode, const CChromaticData* curves, Sample sample)
{
    std::string text;
    // Null curves give zero bins, so an empty text is written, or nothing is appended.
    const unsigned n = curves ? curves->m_count : 0;
    for (unsigned i = 0; i < n; ++i)
    {
        const CurveSample s = sample(*curves, i, n);
        // Position 1.5 with RGB (0.2, 0.4, 0.6) gives "1.500", "0.200", "0.400", "0.600" and the
        // luminance, tab-separated, then CR LF.
        text += FormatC("%.3f%c%.3f%c%.3f%c%.3f%c%.3f\r\n", s.position, '\t', s.value.r, '\t', s.value.g, '\t',
                        s.value.b, '\t', TripleLuma(s.value));
    }
    const wxString name = path ? wxString(path) : wxString();
    if (mode == wxFile::write_append)
        AppendToCurveFile(name, text);
    else
        ReplaceCurveFile(name, text);
}

double ESFPosition(const CChromaticData& c, unsigned i, unsigned n)
{
    // Bins are spread evenly from m_range_min toward m_range_max: with range -8..8 and n = 64, bin
    // 16 sits at -8 + 16 / 64 * 16 = -4.
    return c.m_range_min + static_cast<double>(c.m_range_max - c.m_range_min) / n * i;
}

} // namespace

void SaveESFAsText(const wchar_t* path, wxFile::OpenMode mode, const std::shared_ptr<const CChromaticData>& curves)
{
    SaveCurveAsText(path, mode, curves.get(), [](const CChromaticData& c, unsigned i, unsigned n) {
        return CurveSample{ESFPosition(c, i, n), c.m_esf[i]};
    });
}

void SaveLSFAsText(const wchar_t* path, wxFile::OpenMode mode, const std::shared_ptr<const CChromaticData>& curves)
{
    SaveCurveAsText(path, mode, curves.get(), [](const CChromaticData& c, unsigned i, unsigned n) {
        return CurveSample{ESFPosition(c, i, n), c.m_lsf[i]};
    });
}

void SaveMTFAsText(const wchar_t* path, wxFile::OpenMode mode, const std::shared_ptr<const CChromaticData>& curves)
{
    SaveCurveAsText(path, mode, curves.get(), [](const CChromaticData& c, unsigned i, unsigned n) {
        // With n = 5, bin 2 sits at 2 / 4 = 0.5, and the last bin at 1.
        return CurveSample{i / (n - 1.0), GetMTFPercent(c, i)};
    });
}

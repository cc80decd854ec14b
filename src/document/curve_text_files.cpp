#include "document/curve_text_files.h"

#include "document/result_values.h"
#include "document/vltx_exception.h"
#include "engine/chromatic_data.h"
#include "engine/luminance.h"
#include "platform/c_format.h"

#include <wx/log.h>

#include <string>

namespace
{

struct CurveSample
{
    double position;
    RGBTriple value;
};

// Writes sample(i) for every bin of the curves.
template <class Sample>
void SaveCurveAsText(const wchar_t* path, wxFile::OpenMode mode, const CChromaticData* curves, Sample sample)
{
    // The failure reaches the user as the exception's message; the toolkit's own log
    // message would show a second box.
    const wxLogNull no_log;
    wxFile file;
    if (!file.Open(path ? wxString(path) : wxString(), mode))
        throw _VLTX_EXCEPTION("Couldn't open file");
    const unsigned n = curves ? curves->m_count : 0;
    for (unsigned i = 0; i < n; ++i)
    {
        const CurveSample s = sample(*curves, i, n);
        const std::string line = FormatC("%.3f%c%.3f%c%.3f%c%.3f%c%.3f\r\n", s.position, '\t', s.value.r, '\t',
                                         s.value.g, '\t', s.value.b, '\t', TripleLuma(s.value));
        if (file.Write(line.data(), line.size()) != line.size())
            throw _VLTX_EXCEPTION("Write error, plobably disk is full.");
    }
}

double ESFPosition(const CChromaticData& c, unsigned i, unsigned n)
{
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
        return CurveSample{i / (n - 1.0), GetMTFPercent(c, i)};
    });
}

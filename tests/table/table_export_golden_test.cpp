// Both table exports against files written by hand.
//
// How the golden files in golden/ were made: each was typed from the description of the
// format (fixed texts, styles, cell fragments, column groups) and from the rows of
// export_fixture.cpp, whose numbers have at most two decimals so that their "%f" and
// "%.2f" forms can be written down directly (5.6f, a float, prints as 5.600000 and 5.60).
// Nothing in them was produced by the exporters. They keep LF line ends for reading; the
// exports' CR LF line ends are checked on their own and turned into LF before comparing.
#include "export_fixture.h"

#include "support/comma_locale.h"
#include "support/scratch_folder.h"
#include "table/excel_xml_export.h"
#include "table/html_export.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace
{

using namespace exporttest;
using testsupport::ReadBytes;
using testsupport::ScratchFolder;

struct GoldenCase
{
    const char* name; // the golden file's name without its extension
    ExportFlags flags;
    std::vector<ResultRecord> rows;
};

struct ExportFormat
{
    const char* extension;
    bool (*exporter)(const wxString&, const CResultsList&);
};

const ExportFormat kFormats[] = {{".xml", ExportExcelXML}, {".html", ExportHTML}};

std::vector<GoldenCase> GoldenCases()
{
    return {
        {"all_on_two_rows", AllGroups(), {RowA(), RowB()}},
        {"all_off_one_row", NoGroups(), {RowA()}},
        {"defaults_empty", DefaultGroups(), {}},
        // the file name, EXIF, ROI and MTF50 groups: every text column and some numbers
        {"hostile_row", OnlyGroups({0, 1, 2, 5}), {HostileRow()}},
    };
}

std::string Export(const ExportFormat& format, const GoldenCase& golden, const ScratchFolder& folder)
{
    const ScopedExportFlags flags(golden.flags);
    const std::string path = folder.Path(std::string(golden.name) + format.extension);
    EXPECT_TRUE(format.exporter(wxString::FromUTF8(path), ListOf(golden.rows))) << path;
    return path;
}

TEST(TableExportGolden, EachFileIsTheHandWrittenOneWithCrLfLineEnds)
{
    const ScratchFolder folder;
    for (const ExportFormat& format : kFormats)
        for (const GoldenCase& golden : GoldenCases())
        {
            const std::string name = std::string(golden.name) + format.extension;
            const std::string written = ReadBytes(Export(format, golden, folder));
            EXPECT_TRUE(HasOnlyCrLfLineEnds(written)) << name;
            EXPECT_EQ(WithLfLineEnds(written), ReadGolden(name)) << name;
        }
}

TEST(TableExportGolden, EachFileIsWellFormedXml)
{
    const ScratchFolder folder;
    for (const ExportFormat& format : kFormats)
        for (const GoldenCase& golden : GoldenCases())
            EXPECT_TRUE(IsWellFormedXml(Export(format, golden, folder))) << golden.name << format.extension;
}

TEST(TableExportGolden, ADecimalCommaLocaleChangesNothingAndIsLeftInPlace)
{
    const ScratchFolder folder;
    for (const ExportFormat& format : kFormats)
        for (const GoldenCase& golden : GoldenCases())
        {
            const std::string in_c_locale = ReadBytes(Export(format, golden, folder));
            const testsupport::ScopedCommaLocale german;
            if (!german.Active())
                GTEST_SKIP() << "no German locale on this system";
            const std::string before = std::setlocale(LC_ALL, nullptr);
            EXPECT_EQ(ReadBytes(Export(format, golden, folder)), in_c_locale) << golden.name << format.extension;
            EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
        }
}

} // namespace

#pragma once

#include "table/results_list.h"
#include "table/table_export_presets.h"

#include <string>
#include <vector>

namespace exporttest
{

// The thirteen column-group flags, in file order.
using ExportFlags = ExportFlagValues;

ExportFlags AllGroups();
ExportFlags NoGroups();
// The stored defaults: everything but EXIF, MTF user defined, MTF by frequency, MTF at
// Nyquist and the user rise.
ExportFlags DefaultGroups();
// Only the groups named, by their place in the file (0 = file name, 12 = highlight noise).
ExportFlags OnlyGroups(std::initializer_list<int> places);

// Sets the flags while it lives and puts the previous values back afterwards.
class ScopedExportFlags
{
public:
    explicit ScopedExportFlags(const ExportFlags& flags);
    ~ScopedExportFlags();
    ScopedExportFlags(const ScopedExportFlags&) = delete;
    ScopedExportFlags& operator=(const ScopedExportFlags&) = delete;

private:
    ExportFlags m_saved;
};

// Two rows whose every number has at most two decimals, so that "%f" and "%.2f" of them
// can be written down by hand: row A fills every field, row B leaves most of them 0.
ResultRecord RowA();
ResultRecord RowB();
// A row with markup characters, "%", non-ASCII and control characters in its texts and
// infinite and NaN values among its numbers.
ResultRecord HostileRow();

CResultsList ListOf(const std::vector<ResultRecord>& rows);

// Every line break of text is CR LF.
bool HasOnlyCrLfLineEnds(const std::string& text);
// The text with each CR LF turned into LF.
std::string WithLfLineEnds(const std::string& text);
// The file named in tests/table/golden.
std::string ReadGolden(const std::string& name);
// xmllint --noout accepts the file.
bool IsWellFormedXml(const std::string& path);

} // namespace exporttest

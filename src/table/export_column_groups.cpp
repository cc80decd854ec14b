/*
 * Builds once the thirteen column groups that the table exports write, in their order of columns.
 * Each group points at its on/off setting and holds title cells, header cells, one column per
 * written cell and the sheet widths of those columns. A column is a function reading a number or a
 * text from a ResultRecord; member pointers let one helper serve every field. A group's title span
 * is filled in by Spanned only after its columns are complete, so each builder calls it last. The
 * file also formats the exposure and ROI position texts that some columns show.
 */
#include "table/export_column_groups.h"

#include "platform/c_format.h"
#include "table/export_markup_text.h"
#include "table/table_export_settings.h"

namespace
{

using RowNumber = std::function<double(const ResultRecord&)>;
using RowText = std::function<wxString(const ResultRecord&)>;

// Works for any arithmetic field, so int fields such as m_width feed the same double-valued
// columns.
template <class Field>
RowNumber Value(Field ResultRecord::*field)
{
    return [field](const ResultRecord& row) { return static_cast<double>(row.*field); };
}

// Two-step member access: first the row's triple, then its r, g or b value.
RowNumber Channel(RGBTriple ResultRecord::*triple, double RGBTriple::*channel)
{
    return [triple, channel](const ResultRecord& row) { return (row.*triple).*channel; };
}

// The cell kind tells the writer which of the two functions to call; the other one is left null.
ExportColumn Number(RowNumber value, SheetFormat format = SheetFormat::Group)
{
    return {ExportCellKind::Number, format, std::move(value), nullptr};
}

ExportColumn Integer(RowNumber value, SheetFormat format = SheetFormat::Group)
{
    return {ExportCellKind::Integer, format, std::move(value), nullptr};
}

ExportColumn Text(RowText text)
{
    return {ExportCellKind::Text, SheetFormat::Group, nullptr, std::move(text)};
}

// Header and Title give the sheet and the page the same text; RoiGroup and
// ChromaticAberrationGroup set a shorter page text. AddChannelPairs passes true where one header
// stands above two columns.
ExportHeader Header(const char* text, HeaderBorders borders = HeaderBorders::ByPlace)
{
    return {text, text, false, borders};
}

ExportTitle Title(const char* text, int columns)
{
    return {text, text, columns};
}

// One value per channel: "R", "G", "B" from the triple, "Y" the luminance's.
void AddChannels(ExportColumnGroup& group, RGBTriple ResultRecord::*rgb, double ResultRecord::*y)
{
    // Adds four headers and four columns in the order R, G, B, Y.
    group.per_channel = true;
    for (const auto& [name, channel] : {std::pair{"R", &RGBTriple::r}, {"G", &RGBTriple::g}, {"B", &RGBTriple::b}})
    {
        group.headers.push_back(Header(name));
        group.columns.push_back(Number(Channel(rgb, channel)));
    }
    group.headers.push_back(Header("Y"));
    group.columns.push_back(Number(Value(y)));
}

// Two columns per channel, under one header: in cycles per pixel (pixels for rises), then
// per picture height.
void AddChannelPairs(ExportColumnGroup& group, RGBTriple ResultRecord::*rgb, RGBTriple ResultRecord::*rgb_ph,
                     double ResultRecord::*y, double ResultRecord::*y_ph)
{
    // Adds four headers but eight columns, two under each header: R, R per height, G, and so on up
    // to Y per height.
    group.per_channel = true;
    for (const auto& [name, channel] : {std::pair{"R", &RGBTriple::r}, {"G", &RGBTriple::g}, {"B", &RGBTriple::b}})
    {
        group.headers.push_back({name, name, true, HeaderBorders::ByPlace});
        group.columns.push_back(Number(Channel(rgb, channel)));
        group.columns.push_back(Number(Channel(rgb_ph, channel)));
    }
    group.headers.push_back({"Y", "Y", true, HeaderBorders::ByPlace});
    group.columns.push_back(Number(Value(y)));
    group.columns.push_back(Number(Value(y_ph)));
}

int ColumnCount(const ExportColumnGroup& group)
{
    return static_cast<int>(group.columns.size());
}

// The span of 0 is a placeholder until Spanned counts the columns.
ExportColumnGroup TitledGroup(const bool* flag, const char* title)
{
    ExportColumnGroup group;
    group.flag = flag;
    group.titles.push_back(Title(title, 0));
    return group;
}

// The title spans the whole group once the columns are known.
ExportColumnGroup Spanned(ExportColumnGroup group)
{
    // Needs at least one title, which TitledGroup always adds; for ExifGroup the span becomes 8.
    group.titles.front().columns = ColumnCount(group);
    return group;
}

ExportColumnGroup FileGroup()
{
    ExportColumnGroup group = TitledGroup(&CTableExportSettings::EXPORT_FILE_INFO, "File");
    // Set only in the two groups that have no header cells, File and Chr. aberr.
    group.titled_in_both_rows = true;
    group.columns = {Text([](const ResultRecord& row) { return row.m_name; })};
    group.sheet_widths = {120.00};
    return Spanned(group);
}

ExportColumnGroup ExifGroup()
{
    ExportColumnGroup group = TitledGroup(&CTableExportSettings::EXPORT_EXIF_INFO, "Selected EXIF data");
    for (const char* name : {"Make", "Model", "W", "H", "ISO", "FL", "F-num", "Exp"})
        group.headers.push_back(Header(name));
    group.columns = {
        Text([](const ResultRecord& row) { return TextOfNarrow(row.m_make); }),
        Text([](const ResultRecord& row) { return TextOfNarrow(row.m_model); }),
        Integer(Value(&ResultRecord::m_width), SheetFormat::Whole),
        Integer(Value(&ResultRecord::m_height), SheetFormat::Whole),
        Integer(Value(&ResultRecord::m_iso), SheetFormat::Whole),
        Number(Value(&ResultRecord::m_focal_length), SheetFormat::OneDecimal),
        Number(Value(&ResultRecord::m_f_number), SheetFormat::OneDecimal),
        Text(FormatExposureText),
    };
    // One width per column, in column order.
    group.sheet_widths = {104.25, 140.25, 52.50, 43.50, 43.50, 36.75, 36.75, 43.50};
    return Spanned(group);
}

ExportColumnGroup RoiGroup()
{
    ExportColumnGroup group = TitledGroup(&CTableExportSettings::EXPORT_ROI_INFO, "ROI");
    // "% from center" is the sheet text and "%fc" the page text.
    group.headers = {{"% from center", "%fc", false, HeaderBorders::Inside},
                     Header("pos", HeaderBorders::Inside),
                     Header("angle", HeaderBorders::Inside)};
    group.columns = {
        Number([](const ResultRecord& row) { return row.m_dist_center * 100; }),
        Text([](const ResultRecord& row) { return FormatPositionCode(row.m_hpos, row.m_vpos); }),
        Number(Value(&ResultRecord::m_angle)),
    };
    group.sheet_widths = {66.00, 28.50, 28.50};
    return Spanned(group);
}

ExportColumnGroup RoiBoxGroup()
{
    // Built without TitledGroup or Spanned: its two titles span two columns each explicitly, and
    // the Opening/Closing borders bracket each pair of headers.
    ExportColumnGroup group;
    group.flag = &CTableExportSettings::EXPORT_ADDROI_INFO;
    group.titles = {Title("ROI pos", 2), Title("ROI size", 2)};
    group.headers = {Header("left", HeaderBorders::Opening), Header("top", HeaderBorders::Closing),
                     Header("W", HeaderBorders::Opening), Header("H", HeaderBorders::Closing)};
    group.columns = {Integer(Value(&ResultRecord::m_left)), Integer(Value(&ResultRecord::m_top)),
                     Integer(Value(&ResultRecord::m_box_w)), Integer(Value(&ResultRecord::m_box_h))};
    group.sheet_widths = {36.75, 36.75, 36.75, 36.75};
    return group;
}

ExportColumnGroup ChromaticAberrationGroup()
{
    ExportColumnGroup group = TitledGroup(&CTableExportSettings::EXPORT_CHR_INFO, "Chr. aberr.");
    group.titles.front().page_text = "CA";
    group.titled_in_both_rows = true;
    group.columns = {Number(Value(&ResultRecord::m_ca))};
    group.sheet_widths = {51.00};
    return Spanned(group);
}

ExportColumnGroup Mtf50Group()
{
    ExportColumnGroup group = TitledGroup(&CTableExportSettings::EXPORT_MTF50_INFO, "MTF50(c/p - LPH)");
    AddChannelPairs(group, &ResultRecord::m_mtf50_rgb, &ResultRecord::m_mtf50_lph_rgb, &ResultRecord::m_mtf50,
                    &ResultRecord::m_mtf50_lph);
    // Four header pairs give eight widths, matching the eight columns from AddChannelPairs.
    for (int k = 0; k < 4; ++k)
        group.sheet_widths.insert(group.sheet_widths.end(), {41.25, 52.50});
    return Spanned(group);
}

ExportColumnGroup MtfUserLevelGroup()
{
    ExportColumnGroup group = TitledGroup(&CTableExportSettings::EXPORT_MTFUSER_INFO, "MTF user def.(c/p - LPH)");
    // The MTF level column comes before the channel pairs: nine columns, hence 34.50 plus eight
    // more widths.
    group.headers.push_back(Header("MTF"));
    group.columns.push_back(Integer(Value(&ResultRecord::m_mtf_level)));
    AddChannelPairs(group, &ResultRecord::m_mtfl_rgb, &ResultRecord::m_mtfl_lph_rgb, &ResultRecord::m_mtfl,
                    &ResultRecord::m_mtfl_lph);
    group.sheet_widths = {34.50};
    for (int k = 0; k < 4; ++k)
        group.sheet_widths.insert(group.sheet_widths.end(), {41.25, 52.50});
    return Spanned(group);
}

ExportColumnGroup MtfAtUserFrequencyGroup()
{
    ExportColumnGroup group = TitledGroup(&CTableExportSettings::EXPORT_MTFBYFREQ_INFO, "MTF by user def. frequency");
    group.headers.push_back(Header("Freq."));
    group.columns.push_back(Number(Value(&ResultRecord::m_freq)));
    AddChannels(group, &ResultRecord::m_mtf_at_freq_rgb, &ResultRecord::m_mtf_at_freq);
    // The frequency plus four channels: five columns.
    group.sheet_widths.assign(5, 34.50);
    return Spanned(group);
}

ExportColumnGroup MtfAtNyquistGroup()
{
    ExportColumnGroup group = TitledGroup(&CTableExportSettings::EXPORT_MTFNYQUIST_INFO, "MTF at Nyquist");
    AddChannels(group, &ResultRecord::m_mtf_nyq_rgb, &ResultRecord::m_mtf_nyq);
    group.sheet_widths.assign(4, 41.25);
    return Spanned(group);
}

ExportColumnGroup Rise1090Group()
{
    ExportColumnGroup group = TitledGroup(&CTableExportSettings::EXPORT_1090RISE_INFO, "10-90% rise(c/p - LPH)");
    AddChannelPairs(group, &ResultRecord::m_rise_rgb, &ResultRecord::m_rise_ph_rgb, &ResultRecord::m_rise,
                    &ResultRecord::m_rise_ph);
    return Spanned(group);
}

ExportColumnGroup UserRiseGroup()
{
    ExportColumnGroup group = TitledGroup(&CTableExportSettings::EXPORT_USERRISE_INFO, "User def. rise(c/p - LPH)");
    group.headers.push_back(Header("Rise"));
    group.columns.push_back(Integer(Value(&ResultRecord::m_rise_level)));
    AddChannelPairs(group, &ResultRecord::m_urise_rgb, &ResultRecord::m_urise_ph_rgb, &ResultRecord::m_urise,
                    &ResultRecord::m_urise_ph);
    return Spanned(group);
}

ExportColumnGroup NoiseGroup(const bool* flag, const char* title, RGBTriple ResultRecord::*rgb,
                             double ResultRecord::*y)
{
    // Serves both the shadow and the highlight noise groups, which differ only in flag, title and
    // fields.
    ExportColumnGroup group = TitledGroup(flag, title);
    AddChannels(group, rgb, y);
    return Spanned(group);
}

std::vector<ExportColumnGroup> MakeGroups()
{
    // This order is the left-to-right column order of every export.
    return {
        FileGroup(),
        ExifGroup(),
        RoiGroup(),
        RoiBoxGroup(),
        ChromaticAberrationGroup(),
        Mtf50Group(),
        MtfUserLevelGroup(),
        MtfAtUserFrequencyGroup(),
        MtfAtNyquistGroup(),
        Rise1090Group(),
        UserRiseGroup(),
        NoiseGroup(&CTableExportSettings::EXPORT_NOISESH_INFO, "Noise(sh)", &ResultRecord::m_noise_sh_rgb,
                   &ResultRecord::m_noise_sh),
        NoiseGroup(&CTableExportSettings::EXPORT_NOISEHI_INFO, "Noise(hi)", &ResultRecord::m_noise_hi_rgb,
                   &ResultRecord::m_noise_hi),
    };
}

} // namespace

const std::vector<ExportColumnGroup>& ExportColumnGroups()
{
    // Initialised once on first use; the groups hold no copies of the flags, so a changed setting
    // is seen through their pointers.
    static const std::vector<ExportColumnGroup> groups = MakeGroups();
    return groups;
}

wxString FormatExposureText(const ResultRecord& row)
{
    // A denominator of 0 gives "N/A"; 250 gives "1/250".
    if (row.m_exposure_den == 0)
        return "N/A";
    return FormatC("1/%d", row.m_exposure_den);
}

wxString FormatPositionCode(int hpos, int vpos)
{
    // Two characters: horizontal l, r or c, then vertical t or b, with a space for any other case.
    // (-1, -1) gives "lt", (0, 0) "c ", (0, 1) " b" and (1, 0) "r ".
    char code[3] = {' ', ' ', '\0'};
    if (hpos == -1)
        code[0] = 'l';
    else if (hpos == 1)
        code[0] = 'r';
    else if (hpos == 0 && vpos == 0)
        code[0] = 'c';
    if (vpos == -1)
        code[1] = 't';
    else if (vpos == 1)
        code[1] = 'b';
    return code;
}

// Every text the program makes of a measured ROI, for ROIs that take the figures to where some
// have no value: none may read "nan" or "inf", whatever the C library prints for such a
// figure. The texts are those of the panes, the plots' legends and information block (which
// the printed report draws as well, with the document's own texts), the results table's cells,
// the Excel XML and XHTML exports, the curve texts and the batch log.
#include "app/batch/batch_command_line.h"
#include "app/batch/batch_run.h"
#include "document/curve_text_files.h"
#include "document/image_document.h"
#include "document/results_row.h"
#include "engine/chromatic_data.h"
#include "engine/color_convert.h"
#include "platform/c_format.h"
#include "support/document/edge_document.h"
#include "support/scoped_value.h"
#include "support/scratch_folder.h"
#include "support/synthetic_edge.h"
#include "support/unsharp_mask.h"
#include "table/excel_xml_export.h"
#include "table/html_export.h"
#include "table/measurements_grid_table.h"
#include "table/results_list.h"
#include "table/table_export_presets.h"
#include "view/panes/measurement_readouts.h"
#include "view/plots/distance_plot.h"
#include "view/plots/esf_plot.h"
#include "view/plots/mtf_plot.h"
#include "view/plots/plot_bar.h"
#include "view/plots/plot_primitives.h"
#include "view/plots/plot_rendering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

using testsupport::EdgeSpec;
using testsupport::RGBImage;
using testsupport::ScopedValue;

// The images are 100 x 100 pixels, dark 40 and light 200 unless said otherwise, the edge
// tilted by 5 degrees through the centre with the light side right.
EdgeSpec Spec(double sigma)
{
    EdgeSpec spec;
    spec.width = 100;
    spec.height = 100;
    spec.sigma = sigma;
    return spec;
}

// Blurred by 0.7 pixel, then unsharp-masked with radius 1.2 and amount 2: the LSF's negative
// lobes beside its peak make its variance about the centroid negative.
RGBImage OversharpenedEdge()
{
    return testsupport::UnsharpMask(MakeSlantedEdge(Spec(0.7)), 1.2, 2.0);
}

// Tilted by 20 degrees through (31, 49.5): on the top row of the ROI at (20, 20) the edge runs
// through the ROI's first column, at x = 31 - 29.5 x tan 20 = 20.26.
RGBImage EdgeAtTheBorder()
{
    EdgeSpec spec = Spec(1.0);
    spec.angle_deg = 20.0;
    spec.centre_x = 31.0;
    return MakeSlantedEdge(spec);
}

// Levels far beyond 0 and 255 on both sides: every pixel farther than a pixel from the edge
// is clipped to 0 or 255.
RGBImage ClippedEdge()
{
    EdgeSpec spec = Spec(1.0);
    spec.dark = {-300.0, -300.0, -300.0};
    spec.light = {600.0, 600.0, 600.0};
    return MakeSlantedEdge(spec);
}

// A flat grey of 120 with Gaussian noise of 10 levels, and no edge.
RGBImage NoiseOnly()
{
    EdgeSpec spec = Spec(1.0);
    spec.dark = spec.light = {120.0, 120.0, 120.0};
    spec.noise_sigma = 10.0;
    return MakeSlantedEdge(spec);
}

RGBImage PlainEdge()
{
    return MakeSlantedEdge(Spec(1.0));
}

struct HostileROI
{
    const char* name;
    RGBImage (*image)();
    wxRect rect;
    bool measured;           // false: refused as holding no edge
    bool negative_variance;  // the LSF variance comes out below 0 in every channel
};

// 24 x 2 is the smallest ROI measured on the plain edge: one column or one row less is refused.
const HostileROI kROIs[] = {
    {"oversharpened edge", OversharpenedEdge, wxRect(20, 20, 60, 60), true, true},
    {"edge touching the ROI's border", EdgeAtTheBorder, wxRect(20, 20, 60, 60), true, false},
    {"clipped edge", ClippedEdge, wxRect(20, 20, 60, 60), true, false},
    {"noise only", NoiseOnly, wxRect(20, 20, 60, 60), false, false},
    {"smallest ROI", PlainEdge, wxRect(38, 49, 24, 2), true, false},
    {"a column less than the smallest", PlainEdge, wxRect(38, 49, 23, 2), false, false},
    {"a row less than the smallest", PlainEdge, wxRect(38, 49, 24, 1), false, false},
};

// A figure without a value as the C library prints it: "nan", "-nan", "inf", "-inf",
// "infinity" in any case, standing alone ("Info" is a word), or the "1.#IND" and "1.#INF"
// of other libraries.
bool ReadsNotANumber(const std::string& text)
{
    std::string lower;
    for (char c : text)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.find("1.#") != std::string::npos)
        return true;
    const auto is_letter = [&](size_t i) {
        return i < lower.size() && std::isalpha(static_cast<unsigned char>(lower[i]));
    };
    for (const char* word : {"nan", "inf", "infinity"})
    {
        const size_t n = std::string(word).size();
        for (size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1))
            if ((at == 0 || !is_letter(at - 1)) && !is_letter(at + n))
                return true;
    }
    return false;
}

// The texts a plot draws, each character 8 x 12 pixels.
class PlotTexts : public PlotCanvas
{
public:
    void SelectPen(const PlotPen&) override {}
    void SelectFont(const PlotFont&) override {}
    void SelectTextStyle() override {}
    wxSize GetTextExtent(const wxString& text) override { return wxSize(8 * static_cast<int>(text.length()), 12); }
    void DrawLine(const wxPoint&, const wxPoint&) override {}
    void DrawLines(const std::vector<wxPoint>&) override {}
    void DrawEllipse(const wxRect&) override {}
    void DrawText(const wxString& text, const wxPoint&) override { texts.push_back(text.utf8_string()); }
    void DrawRotatedText(const wxString& text, const wxPoint&) override { texts.push_back(text.utf8_string()); }
    void StretchImage(const wxImage&, const wxRect&) override {}

    std::vector<std::string> texts;
};

// One text and where it comes from.
struct ShownText
{
    std::string where;
    std::string text;
};

class HostileROITexts : public testing::Test
{
protected:
    HostileROITexts() { g_results.Clear(); }
    ~HostileROITexts() override { g_results.Clear(); }

    void Add(const std::string& where, const wxString& text) { m_texts.push_back({where, text.utf8_string()}); }

    // What the panes, plots and report show of the document's current ROI, or of the mean.
    void AddShownTexts(const CImageDocument& doc, const std::string& mode)
    {
        const char* const readouts[] = {"CA", "MTF50", "MTF50P", "10-90 rise", "MTF level", "user rise", "MTF at freq"};
        for (int r = 0; r < 7; ++r)
            Add(mode + " read-out " + readouts[r], ReadoutText(doc, static_cast<Readout>(r)));
        Add(mode + " ROI position", doc.GetROIPositionText());
        Add(mode + " edge information", doc.GetEdgeInfoText());
        Add(mode + " camera data", doc.GetExifText());

        // The panes' passes on a plot large enough for every text, and the legends and blocks
        // themselves, which a smaller plot may leave out.
        PlotTexts plots;
        for (int kind : {CPlotBar::kMTF, CPlotBar::kESF, CPlotBar::kDistance})
            DrawPlotPass(doc, kind, plots, wxRect(0, 0, 4000, 3000), true);
        const ROIData& shown = doc.GetCurrentROI();
        DrawInfoBlock(doc, shown, plots, wxPoint());
        DrawMTFLegend(doc, shown, plots, wxPoint());
        DrawESFLegend(doc, shown, plots, wxPoint());
        DrawFieldStatistics(doc.GetFieldCurve10(), doc.GetFieldCurve30(), plots, wxPoint());
        DrawDistanceLegend(doc, plots);
        for (const std::string& text : plots.texts)
            Add(mode + " plot", wxString::FromUTF8(text));
    }

    // The results rows, their grid cells, both exports and the three curve texts.
    void AddTableAndFileTexts(const CImageDocument& doc)
    {
        for (const ResultRecord& row : MakeResultRecords(doc))
            g_results.Add(row);
        CMeasurementsGridTable grid;
        for (int row = 0; row < grid.GetNumberRows(); ++row)
            for (int col = 0; col < grid.GetNumberCols(); ++col)
                Add("grid column " + grid.GetColLabelValue(col).utf8_string(), grid.GetValue(row, col));

        const ExportFlagValues flags = CurrentExportFlags();
        ApplyExportPreset(ExportPreset::All);
        ExportExcelXML(wxString::FromUTF8(m_folder.Path("table.xml")), g_results);
        ExportHTML(wxString::FromUTF8(m_folder.Path("table.html")), g_results);
        SetExportFlags(flags);
        AddFile("Excel XML export", "table.xml");
        AddFile("XHTML export", "table.html");

        const std::shared_ptr<const CChromaticData> curves = doc.GetCurrentCurves();
        SaveESFAsText(wxString::FromUTF8(m_folder.Path("esf.txt")).wc_str(), wxFile::write, curves);
        SaveLSFAsText(wxString::FromUTF8(m_folder.Path("lsf.txt")).wc_str(), wxFile::write, curves);
        SaveMTFAsText(wxString::FromUTF8(m_folder.Path("mtf.txt")).wc_str(), wxFile::write, curves);
        AddFile("ESF curve text", "esf.txt");
        AddFile("LSF curve text", "lsf.txt");
        AddFile("MTF curve text", "mtf.txt");
    }

    void AddFile(const std::string& where, const std::string& name)
    {
        m_texts.push_back({where, testsupport::ReadBytes(m_folder.Path(name))});
    }

    // Every batch command on the ROI of the image file, into one log; the log's text.
    std::string RunBatches(const wxString& image_path, const wxRect& rect)
    {
        // At the level 0, which no MTF falls below, the frequency is the line through the
        // curve's last two bins carried on.
        const struct
        {
            BatchCommand command;
            double number;
            const char* channels;
        } runs[] = {{BatchCommand::MTF50, 50, "rgby"},  {BatchCommand::MTF, 0, "rgby"},
                    {BatchCommand::MTF, 30, "y"},       {BatchCommand::MTFF, 0.25, "rgby"},
                    {BatchCommand::MTFAll, 50, "rgby"}, {BatchCommand::LSFAll, 50, "rgby"},
                    {BatchCommand::ESFAll, 50, "rgby"}};
        const std::string log = m_folder.Path("batch.log");
        std::filesystem::remove(log);
        for (const auto& run : runs)
        {
            BatchRequest request;
            request.command = run.command;
            request.number = run.number;
            request.image_path = image_path;
            request.channels = run.channels;
            request.left = rect.GetLeft();
            request.top = rect.GetTop();
            request.right = rect.GetRight();
            request.bottom = rect.GetBottom();
            request.log_path = wxString::FromUTF8(log);
            RunBatch(request);
        }
        return testsupport::ReadBytes(log);
    }

    testsupport::ScratchFolder m_folder;
    std::vector<ShownText> m_texts;
};

} // namespace

// The user rise slider at its end (50 %) makes every user rise distance 0, and the user level
// at 0 lies below every MTF.
TEST_F(HostileROITexts, NoTextReadsNotANumber)
{
    const ScopedValue<int> rise(CImageDocument::m_rise, 50);
    const ScopedValue<int> level(CImageDocument::m_level, 0);
    const ScopedValue<const icolor_convert*> channel(CImageDocument::m_channel, &g_icolor_y);
    const ScopedValue<bool> esf(CPlotBar::show_esf, true);
    const ScopedValue<bool> lsf(CPlotBar::show_lsf, true);
    for (const HostileROI& roi : kROIs)
    {
        SCOPED_TRACE(roi.name);
        m_texts.clear();
        g_results.Clear();
        const wxString path = testsupport::SaveTestImage(roi.image(), m_folder, "roi.png");
        const std::unique_ptr<CImageDocument> doc = OpenTestDocument(path);
        ASSERT_TRUE(doc);
        ASSERT_EQ(doc->TrySubmitAdd(roi.rect), roi.measured);

        const std::string log = RunBatches(path, roi.rect);
        if (!roi.measured)
        {
            // Seven records of the header and the message.
            const std::string record = FormatC("File roi.png(ROI = [%d %d %d %d]): %s\n", roi.rect.GetLeft(),
                                               roi.rect.GetTop(), roi.rect.GetRight(), roi.rect.GetBottom(),
                                               "Sorry, edge not found. Please select another ROI.");
            std::string seven;
            for (int i = 0; i < 7; ++i)
                seven += record;
            EXPECT_EQ(log, seven);
            continue;
        }
        m_texts.push_back({"batch log", log});

        AddShownTexts(*doc, "ROI");
        AddTableAndFileTexts(*doc);
        {
            const ScopedValue<bool> mean(CImageDocument::m_use_mean_data, true);
            AddShownTexts(*doc, "mean");
        }
        for (const ShownText& shown : m_texts)
            EXPECT_FALSE(ReadsNotANumber(shown.text)) << shown.where << ": " << shown.text;

        const RGBTriple variance = doc->GetCurrentCurves()->m_lsf_moment;
        if (roi.negative_variance)
        {
            EXPECT_LT(variance.r, 0.0);
            EXPECT_LT(variance.g, 0.0);
            EXPECT_LT(variance.b, 0.0);
        }
        // The ESF legend's variance line, of the luminance: a variance that is not positive has
        // no square root, and the sigma no value.
        const double y = g_icolor_y.FromTriple(&variance);
        const double sigma = std::sqrt(std::max(y, 0.0));
        const std::string line = y > 0 ? FormatC("LSF variance:%.2f (sigma=%.2f pix, %.3f mm)", y, sigma,
                                                 sigma * doc->GetPixelPitch())
                                       : FormatC("LSF variance:%.2f (sigma=n/a)", y);
        const bool shown =
            std::any_of(m_texts.begin(), m_texts.end(), [&](const ShownText& t) { return t.text == line; });
        EXPECT_TRUE(shown) << "no legend line " << line;
    }
}

#include "app/batch/batch_record.h"

#include "document/figure_text.h"
#include "engine/chromatic_data.h"
#include "engine/color_convert.h"
#include "engine/edge_global_data.h"
#include "platform/c_format.h"

#include <wx/filename.h>

#include <cmath>
#include <vector>

namespace
{

std::string WithoutTrailing(std::string text, char character)
{
    if (!text.empty() && text.back() == character)
        text.pop_back();
    return text;
}

// The channels a result line names, and their selectors in the same order.
struct Channels
{
    const char* names;
    std::vector<const icolor_convert*> selectors;
};

Channels ChannelsOf(const wxString& channels)
{
    if (channels == "r")
        return {"r", {&g_icolor_r}};
    if (channels == "g")
        return {"g", {&g_icolor_g}};
    if (channels == "b")
        return {"b", {&g_icolor_b}};
    if (channels == "y")
        return {"y", {&g_icolor_y}};
    return {"r,g,b,y", {&g_icolor_r, &g_icolor_g, &g_icolor_b, &g_icolor_y}};
}

// The MTF sample of a frequency: bin trunc((n - 1) x frequency), and the last bin for any
// bin that lies outside the curve, below it as well as beyond.
unsigned BatchFrequencyBin(double frequency, unsigned n)
{
    const double bin = std::trunc((n - 1.0) * frequency);
    return bin >= 0.0 && bin < n ? static_cast<unsigned>(bin) : n - 1;
}

// One value as "%.3f", several as "(%.3f, %.3f, ...)"; each is held as a float first. A level
// that a channel's MTF never falls to can leave its frequency without a value: "N/A".
std::string ValuesText(const std::vector<float>& values)
{
    if (values.size() == 1)
        return FigureText("%.3f", values[0]);
    std::string text = "(";
    for (size_t i = 0; i < values.size(); ++i)
        text += (i ? ", " : "") + FigureText("%.3f", values[i]);
    return text + ")";
}

} // namespace

std::string BatchHeaderText(const BatchRequest& request)
{
    return FormatC("File %s(ROI = [%d %d %d %d]): ", wxFileName(request.image_path).GetFullName().utf8_str().data(),
                   request.left, request.top, request.right, request.bottom);
}

std::string BatchOrientationText(const EdgeGlobalData& edge)
{
    return FormatC("Orientation: %s; ", edge.m_vertical_edge ? "hor" : "vert");
}

std::string BatchResultLine(const BatchRequest& request, const CChromaticData& curves, const EdgeGlobalData& edge)
{
    const Channels channels = ChannelsOf(request.channels);
    std::vector<float> values;
    std::string label;
    if (request.command == BatchCommand::MTFF)
    {
        const RGBTriple& sample = curves.m_mtf[BatchFrequencyBin(request.number, curves.m_count)];
        for (const icolor_convert* selector : channels.selectors)
            values.push_back(static_cast<float>(100.0 * selector->FromTriple(&sample)));
        label = "MTF at " + FrequencyText(request.number);
    }
    else
    {
        for (const icolor_convert* selector : channels.selectors)
            values.push_back(static_cast<float>(curves.GetMTFFrequency(request.number / 100.0, selector)));
        label = "MTF" + LevelText(request.number);
    }
    return FormatC("Angle: %.3f; %s(%s) = %s\r\n", edge.m_angle, label.c_str(), channels.names,
                   ValuesText(values).c_str());
}

std::string BatchCurveHeading(BatchCommand command)
{
    switch (command)
    {
    case BatchCommand::LSFAll:
        return "\r\n LSF data: \r\n";
    case BatchCommand::ESFAll:
        return "\r\n ESF data: \r\n";
    default:
        return "\r\n MTF data: \r\n";
    }
}

std::string LevelText(double level)
{
    return WithoutTrailing(WithoutTrailing(FormatC("%.1f", level), '0'), '.');
}

std::string FrequencyText(double frequency)
{
    return WithoutTrailing(WithoutTrailing(FormatC("%.3f", frequency), '0'), '0');
}

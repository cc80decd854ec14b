#include "app/batch/batch_command_line.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace
{

struct NamedCommand
{
    const char* name;
    BatchCommand command;
};

const NamedCommand kCommands[] = {
    {"mtf", BatchCommand::MTF},       {"mtff", BatchCommand::MTFF},     {"mtf50", BatchCommand::MTF50},
    {"mtfall", BatchCommand::MTFAll}, {"lsfall", BatchCommand::LSFAll}, {"esfall", BatchCommand::ESFAll},
};

// A level or frequency: the whole text a finite number in C notation ("nan" and "inf" are
// numbers to the conversion, but no level and no frequency).
bool ParseNumber(const wxString& text, double& number)
{
    double value = 0;
    if (!text.ToCDouble(&value) || !std::isfinite(value))
        return false;
    number = value;
    return true;
}

bool ParseCorner(const wxString& text, int& corner)
{
    long value = 0;
    if (!text.ToLong(&value, 10) || value < INT32_MIN || value > INT32_MAX)
        return false;
    corner = static_cast<int>(value);
    return true;
}

// Reads left, top, right and bottom from parameters[first] on.
bool ParseCorners(const std::vector<wxString>& parameters, size_t first, BatchRequest& request)
{
    return ParseCorner(parameters[first], request.left) && ParseCorner(parameters[first + 1], request.top) &&
           ParseCorner(parameters[first + 2], request.right) && ParseCorner(parameters[first + 3], request.bottom);
}

bool KnownChannels(const wxString& channels)
{
    return channels == "rgby" || channels == "r" || channels == "g" || channels == "b" || channels == "y";
}

// The side from first to last, inclusive; an inverted span is empty, and a span wider
// than any image is cut to the largest side a rectangle holds.
int Side(int first, int last)
{
    return static_cast<int>(std::clamp<int64_t>(int64_t{last} - first + 1, 0, INT_MAX));
}

} // namespace

std::optional<BatchCommand> FindBatchCommand(const wxString& word)
{
    for (const NamedCommand& named : kCommands)
        if (word == named.name)
            return named.command;
    return std::nullopt;
}

wxRect BatchRequest::Rect() const
{
    return wxRect(left, top, Side(left, right), Side(top, bottom));
}

std::optional<BatchRequest> ParseBatchCommandLine(const std::vector<wxString>& parameters)
{
    if (parameters.empty())
        return std::nullopt;
    const std::optional<BatchCommand> command = FindBatchCommand(parameters[0]);
    if (!command)
        return std::nullopt;
    BatchRequest request;
    request.command = *command;
    const size_t n = parameters.size();
    size_t corners = 0;
    if (*command == BatchCommand::MTF || *command == BatchCommand::MTFF)
    {
        if ((n != 8 && n != 9) || !ParseNumber(parameters[1], request.number))
            return std::nullopt;
        request.image_path = parameters[2];
        if (n == 9)
            request.channels = parameters[3];
        corners = n - 5;
    }
    else
    {
        if (n != 7)
            return std::nullopt;
        request.image_path = parameters[1];
        corners = 2;
    }
    if (!KnownChannels(request.channels) || !ParseCorners(parameters, corners, request))
        return std::nullopt;
    request.log_path = parameters[corners + 4];
    return request;
}

/*
 * Reads and writes the main window's stored size, position and maximised flag, each pair packed
 * into one 32-bit value. ReadWindowGeometry unpacks what is stored, replaces a too-small size,
 * pulls the position onto the display, then fits the whole rectangle into the work area, in that
 * order.
 */
#include "app/frame/window_geometry.h"

#include "app/settings_values_io.h"

#include <algorithm>
#include <utility>

namespace
{

const wxString kSize = wxS("Size");
const wxString kPos = wxS("Pos");
const wxString kMax = wxS("Max");

} // namespace

int32_t PackWindowPair(int first, int second)
{
    // The arithmetic is unsigned so that it wraps; 800 and 600 pack to 52429400.
    return static_cast<int32_t>(static_cast<uint32_t>(first) * 65536u + static_cast<uint32_t>(second));
}

void UnpackWindowPair(int32_t value, int& first, int& second)
{
    // 52429400 unpacks to 52429400 / 65536 = 800 and 52429400 % 65536 = 600.
    first = value / 65536;
    second = value % 65536;
}

wxPoint PositionOnDisplay(const wxPoint& stored, const wxSize& display)
{
    wxPoint position(std::max(stored.x, 0), std::max(stored.y, 0));
    // On a display 1920 wide, any x above 1280 becomes 0.
    if (position.x > 2 * display.x / 3)
        position.x = 0;
    if (position.y > 2 * display.y / 3)
        position.y = 0;
    return position;
}

wxSize UsableSize(const wxSize& stored)
{
    constexpr int kMinWidth = 400, kMinHeight = 300;
    // Either side below its minimum gives the whole default, so 1000 x 200 becomes 500 x 400.
    return stored.x < kMinWidth || stored.y < kMinHeight ? WindowGeometry().size : stored;
}

wxRect WithinWorkArea(const wxRect& window, const wxRect& work_area)
{
    // A work area the toolkit could not tell (0 or less) bounds nothing on that axis.
    const auto fit = [](int start, int size, int room_start, int room) {
        if (room <= 0)
            return std::make_pair(start, size);
        size = std::min(size, room);
        // With room_start 0, room 1000, start 900 and size 300, the start clamps to 700.
        return std::make_pair(std::clamp(start, room_start, room_start + room - size), size);
    };
    const auto [x, width] = fit(window.x, window.width, work_area.x, work_area.width);
    const auto [y, height] = fit(window.y, window.height, work_area.y, work_area.height);
    return wxRect(x, y, width, height);
}

WindowGeometry ReadWindowGeometry(const SettingsFile& file, const wxSize& display, const wxRect& work_area)
{
    WindowGeometry geometry;
    int packed = 0;
    if (ReadRegInt(file, kSize, packed))
    {
        UnpackWindowPair(packed, geometry.size.x, geometry.size.y);
        geometry.size = UsableSize(geometry.size);
    }
    if (ReadRegInt(file, kPos, packed))
        UnpackWindowPair(packed, geometry.position.x, geometry.position.y);
    // The position is reset by PositionOnDisplay first; WithinWorkArea may then still move it and
    // shrink the size.
    const wxRect placed =
        WithinWorkArea(wxRect(PositionOnDisplay(geometry.position, display), geometry.size), work_area);
    geometry.position = placed.GetPosition();
    geometry.size = placed.GetSize();
    ReadRegBool(file, kMax, geometry.maximised);
    return geometry;
}

void WriteWindowGeometry(SettingsFile& file, const wxRect& rect, bool maximised)
{
    WriteRegLong(file, kSize, PackWindowPair(rect.width, rect.height));
    WriteRegLong(file, kPos, PackWindowPair(rect.x, rect.y));
    WriteRegBool(file, kMax, maximised);
}

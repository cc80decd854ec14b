#include "app/frame/window_geometry.h"

#include "app/settings_values_io.h"

#include <algorithm>

namespace
{

const wxString kSize = wxS("Size");
const wxString kPos = wxS("Pos");
const wxString kMax = wxS("Max");

} // namespace

int32_t PackWindowPair(int first, int second)
{
    return static_cast<int32_t>(static_cast<uint32_t>(first) * 65536u + static_cast<uint32_t>(second));
}

void UnpackWindowPair(int32_t value, int& first, int& second)
{
    first = value / 65536;
    second = value % 65536;
}

wxPoint PositionOnDisplay(const wxPoint& stored, const wxSize& display)
{
    wxPoint position(std::max(stored.x, 0), std::max(stored.y, 0));
    if (position.x > 2 * display.x / 3)
        position.x = 0;
    if (position.y > 2 * display.y / 3)
        position.y = 0;
    return position;
}

wxSize SizeWithinWorkArea(const wxSize& stored, const wxSize& work_area)
{
    // A work area the toolkit could not tell (0 or less) bounds nothing.
    const auto fit = [](int size, int room) { return room > 0 ? std::min(size, room) : size; };
    return wxSize(fit(stored.x, work_area.x), fit(stored.y, work_area.y));
}

WindowGeometry ReadWindowGeometry(const SettingsFile& file, const wxSize& display, const wxSize& work_area)
{
    WindowGeometry geometry;
    int packed = 0;
    if (ReadRegInt(file, kSize, packed))
    {
        UnpackWindowPair(packed, geometry.size.x, geometry.size.y);
        if (geometry.size.x < 1 || geometry.size.y < 1)
            geometry.size = WindowGeometry().size;
        geometry.size = SizeWithinWorkArea(geometry.size, work_area);
    }
    if (ReadRegInt(file, kPos, packed))
        UnpackWindowPair(packed, geometry.position.x, geometry.position.y);
    geometry.position = PositionOnDisplay(geometry.position, display);
    ReadRegBool(file, kMax, geometry.maximised);
    return geometry;
}

void WriteWindowGeometry(SettingsFile& file, const wxRect& rect, bool maximised)
{
    WriteRegLong(file, kSize, PackWindowPair(rect.width, rect.height));
    WriteRegLong(file, kPos, PackWindowPair(rect.x, rect.y));
    WriteRegBool(file, kMax, maximised);
}

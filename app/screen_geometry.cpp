// Scales rectangles and points between laid-out and device pixels; who asks is the shell's.

#include "app/screen_geometry.h"

#include <cmath>

namespace {

int scaled(int coordinate, int origin, double scale)
{
    // Measuring from the origin keeps the screen's corner fixed. lround rounds halves away from
    // zero, so 3 at scale 1.5 from origin 0 becomes 5.
    return origin + static_cast<int>(std::lround((coordinate - origin) * scale));
}

} // namespace

namespace ScreenGeometry {

Rect toDevice(const Rect& rect, const Screen& screen)
{
    const int left = scaled(rect.x, screen.origin.x, screen.scale);
    const int top = scaled(rect.y, screen.origin.y, screen.scale);
    // Scaling the far edges rather than the size keeps neighbours touching: at 1.5, x 1 width 1
    // gives left 2, right 3, so width 1.
    const int right = scaled(rect.x + rect.width, screen.origin.x, screen.scale);
    const int bottom = scaled(rect.y + rect.height, screen.origin.y, screen.scale);
    return {left, top, right - left, bottom - top};
}

Point toDevice(const Point& point, const Screen& screen)
{
    return {scaled(point.x, screen.origin.x, screen.scale), scaled(point.y, screen.origin.y, screen.scale)};
}

Point fromDevice(const Point& point, const Screen& screen)
{
    const auto unscaled = [&screen](int coordinate, int origin) {
        // Flooring picks the pixel that contains the point, left of the origin too: 4 at 1.5 is
        // 2.67, so 2.
        return origin + static_cast<int>(std::floor((coordinate - origin) / screen.scale));
    };
    return {unscaled(point.x, screen.origin.x), unscaled(point.y, screen.origin.y)};
}

} // namespace ScreenGeometry

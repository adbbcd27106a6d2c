#pragma once

// Where a rectangle laid out in a screen's device-independent pixels lies in
// the screen's own pixels, and back. The toolkit lays a scaled screen (150 %,
// 200 %) out in device-independent pixels, with the screen's top-left corner
// the same in both; every distance from that corner grows by the screen's
// scale. It knows nothing of windows or assistive technology; see
// ScreenPixelBridge.

namespace ScreenGeometry {

struct Point {
    int x = 0;
    int y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Screen {
    // The top-left corner, the same in both kinds of pixel.
    Point origin;
    // Device pixels to a device-independent one: 1.5 at 150 %.
    double scale = 1.0;
};

// The device pixels a rectangle covers: its edges scaled and rounded to the
// nearest pixel, so that rectangles side by side stay side by side. An empty
// rectangle stays empty.
Rect toDevice(const Rect& rect, const Screen& screen);

// The device pixel a point is drawn at.
Point toDevice(const Point& point, const Screen& screen);

// The device-independent pixel that holds a device pixel.
Point fromDevice(const Point& point, const Screen& screen);

} // namespace ScreenGeometry

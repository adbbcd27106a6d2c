#include "app/screen_geometry.h"

#include <gtest/gtest.h>

namespace {

using ScreenGeometry::Point;
using ScreenGeometry::Rect;
using ScreenGeometry::Screen;

TEST(ScreenGeometry, ScalesEveryDistanceFromTheScreensCorner)
{
    struct Row {
        const char* name;
        Screen screen;
        Rect laidOut;
        Rect device;
    };
    const Row rows[] = {
        {"at 100 %", {{0, 0}, 1.0}, {100, 60, 460, 260}, {100, 60, 460, 260}},
        {"at 200 %", {{0, 0}, 2.0}, {50, 30, 460, 260}, {100, 60, 920, 520}},
        {"at 150 %", {{0, 0}, 1.5}, {67, 40, 460, 260}, {101, 60, 690, 390}},
        // Odd edges round to the nearest pixel; the width follows the edges,
        // so that a control beside another still meets it.
        {"at 150 %, odd edges", {{0, 0}, 1.5}, {11, 11, 105, 27}, {17, 17, 157, 40}},
        {"at 125 %", {{0, 0}, 1.25}, {3, 5, 7, 9}, {4, 6, 9, 12}},
        // A second screen to the right keeps its corner.
        {"a screen at 1920", {{1920, 0}, 2.0}, {1970, 30, 10, 10}, {2020, 60, 20, 20}},
        {"an empty rectangle", {{0, 0}, 2.0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ScreenGeometry::toDevice(row.laidOut, row.screen), row.device) << row.name;
        const Point corner = ScreenGeometry::toDevice(Point{row.laidOut.x, row.laidOut.y}, row.screen);
        EXPECT_EQ(corner, (Point{row.device.x, row.device.y})) << row.name;
    }
}

TEST(ScreenGeometry, FindsTheLaidOutPixelThatHoldsADevicePixel)
{
    const Screen double_{{0, 0}, 2.0};
    EXPECT_EQ(ScreenGeometry::fromDevice({100, 60}, double_), (Point{50, 30}));
    EXPECT_EQ(ScreenGeometry::fromDevice({101, 61}, double_), (Point{50, 30}));
    const Screen oneAndAHalf{{0, 0}, 1.5};
    // Device pixels 0 to 2 lie in laid-out pixels 0 and 1.
    EXPECT_EQ(ScreenGeometry::fromDevice({2, 2}, oneAndAHalf), (Point{1, 1}));
    EXPECT_EQ(ScreenGeometry::fromDevice({3, 3}, oneAndAHalf), (Point{2, 2}));
    const Screen right{{1920, 0}, 2.0};
    EXPECT_EQ(ScreenGeometry::fromDevice({2020, 60}, right), (Point{1970, 30}));
    // Back and forth, every pixel of a control lands in the control.
    for (int x = 0; x < 300; ++x) {
        const Point there = ScreenGeometry::toDevice(ScreenGeometry::fromDevice({x, x}, oneAndAHalf), oneAndAHalf);
        EXPECT_LE(there.x, x);
        EXPECT_GT(there.x + 2, x);
    }
}

} // namespace

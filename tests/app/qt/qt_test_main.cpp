// Runs GoogleTest inside a QApplication on the offscreen platform, which
// needs no display, unless QT_QPA_PLATFORM names another (the Wayland run
// names wayland). The application is dressed as the program dresses it, in
// the light style no desktop setting changes.

#include "app/qt/window_style.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    WindowAppearance appearance(application);
    appearance.apply(Appearance::lookFor({}));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

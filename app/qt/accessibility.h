#pragma once

// What the window's own widgets tell assistive technology, where Qt's
// defaults fall short: the window as a window (a frame) named by its title,
// the entry field's text as one run (Qt 6.4 reports
// none, and screen readers then lose its last character), the reason line
// as the window's status line whose name is the sentence it shows, and the
// notices an Announcer shows in it. It decides nothing about what is said;
// see Announcer and the Controller.

// Gives the window's widgets the interfaces below from now on, and tells
// assistive technology where they are in the screen's own pixels (see
// ScreenPixelBridge). Idempotent.
void installAccessibleInterfaces();

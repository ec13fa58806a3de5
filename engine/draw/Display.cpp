/*
 * Holds the installed display as an unowned pointer, with a static headless one when null.
 */
#include "engine/draw/Display.h"

namespace eng {

namespace {
Display*& current() {
    static Display* d = nullptr;
    return d;
}
} // namespace

Display& display() {
    static HeadlessDisplay headless;
    Display* d = current();
    return d ? *d : headless;
}

void set_display(Display* d) { current() = d; }

} // namespace eng

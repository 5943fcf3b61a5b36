#pragma once

#include <functional>

class QWidget;

namespace tallyfern {

// Runs `then` once `window` has painted its first frame, so that what a desktop can
// wait for (the window icon, which X11 takes at every size it is offered) is kept
// out of the time until the window shows.
void afterFirstFrame(QWidget& window, std::function<void()> then);

}  // namespace tallyfern

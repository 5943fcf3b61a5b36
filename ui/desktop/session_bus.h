#pragma once

#include <thread>

namespace tallyfern {

// Qt's bridge to screen readers connects to the session bus the first time a
// window is named, and waits there until it is connected; the first text laid
// out waits for the font database, longer still. Called once the application
// exists, this connects on a thread of its own while the fonts load here, so
// the two waits overlap. The returned thread ends once the bus is connected;
// it is empty on platforms whose bridge does not use the bus.
[[nodiscard]] std::jthread connectSessionBusWhileFontsLoad();

}  // namespace tallyfern

#pragma once

class QWidget;

namespace tallyfern {

// Keeps a fixed-size window at its size: a request to maximise it or to make
// it full screen, from the window manager's menu or keys, or from a title bar
// that the toolkit draws itself, is declined and the window shows as before.
void keepWindowSize(QWidget& window);

}  // namespace tallyfern

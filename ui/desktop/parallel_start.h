#pragma once

#include <functional>
#include <thread>

namespace tallyfern {

// Two waits of every start run beside the program's own work rather than
// before it. Reading the font configuration, the larger part of loading the
// fonts, needs nothing of Qt's, so it runs while Qt starts. Qt's bridge to
// screen readers connects to the session bus the first time a window is named
// and waits until it is connected, so that connection is made while the fonts
// load. Each thread ends once its work is done.
class ParallelStart {
 public:
  // Before the application exists: starts reading the font configuration.
  ParallelStart();
  // The same, with what reads it given: fontconfig's own by default.
  explicit ParallelStart(std::function<void()> readFontConfiguration);

  // Once the application exists and before its first window: starts
  // connecting to the session bus, on the platforms whose bridge uses it,
  // and loads the fonts here meanwhile.
  void loadFontsWhileTheBusConnects();

  bool connectsToTheSessionBus() const { return sessionBus_.joinable(); }

 private:
  std::jthread fontConfiguration_;
  std::jthread sessionBus_;
};

}  // namespace tallyfern

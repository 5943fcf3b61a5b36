#pragma once

#include <QApplication>

namespace tallyfern {

// Rings when a window refuses a command: the system's beep, or in tests
// a bell that counts its rings.
class Bell {
 public:
  virtual ~Bell() = default;
  virtual void ring() = 0;
};

class SystemBell final : public Bell {
 public:
  void ring() override { QApplication::beep(); }
};

}  // namespace tallyfern

#pragma once

#include <QWidget>
#include <cstdint>

namespace tallyfern {

// An invisible control that takes the keyboard focus after most commands
// and reports every character typed while it holds it. Screen readers hear
// the display through it: its accessible name follows the display ("Display
// 15"), so they read it out as the focus comes back after a command, and
// again whenever the display changes while it holds the focus.
class FocusSink final : public QWidget {
  Q_OBJECT

 public:
  explicit FocusSink(QWidget* parent = nullptr);

  void followDisplay(const QString& shown);

 signals:
  void characterTyped(std::int16_t code);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tallyfern

#pragma once

#include <QWidget>
#include <cstdint>

namespace tallyfern {

// An invisible control that takes the keyboard focus after most commands
// and reports every character typed while it holds it. Screen readers meet
// it as "Display"; the results themselves they hear from the window's
// announcer, wherever the focus is.
class FocusSink final : public QWidget {
  Q_OBJECT

 public:
  explicit FocusSink(QWidget* parent = nullptr);

 signals:
  void characterTyped(std::int16_t code);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tallyfern

#pragma once

#include <QLabel>

namespace tallyfern {

// A label that shows one character. The Unicode control pictures ("␀" to
// "␡") it may hold are drawn as the control's abbreviation in a small box,
// as text editors show control characters: few fonts have these pictures,
// and those that do draw them too small to read. Screen readers still get
// the picture's own name.
class CharacterLabel final : public QLabel {
  Q_OBJECT

 public:
  explicit CharacterLabel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tallyfern

#pragma once

#include <QLabel>
#include <string>

#include "core/display.h"

namespace tallyfern {

// The calculator's display. It keeps its text exactly as given, however long
// or strange, but shows only what a one-line display can: the end of the
// text (it is right-aligned), on one line, with control characters blanked.
class DisplayLabel final : public QLabel, public Display {
  Q_OBJECT

 public:
  // More UTF-16 units than the display can ever show at once.
  static constexpr qsizetype kShownCharacters = 200;

  explicit DisplayLabel(QWidget* parent = nullptr);

  std::string text() const override { return text_; }
  void setText(const std::string& text) override;

 signals:
  void rightButtonReleased(QPoint globalPosition);
  // What the display can show of its text, as QLabel::text() holds it.
  void shownTextChanged(const QString& shown);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::string text_;
};

}  // namespace tallyfern

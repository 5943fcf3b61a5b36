#pragma once

#include <QPushButton>

namespace tallyfern {

// How a button's stored background colour is shown.
enum class Face {
  Standard,      // the usual button colour
  White,         // a white face
  WindowColour,  // the system's window-background colour
  Black,         // a black ring around a standard face, so the caption stays readable
};

// A push button whose caption wraps onto further lines when it is too wide,
// as a classic push button's does.
class KeyButton final : public QPushButton {
  Q_OBJECT

 public:
  KeyButton(const QString& caption, Face face, QWidget* parent = nullptr);

  Face face() const { return face_; }

  // Where the caption is drawn.
  QRect captionArea() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Face face_;
};

}  // namespace tallyfern

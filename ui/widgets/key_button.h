#pragma once

#include <QPushButton>
#include <QTimer>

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

  // The key typed to press it ("7", "Enter"), empty for none.
  const QString& typedKey() const { return typedKey_; }
  void setTypedKey(const QString& key) { typedKey_ = key; }

  // Shows the button pressed for a moment, as a picture only: for a key
  // typed to run its command. Not while the mouse holds it down.
  void showPressedBriefly();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Face face_;
  QString typedKey_;
  QTimer pressedPicture_;
};

}  // namespace tallyfern

#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tallyfern {

class Announcer;

// The character codes window: a code typed between the parentheses of
// Chr$( ) shows its character, a character typed between those of Asc( )
// shows its code, after every edit. It closes through its frame, which
// discards it, or hides through its OK button, which keeps its texts. A
// window of its own, no child of the main window, so either can come in
// front of the other.
class CharacterCodesWindow final : public QWidget {
  Q_OBJECT

 public:
  // A window of the main window's, with its icon, font and colours.
  explicit CharacterCodesWindow(QWidget* mainWindow);

 private:
  void showCharacterOfCode();
  void showCodeOfCharacter();
  void hideAndReturnToMainWindow();

  QPointer<QWidget> mainWindow_;
  QLineEdit* codeBox_ = nullptr;
  QLineEdit* characterBox_ = nullptr;
  QLabel* characterLabel_ = nullptr;
  QLabel* codeLabel_ = nullptr;
  QPushButton* okButton_ = nullptr;
  Announcer* announcer_ = nullptr;
};

}  // namespace tallyfern

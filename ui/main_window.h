#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

#include "core/focus.h"
#include "ui/system_clipboard.h"
#include "windows/main_window_commands.h"

class QLabel;
class QMenu;

namespace tallyfern {

class Announcer;
class CharacterCodesWindow;
class DisplayLabel;
class FactoringWindow;
class FocusSink;
class KeyButton;
class EntryListView;
class TapeView;

// The calculator's main window: display, keypad, function column, paper tape
// and memory section. Closing it ends the program.
class MainWindow final : public QWidget, private Focus {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  MainWindowCommands& commands() { return *commands_; }

  void toggleView();
  void btnAdd_Click();
  void copyDisplay();
  void factorsToMemory();
  void btnChar_Click();
  void drawGraph();
  void openFactoringWindow();
  void displayMouseUp(Qt::MouseButton button, QPoint globalPosition);

  static QSize fullClientSize();
  static QSize compactClientSize();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void toFocusSink() override;
  void announceDisplay();
  void Form_Load();
  void buildKeypad();
  void buildButtons();
  void buildTapeAndMemory();
  void buildEditMenu();

  DisplayLabel* display_ = nullptr;
  TapeView* tape_ = nullptr;
  EntryListView* memoryList_ = nullptr;
  FocusSink* focusSink_ = nullptr;
  Announcer* announcer_ = nullptr;
  KeyButton* viewToggle_ = nullptr;
  QMenu* editMenu_ = nullptr;
  QPointer<FactoringWindow> factoringWindow_;  // until closed through its frame
  std::array<KeyButton*, 21> number_{};
  SystemClipboard clipboard_;
  std::unique_ptr<MainWindowCommands> commands_;
  QPointer<CharacterCodesWindow> characterCodes_;  // none until Char, and after its frame closed it
};

}  // namespace tallyfern

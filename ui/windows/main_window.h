#pragma once

#include <QIcon>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <string_view>

#include "core/focus.h"
#include "ui/desktop/bell.h"
#include "ui/desktop/system_clipboard.h"
#include "windows/main_window_command_table.h"
#include "windows/main_window_commands.h"
#include "windows/main_window_keys.h"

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
class TabOrder;
class TapeOutput;
class TapeView;

// The calculator's main window: display, keypad, function column, paper tape
// and memory section. Closing it ends the program.
class MainWindow final : public QWidget, private Focus {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  MainWindowCommands& commands() { return *commands_; }
  // Save Tape As and Print Tape.
  TapeOutput& tapeOutput() { return *tapeOutput_; }

  // Runs the command of a button, as a click on it does.
  void run(const MainWindowCommand& command);
  void run(std::string_view role);
  // Runs the command of a typed key, as a click on its button does, showing
  // the button pressed for a moment.
  void runTyped(const KeyCommand& key);
  // Refused commands, here and in a factoring window made afterwards, ring
  // this bell rather than the system's.
  void ringOnRefusal(Bell& bell) { bell_ = &bell; }

  void toggleView();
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
  void buildKeypad(TabOrder& tabs);
  void buildButtons(TabOrder& tabs);
  void buildTapeAndMemory(TabOrder& tabs);
  void buildEditMenu();
  void takeTypedKeys();

  DisplayLabel* display_ = nullptr;
  TapeView* tape_ = nullptr;
  TapeOutput* tapeOutput_ = nullptr;
  FocusSink* focusSink_ = nullptr;
  Announcer* announcer_ = nullptr;
  KeyButton* viewToggle_ = nullptr;
  QMenu* editMenu_ = nullptr;
  QPointer<FactoringWindow> factoringWindow_;  // until closed through its frame
  std::array<KeyButton*, 21> number_{};
  SystemClipboard clipboard_;
  SystemBell systemBell_;
  Bell* bell_ = &systemBell_;
  std::unique_ptr<MainWindowCommands> commands_;
  std::unique_ptr<EntryListView> memoryList_;      // after the list it shows, so it goes first
  QPointer<CharacterCodesWindow> characterCodes_;  // none until Char, and after its frame closed it
  bool speakResults_ = true;  // false while a typed key runs whose echo says its result
  QIcon graphIcon_;           // one for every graph window, drawn as each size is first shown
};

}  // namespace tallyfern

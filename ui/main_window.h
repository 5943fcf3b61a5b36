#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "core/focus.h"
#include "ui/commands.h"
#include "ui/system_clipboard.h"

class QLabel;
class QMenu;

namespace tallyfern {

class DisplayLabel;
class FocusSink;
class KeyButton;
class MemoryListView;
class TapeView;

// The calculator's main window: display, keypad, function column, paper tape
// and memory section. Closing it ends the program.
class MainWindow final : public QWidget, private Focus {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  Commands& commands() { return *commands_; }

  void Command1_Click();  // the view toggle
  void btnAdd_Click();
  void Command7_Click();  // Factors to Mem
  void drawGraph();
  void Label1_MouseUp(Qt::MouseButton button, QPoint globalPosition);

  static QSize fullClientSize();
  static QSize compactClientSize();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void toFocusSink() override;
  void Form_Load();
  void buildKeypad();
  void buildButtons();
  void buildTapeAndMemory();
  void buildEditMenu();
  void setTabOrder();

  DisplayLabel* display_ = nullptr;
  TapeView* tape_ = nullptr;
  MemoryListView* memoryList_ = nullptr;
  FocusSink* focusSink_ = nullptr;
  KeyButton* viewToggle_ = nullptr;
  QMenu* editMenu_ = nullptr;
  std::array<KeyButton*, 21> number_{};
  SystemClipboard clipboard_;
  std::unique_ptr<Commands> commands_;
};

}  // namespace tallyfern

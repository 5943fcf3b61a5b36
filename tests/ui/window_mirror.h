#pragma once

#include <QString>
#include <QtTest>
#include <vector>

#include "memory/list_of_entries.h"
#include "support/calculator_desk.h"
#include "window_driver.h"
#include "windows/main_window_command_table.h"

// The commands of the main window's buttons that change no more than the
// window shows: every one but those that open other windows.
inline std::vector<const tallyfern::MainWindowCommand*> commandsOnTheMainWindow() {
  std::vector<const tallyfern::MainWindowCommand*> commands;
  for (const tallyfern::MainWindowCommand& command : tallyfern::kMainWindowCommands) {
    const tallyfern::WindowPart part = command.windowPart;
    if (part == tallyfern::WindowPart::None || part == tallyfern::WindowPart::ToggleView)
      commands.push_back(&command);
  }
  return commands;
}

// Whether the real main window shows what the desk that mirrors it
// computes: the display, the operands, the memory list and the list box's
// rows and selection. A difference is recorded as the test's failure,
// naming the step.
inline void checkWindowMirrorsDesk(const WindowDriver& driver,
                                   const tallyfern::testing::CalculatorDesk& desk,
                                   const QString& at) {
  const tallyfern::MainWindowCommands& window = driver.commands();
  QVERIFY2(driver.display().toStdString() == desk.display.text(), qPrintable(at));
  QVERIFY2(window.calculator.operand(0) == desk.calc.operand(0), qPrintable(at));
  QVERIFY2(window.calculator.operand(1) == desk.calc.operand(1), qPrintable(at));
  QVERIFY2(window.calculator.currentIndex() == desk.calc.currentIndex(), qPrintable(at));
  QVERIFY2(window.memoryList.entries() == desk.list.entries(), qPrintable(at));
  QVERIFY2(window.memoryList.selection() == desk.list.selection(), qPrintable(at));
  QVERIFY2(window.memoryList.count() <= tallyfern::ListOfEntries::kCapacity, qPrintable(at));
  QVERIFY2(driver.memoryList()->model()->rowCount() == window.memoryList.count(), qPrintable(at));
  QVERIFY2(driver.shownSelection() == window.memoryList.selection(), qPrintable(at));
}

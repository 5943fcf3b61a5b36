#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "core/focus.h"
#include "memory/entry_list.h"
#include "memory/list_of_entries.h"
#include "ui/desktop/bell.h"
#include "windows/factoring_command_table.h"
#include "windows/factoring_commands.h"

class QLineEdit;

namespace tallyfern {

class Announcer;
class TabOrder;
class EntryListView;

// The factoring window: factor pairs of n whose sum or difference is s, and
// (reached with the Tab key alone) the roots of a quadratic, collected in a
// list from which they are copied into the memory list. A window of its
// own, no child of the main window, so either can come in front of the
// other; it deletes itself when closed through its frame, while Done only
// hides it.
class FactoringWindow final : public QWidget, private Focus {
  Q_OBJECT

 public:
  // Refused commands ring the bell.
  FactoringWindow(ListOfEntries& memoryList, Bell& bell, QWidget* mainWindow);
  ~FactoringWindow() override;

  EntryList& factorList() { return factorList_; }

  static QSize openingClientSize();

  // Runs the command of a button, as a click on it does. A refused command beeps.
  void run(const FactoringCommand& command);

 private:
  void toFocusSink() override;
  void buildControls(TabOrder& tabs);
  QLineEdit* textBox(const char* name) const;
  void announceList();

  Bell& bell_;
  QPointer<QWidget> mainWindow_;
  EntryList factorList_;
  FactoringCommands commands_;
  std::unique_ptr<EntryListView> listView_;  // after the list it shows, so it goes first
  QWidget* focusSink_ = nullptr;
  Announcer* announcer_ = nullptr;
  QLineEdit* nBox_ = nullptr;
  QLineEdit* sBox_ = nullptr;
  QLineEdit* aBox_ = nullptr;
  QLineEdit* bBox_ = nullptr;
  QLineEdit* cBox_ = nullptr;
};

}  // namespace tallyfern

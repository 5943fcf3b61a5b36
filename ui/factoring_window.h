#pragma once

#include <QPointer>
#include <QWidget>

#include "core/focus.h"
#include "memory/entry_list.h"
#include "memory/memory_list.h"
#include "windows/factoring_commands.h"

class QLineEdit;

namespace tallyfern {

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
  FactoringWindow(MemoryList& memoryList, QWidget* mainWindow);
  ~FactoringWindow() override;

  EntryList& factorList() { return factorList_; }

  static QSize openingClientSize();

  // The buttons' commands. A refused command beeps.
  void done();
  void searchFactorPairs();
  void addQuadraticRoots();
  void copySelectedToMemory();
  void copyAllToMemory();
  void removeSelected();
  void removeAll();

 private:
  void toFocusSink() override;
  void buildControls();
  QLineEdit* textBox(const char* name) const;

  QPointer<QWidget> mainWindow_;
  EntryList factorList_;
  FactoringCommands commands_;
  EntryListView* listView_ = nullptr;
  QWidget* focusSink_ = nullptr;
  QLineEdit* nBox_ = nullptr;
  QLineEdit* sBox_ = nullptr;
  QLineEdit* aBox_ = nullptr;
  QLineEdit* bBox_ = nullptr;
  QLineEdit* cBox_ = nullptr;
};

}  // namespace tallyfern

#pragma once

#include <QListView>

#include "memory/entry_list.h"

namespace tallyfern {

class EntryListModel;

// A list box over an entry list: it shows the list's entries and selection,
// and a selection the user makes with the mouse or the keys becomes the
// list's selection.
class EntryListView final : public QListView {
  Q_OBJECT

 public:
  explicit EntryListView(EntryList& list, QWidget* parent = nullptr);

  EntryList& list() const;

 signals:
  // A double-click on an entry, after the entry was selected.
  void entryDoubleClicked();
  // Entries came, went or changed.
  void entriesChanged();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  void reportFocusedEntry();
  void showSelection(int selection);
  void takeUsersSelection();

  EntryListModel* model_;
  bool showingSelection_ = false;
};

}  // namespace tallyfern

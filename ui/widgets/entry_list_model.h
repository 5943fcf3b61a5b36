#pragma once

#include <QAbstractListModel>

#include "memory/entry_list.h"
#include "memory/list_observer.h"

namespace tallyfern {

// Shows an entry list to Qt's views without a copy of its entries: each
// change of the list becomes one model signal. An entry shows on one line,
// cut short when very long; entryText() of the list stays the whole text.
class EntryListModel final : public QAbstractListModel, private ListObserver {
  Q_OBJECT

 public:
  static constexpr int kShownCharacters = 200;

  explicit EntryListModel(EntryList& list, QObject* parent = nullptr);
  ~EntryListModel() override;

  EntryList& list() const { return list_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // True while the list is between the two halves of a change.
  bool changing() const { return changing_; }

 signals:
  // The list's selection changed, or a change of its entries moved it.
  void listSelectionChanged(int selection);
  void listReset();

 private:
  void beforeInsert(int first, int last) override;
  void afterInsert() override;
  void beforeRemove(int first, int last) override;
  void afterRemove() override;
  void beforeReset() override;
  void afterReset() override;
  void entryChanged(int index) override;
  void selectionChanged(int selection) override;

  EntryList& list_;
  bool changing_ = false;
};

}  // namespace tallyfern

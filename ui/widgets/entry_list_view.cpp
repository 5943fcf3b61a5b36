#include "ui/widgets/entry_list_view.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QTimer>

#include "ui/widgets/entry_list_model.h"

namespace tallyfern {

EntryListView::EntryListView(EntryList& list, QWidget* parent)
    : QListView(parent), model_(new EntryListModel(list, this)) {
  setModel(model_);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(model_, &EntryListModel::listSelectionChanged, this, &EntryListView::showSelection);
  connect(model_, &EntryListModel::listReset, this, &QAbstractItemView::scrollToTop);
  connect(model_, &QAbstractItemModel::rowsInserted, this, &EntryListView::entriesChanged);
  connect(model_, &QAbstractItemModel::rowsRemoved, this, &EntryListView::entriesChanged);
  connect(model_, &QAbstractItemModel::modelReset, this, &EntryListView::entriesChanged);
  connect(model_, &QAbstractItemModel::dataChanged, this, &EntryListView::entriesChanged);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &EntryListView::takeUsersSelection);
  connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    if (!index.isValid()) return;
    this->list().select(index.row());
    emit entryDoubleClicked();
  });
}

EntryList& EntryListView::list() const { return model_->list(); }

void EntryListView::showSelection(int selection) {
  showingSelection_ = true;
  if (selection == ListOfEntries::kNoSelection) {
    selectionModel()->clear();
  } else {
    const QModelIndex selected = model_->index(selection);
    selectionModel()->setCurrentIndex(selected, QItemSelectionModel::ClearAndSelect);
    scrollTo(selected);
  }
  showingSelection_ = false;
}

// Entering the list by keyboard, a screen reader hears the entry the arrow
// keys start from: the selected one, else the first. A click picks its own.
void EntryListView::focusInEvent(QFocusEvent* event) {
  QListView::focusInEvent(event);
  const bool byKeyboard =
      event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
  if (!byKeyboard || model_->rowCount() == 0) return;
  const int selection = list().selection();
  const QModelIndex start = model_->index(selection == ListOfEntries::kNoSelection ? 0 : selection);
  if (currentIndex() != start)
    selectionModel()->setCurrentIndex(start, QItemSelectionModel::NoUpdate);
  // After Qt has told of the list itself taking the focus.
  QTimer::singleShot(0, this, [this] {
    if (hasFocus()) reportFocusedEntry();
  });
}

// The list view tells assistive technology that its current entry has the
// focus even while another control holds it; only the real focus is told.
void EntryListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QAbstractItemView::currentChanged(current, previous);
  if (hasFocus()) reportFocusedEntry();
}

void EntryListView::reportFocusedEntry() {
  if (!currentIndex().isValid()) return;
  QAccessibleEvent event(this, QAccessible::Focus);
  event.setChild(currentIndex().row());
  QAccessible::updateAccessibility(&event);
}

// Qt's own adjustments while rows come and go are not the user's choice.
void EntryListView::takeUsersSelection() {
  if (showingSelection_ || model_->changing()) return;
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  const int row = selected.isEmpty() ? ListOfEntries::kNoSelection : selected.front().row();
  if (row != list().selection()) list().select(row);
}

}  // namespace tallyfern

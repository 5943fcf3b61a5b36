/*
 * Keeps a Qt list view and the selection of its EntryList in step, in both directions. A selection
 * made in the list arrives through the model and is shown; one made by the user is written back to
 * the list. Two flags, showingSelection_ here and changing() in the model, keep either direction
 * from echoing the other.
 */
#include "ui/entry_list_view.h"

#include "ui/entry_list_model.h"

namespace tallyfern {

EntryListView::EntryListView(EntryList& list, QWidget* parent)
    : QListView(parent), model_(new EntryListModel(list, this)) {
  setModel(model_);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(model_, &EntryListModel::listSelectionChanged, this, &EntryListView::showSelection);
  connect(model_, &EntryListModel::listReset, this, &QAbstractItemView::scrollToTop);
  // Connected after setModel, which creates the selection model used here.
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &EntryListView::takeUsersSelection);
  connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    if (!index.isValid()) return;
    // Selected first, so that receivers of the signal find the double-clicked entry selected in
    // the list.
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

// Qt's own adjustments while rows come and go are not the user's choice.
void EntryListView::takeUsersSelection() {
  if (showingSelection_ || model_->changing()) return;
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  const int row = selected.isEmpty() ? ListOfEntries::kNoSelection : selected.front().row();
  // Writing back an unchanged row would only set off another notice.
  if (row != list().selection()) list().select(row);
}

}  // namespace tallyfern

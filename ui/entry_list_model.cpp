/*
 * Shows an EntryList to Qt's views as a flat list of shortened, one-line texts. The model observes
 * the list and turns each before/after pair of notices into the matching begin/end calls, so the
 * views learn of a change on both sides of it. changing_ is true between the two, which lets the
 * view tell Qt's own selection changes from the user's.
 */
#include "ui/entry_list_model.h"

#include <algorithm>

#include "ui/one_line_text.h"

namespace tallyfern {

EntryListModel::EntryListModel(EntryList& list, QObject* parent)
    : QAbstractListModel(parent), list_(list) {
  list_.setObserver(this);
}

// The list keeps a pointer to this model, so it must still exist here to be told to drop it.
EntryListModel::~EntryListModel() { list_.setObserver(nullptr); }

int EntryListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : list_.count();
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= list_.count()) return {};
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
  const std::string& text = list_.entries()[static_cast<std::size_t>(index.row())];
  // Only the start of a long entry is converted: it is all that shows.
  std::size_t converted = std::min(text.size(), std::size_t{kShownCharacters} * 4);
  // If the cut falls on the third byte of a three-byte character, it moves back two bytes, to that
  // character's start.
  while (converted < text.size() && (static_cast<unsigned char>(text[converted]) & 0xC0) == 0x80)
    --converted;  // never split a character
  QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(converted));
  if (shown.size() > kShownCharacters || converted < text.size()) {
    shown.truncate(kShownCharacters);
    // A character outside the basic plane takes two QChars; half of one left at the cut is
    // dropped.
    if (shown.back().isHighSurrogate()) shown.chop(1);
    shown += QChar(0x2026);
  }
  blankControlCharacters(shown);
  return shown;
}

void EntryListModel::beforeInsert(int first, int last) {
  changing_ = true;
  beginInsertRows({}, first, last);
}

void EntryListModel::afterInsert() {
  endInsertRows();
  changing_ = false;
}

void EntryListModel::beforeRemove(int first, int last) {
  changing_ = true;
  beginRemoveRows({}, first, last);
}

void EntryListModel::afterRemove() {
  endRemoveRows();
  changing_ = false;
}

void EntryListModel::beforeReset() {
  changing_ = true;
  beginResetModel();
}

void EntryListModel::afterReset() {
  endResetModel();
  // Lowered before listReset goes out, so its receivers see a settled list.
  changing_ = false;
  emit listReset();
}

void EntryListModel::entryChanged(int row) {
  const QModelIndex changed = index(row);
  emit dataChanged(changed, changed);
}

void EntryListModel::selectionChanged(int selection) { emit listSelectionChanged(selection); }

}  // namespace tallyfern

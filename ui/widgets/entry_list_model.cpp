/*
 * Presents an EntryList as the rows of a Qt model, reading an entry's text only when a view asks
 * for it. The list calls back before and after an insertion, removal or reset, and these pairs
 * become the begin and end calls Qt requires, with changing_ true in between. The model is the
 * list's observer until its destructor runs, so the list must outlive it.
 */
#include "ui/widgets/entry_list_model.h"

#include "core/text.h"
#include "ui/text/one_line_text.h"
#include "ui/text/qt_text.h"

namespace tallyfern {

EntryListModel::EntryListModel(EntryList& list, QObject* parent)
    : QAbstractListModel(parent), list_(list) {
  list_.setObserver(this);
}

EntryListModel::~EntryListModel() { list_.setObserver(nullptr); }

int EntryListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : list_.count();
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= list_.count()) return {};
  if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
  const std::string& text = list_.entries()[static_cast<std::size_t>(index.row())];
  // Only the start of a long entry is converted: it is all that shows.
  const std::string_view converted = text::firstUnits(text, std::size_t{kShownCharacters} * 4);
  QString shown = QString::fromUtf8(converted.data(), static_cast<qsizetype>(converted.size()));
  // An entry of 300 ASCII letters converts whole but is over the limit, so it shows 200 letters
  // and an ellipsis.
  if (shown.size() > kShownCharacters || converted.size() < text.size()) {
    shown = qtStringOf(text::firstUnits(utf16Of(shown), kShownCharacters)).toString();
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
  // Cleared after endInsertRows(), which emits rowsInserted, so slots called directly by that
  // signal still find changing() true.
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
  changing_ = false;
  // Sent last, so its receivers find the model reset and changing() false.
  emit listReset();
}

void EntryListModel::entryChanged(int row) {
  const QModelIndex changed = index(row);
  emit dataChanged(changed, changed);
}

void EntryListModel::selectionChanged(int selection) { emit listSelectionChanged(selection); }

}  // namespace tallyfern

/*
 * Implements the memory list on a Qt list widget whose rows may show less than they store.
 * Incoming text passes through shownEntry, which makes the one-line form and keeps the original
 * bytes only when the two differ; entryText prefers those bytes and otherwise reads the row
 * itself. Rows are addressed by index, and itemAt turns a bad index into an exception before
 * anything is changed.
 */
#include "ui/memory_list_view.h"

#include <stdexcept>

#include "ui/one_line_text.h"

namespace tallyfern {
namespace {

constexpr int kFullTextRole = Qt::UserRole;

QString fromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// An entry shows its text on one line, cut short when very long. What it
// shows, and the full text when that differs from what is shown.
struct ShownEntry {
  QString shown;
  QVariant full;
};

// A text of 250 plain characters shows its first 200 and an ellipsis, and all 250 are kept as the
// full text. An invalid variant means that the shown text is already complete.
ShownEntry shownEntry(const std::string& text) {
  QString shown = fromUtf8(text);
  const bool cut = shown.size() > MemoryListView::kShownCharacters;
  if (cut) shown = shown.left(MemoryListView::kShownCharacters) + QChar(0x2026);
  const bool blanked = blankControlCharacters(shown);
  return {shown, cut || blanked ? QVariant(QByteArray::fromStdString(text)) : QVariant()};
}

void setItemText(QListWidgetItem& item, const std::string& text) {
  ShownEntry entry = shownEntry(text);
  item.setText(entry.shown);
  // Set even when invalid, so that overwriting a long entry with a short one drops the old full
  // text.
  item.setData(kFullTextRole, entry.full);
}

}  // namespace

MemoryListView::MemoryListView(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setAccessibleName(tr("Memory"));
  connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    select(row(item));
    emit entryDoubleClicked();
  });
}

QListWidgetItem* MemoryListView::itemAt(int index) const {
  QListWidgetItem* found = item(index);
  if (found == nullptr) throw std::out_of_range("memory list index out of range");
  return found;
}

std::string MemoryListView::entryText(int index) const {
  const QListWidgetItem* entry = itemAt(index);
  const QVariant full = entry->data(kFullTextRole);
  return full.isValid() ? full.toByteArray().toStdString() : entry->text().toStdString();
}

void MemoryListView::setEntryText(int index, const std::string& text) {
  setItemText(*itemAt(index), text);
}

bool MemoryListView::append(const std::string& text) {
  if (isFull()) return false;
  auto* entry = new QListWidgetItem;
  setItemText(*entry, text);
  addItem(entry);
  return true;
}

void MemoryListView::remove(int index) {
  // Read before the removal, since Qt may select another row when one goes. With row 4 selected,
  // removing row 2 leaves the same entry selected, now as row 3.
  const int selected = selection();
  // takeItem gives up ownership of the item, so it must be deleted here.
  delete takeItem(row(itemAt(index)));
  if (selected == index) {
    select(kNoSelection);
  } else if (selected > index) {
    select(selected - 1);
  } else {
    select(selected);
  }
}

int MemoryListView::selection() const {
  const QList<QListWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? kNoSelection : row(selected.front());
}

void MemoryListView::select(int index) {
  if (index == kNoSelection) {
    clearSelection();
    // Clearing the selection alone would leave a current item behind.
    setCurrentItem(nullptr);
    return;
  }
  setCurrentItem(itemAt(index), QItemSelectionModel::ClearAndSelect);
}

bool MemoryListView::appendAll(const std::vector<std::string>& texts) {
  // All or nothing: a batch that doesn't fit adds no entry, whereas replaceAll keeps the first
  // kCapacity.
  if (texts.size() > static_cast<std::size_t>(kCapacity - count())) return false;
  addInOneBatch(texts);
  return true;
}

void MemoryListView::replaceAll(const std::vector<std::string>& texts) {
  clear();
  if (texts.size() > static_cast<std::size_t>(kCapacity)) {
    addInOneBatch({texts.begin(), texts.begin() + kCapacity});
  } else {
    addInOneBatch(texts);
  }
  select(kNoSelection);
  scrollToTop();
}

void MemoryListView::addInOneBatch(const std::vector<std::string>& texts) {
  setUpdatesEnabled(false);
  const int first = count();
  QStringList shown;
  shown.reserve(static_cast<qsizetype>(texts.size()));
  std::vector<std::pair<int, QVariant>> fullTexts;
  for (const std::string& text : texts) {
    ShownEntry entry = shownEntry(text);
    // Remembers the row this text will get: with 5 rows present, the third text goes to row 7.
    if (entry.full.isValid()) fullTexts.emplace_back(first + shown.size(), std::move(entry.full));
    shown.append(std::move(entry.shown));
  }
  addItems(shown);
  for (const auto& [index, full] : fullTexts) item(index)->setData(kFullTextRole, full);
  setUpdatesEnabled(true);
}

}  // namespace tallyfern

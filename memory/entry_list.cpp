/*
 * Keeps the entries and the selection in step and tells the observer, if one is set, of each
 * change. Inserts, removals and resets are announced before the vector changes and again
 * afterwards, so the observer can still read the old list in the first call; news of the selection
 * comes last, when entries and selection agree. A bad index throws before anything is changed or
 * announced.
 */
#include "memory/entry_list.h"

#include <stdexcept>

namespace tallyfern {
namespace {

void checkIndex(int index, int count) {
  if (index < 0 || index >= count) throw std::out_of_range("list index out of range");
}

}  // namespace

std::string EntryList::entryText(int index) const {
  checkIndex(index, count());
  return entries_[static_cast<std::size_t>(index)];
}

void EntryList::setEntryText(int index, const std::string& text) {
  checkIndex(index, count());
  entries_[static_cast<std::size_t>(index)] = text;
  if (observer_) observer_->entryChanged(index);
}

bool EntryList::append(const std::string& text) { return appendAll({text}); }

void EntryList::remove(int index) {
  checkIndex(index, count());
  if (observer_) observer_->beforeRemove(index, index);
  entries_.erase(entries_.begin() + index);
  const bool selectedRemoved = selection_ == index;
  if (selectedRemoved) {
    selection_ = kNoSelection;
  } else if (selection_ > index) {
    // The selected entry moved up one place: with 5 selected, removing 2 makes it 4.
    --selection_;
  }
  if (observer_) {
    observer_->afterRemove();
    observer_->selectionChanged(selection_);
  }
}

void EntryList::select(int index) {
  if (index != kNoSelection) checkIndex(index, count());
  selection_ = index;
  if (observer_) observer_->selectionChanged(selection_);
}

bool EntryList::appendAll(const std::vector<std::string>& texts) {
  // With 32,766 entries there is room for 1, so two texts are refused before the observer hears
  // anything.
  if (texts.size() > static_cast<std::size_t>(kCapacity - count())) return false;
  // Without this the observer would be told of an insert whose last index lies below its first.
  if (texts.empty()) return true;
  const int first = count();
  if (observer_) observer_->beforeInsert(first, first + static_cast<int>(texts.size()) - 1);
  entries_.insert(entries_.end(), texts.begin(), texts.end());
  if (observer_) observer_->afterInsert();
  return true;
}

void EntryList::replaceAll(const std::vector<std::string>& texts) {
  if (observer_) observer_->beforeReset();
  entries_.assign(texts.begin(), texts.end());
  if (entries_.size() > static_cast<std::size_t>(kCapacity)) entries_.resize(kCapacity);
  selection_ = kNoSelection;
  if (observer_) {
    observer_->afterReset();
    observer_->selectionChanged(selection_);
  }
}

}  // namespace tallyfern

/*
 * Holds the entries in a vector and the selection as an index, and tells nobody of changes.
 * Methods that take an index throw std::out_of_range before changing anything, while additions
 * that do not fit return false and leave the list as it was.
 */
#include "memory/in_memory_list.h"

#include <stdexcept>

namespace tallyfern {
namespace {

void checkIndex(int index, int count) {
  if (index < 0 || index >= count) throw std::out_of_range("memory list index out of range");
}

}  // namespace

std::string InMemoryList::entryText(int index) const {
  checkIndex(index, count());
  return entries_[static_cast<std::size_t>(index)];
}

void InMemoryList::setEntryText(int index, const std::string& text) {
  checkIndex(index, count());
  entries_[static_cast<std::size_t>(index)] = text;
}

bool InMemoryList::append(const std::string& text) {
  if (isFull()) return false;
  entries_.push_back(text);
  return true;
}

void InMemoryList::remove(int index) {
  checkIndex(index, count());
  entries_.erase(entries_.begin() + index);
  // selection_ still counts from before the erase, so it is compared with the old index: with 3
  // selected, removing 1 makes it 2, and removing 4 leaves it at 3.
  if (selection_ == index) {
    selection_ = kNoSelection;
  } else if (selection_ > index) {
    --selection_;
  }
}

void InMemoryList::select(int index) {
  if (index != kNoSelection) checkIndex(index, count());
  selection_ = index;
}

bool InMemoryList::appendAll(const std::vector<std::string>& texts) {
  if (texts.size() > static_cast<std::size_t>(kCapacity - count())) return false;
  entries_.insert(entries_.end(), texts.begin(), texts.end());
  return true;
}

void InMemoryList::replaceAll(const std::vector<std::string>& texts) {
  entries_.assign(texts.begin(), texts.end());
  // Keeps the first 32,767 texts and drops the rest without a sign to the caller.
  if (entries_.size() > static_cast<std::size_t>(kCapacity)) entries_.resize(kCapacity);
  selection_ = kNoSelection;
}

}  // namespace tallyfern

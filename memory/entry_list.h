#pragma once

#include <string>
#include <vector>

#include "memory/list_observer.h"
#include "memory/list_of_entries.h"

namespace tallyfern {

// A list of text entries with its selection: the memory list's entries, and
// any other list of the program. The entries live here alone; a view shows
// them through the one observer it registers.
class EntryList final : public ListOfEntries {
 public:
  EntryList() = default;
  explicit EntryList(std::vector<std::string> entries) : entries_(std::move(entries)) {}
  EntryList(const EntryList&) = delete;
  EntryList& operator=(const EntryList&) = delete;

  int count() const override { return static_cast<int>(entries_.size()); }
  std::string entryText(int index) const override;
  void setEntryText(int index, const std::string& text) override;
  bool append(const std::string& text) override;
  void remove(int index) override;
  int selection() const override { return selection_; }
  void select(int index) override;
  bool appendAll(const std::vector<std::string>& texts) override;
  void replaceAll(const std::vector<std::string>& texts) override;

  const std::vector<std::string>& entries() const { return entries_; }

  // The observer is told of every later change; nullptr stops it.
  void setObserver(ListObserver* observer) { observer_ = observer; }

 private:
  std::vector<std::string> entries_;
  int selection_ = kNoSelection;
  ListObserver* observer_ = nullptr;
};

}  // namespace tallyfern

#pragma once

#include <string>
#include <vector>

namespace tallyfern {

// A list of entries, such as the memory list or the factoring list: ordered
// text entries with at most one selected.
// Entries are kept exactly as given; a command that needs an entry's value
// takes the leading-number value of its text at that moment.
// Indexes run from 0; the selection is -1 when nothing is selected.
class ListOfEntries {
 public:
  static constexpr int kNoSelection = -1;
  // Counts and indexes are 16-bit, so the list holds at most this many.
  static constexpr int kCapacity = 32767;

  virtual ~ListOfEntries() = default;

  virtual int count() const = 0;
  virtual std::string entryText(int index) const = 0;
  virtual void setEntryText(int index, const std::string& text) = 0;

  // Adds a new last entry; the selection stays as it was. Returns false,
  // changing nothing, when the list is full.
  virtual bool append(const std::string& text) = 0;

  // Removes one entry; later entries move up. If it was the selected entry
  // nothing is selected afterwards, otherwise the same entry stays selected.
  virtual void remove(int index) = 0;

  virtual int selection() const = 0;
  virtual void select(int index) = 0;  // kNoSelection clears it

  // Batch forms for commands that rebuild or extend the list in one go.
  // appendAll adds all the texts, or none of them when they do not all fit
  // (returning false); replaceAll leaves exactly the given entries, nothing
  // selected.
  virtual bool appendAll(const std::vector<std::string>& texts) = 0;
  virtual void replaceAll(const std::vector<std::string>& texts) = 0;

  bool isFull() const { return count() >= kCapacity; }
};

}  // namespace tallyfern

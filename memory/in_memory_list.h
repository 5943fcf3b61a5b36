/*
 * Implements the MemoryList interface over entries in memory and one selected index; entries()
 * adds a direct look at the texts for checking what a command left.
 */
#pragma once

#include <string>
#include <vector>

#include "memory/memory_list.h"

namespace tallyfern {

// The memory list held in a plain vector; used by tests and benchmarks.
class InMemoryList final : public MemoryList {
 public:
  InMemoryList() = default;
  explicit InMemoryList(std::vector<std::string> entries) : entries_(std::move(entries)) {}

  int count() const override { return static_cast<int>(entries_.size()); }
  std::string entryText(int index) const override;
  void setEntryText(int index, const std::string& text) override;
  bool append(const std::string& text) override;
  void remove(int index) override;
  int selection() const override { return selection_; }
  void select(int index) override;
  bool appendAll(const std::vector<std::string>& texts) override;
  void replaceAll(const std::vector<std::string>& texts) override;

  // Gives the live vector, not a copy: later edits show through the reference, which must not
  // outlive the list.
  const std::vector<std::string>& entries() const { return entries_; }

 private:
  std::vector<std::string> entries_;
  // Either kNoSelection or an index into entries_; remove and replaceAll adjust it as entries go.
  int selection_ = kNoSelection;
};

}  // namespace tallyfern

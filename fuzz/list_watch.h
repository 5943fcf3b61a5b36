#pragma once

#include "memory/entry_list.h"
#include "memory/list_observer.h"

namespace tallyfern::fuzzing {

// Watches a list through its observer: what a command inserted at the end,
// and whether it made any other change (a removal, an edit, a reset or a new
// selection), without keeping a copy of a list that may hold 32,767 entries.
class ListWatch final : public ListObserver {
 public:
  explicit ListWatch(EntryList& list) : list_(list) { list_.setObserver(this); }
  ~ListWatch() override { list_.setObserver(nullptr); }
  ListWatch(const ListWatch&) = delete;
  ListWatch& operator=(const ListWatch&) = delete;

  // Starts watching a new command.
  void clear() {
    countBefore = list_.count();
    appended = 0;
    otherChange = false;
  }

  int countBefore = 0;
  int appended = 0;  // entries inserted after the last one there was
  bool otherChange = false;

  void beforeInsert(int first, int last) override {
    if (first == list_.count()) {
      appended += last - first + 1;
    } else {
      otherChange = true;
    }
  }
  void afterInsert() override {}
  void beforeRemove(int, int) override { otherChange = true; }
  void afterRemove() override {}
  void beforeReset() override { otherChange = true; }
  void afterReset() override {}
  void entryChanged(int) override { otherChange = true; }
  void selectionChanged(int) override { otherChange = true; }

 private:
  EntryList& list_;
};

}  // namespace tallyfern::fuzzing

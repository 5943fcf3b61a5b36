#pragma once

namespace tallyfern {

// Told of every change to an entry list, before and after it happens, so
// that a view can show the entries without keeping a copy of them. Indexes
// are those of the list before the change; first and last are inclusive.
class ListObserver {
 public:
  virtual ~ListObserver() = default;
  virtual void beforeInsert(int first, int last) = 0;
  virtual void afterInsert() = 0;
  virtual void beforeRemove(int first, int last) = 0;
  virtual void afterRemove() = 0;
  virtual void beforeReset() = 0;
  virtual void afterReset() = 0;
  virtual void entryChanged(int index) = 0;
  virtual void selectionChanged(int selection) = 0;
};

}  // namespace tallyfern

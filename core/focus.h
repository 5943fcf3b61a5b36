#pragma once

namespace tallyfern {

// Where the keyboard focus goes after most commands: the off-screen focus
// sink, whose key handler turns the key A into Add.
class Focus {
 public:
  virtual ~Focus() = default;
  virtual void toFocusSink() = 0;
};

}  // namespace tallyfern

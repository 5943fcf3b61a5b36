#pragma once

#include "core/clipboard.h"

namespace tallyfern {

// The desktop's clipboard, as text.
class SystemClipboard final : public Clipboard {
 public:
  std::string text() const override;
  void setText(const std::string& text) override;
  bool holds(const std::string& text) const override;
  std::string textStart(std::size_t codePoints) const override;
};

}  // namespace tallyfern

#pragma once

#include "core/clipboard.h"

namespace tallyfern {

// The desktop's clipboard, as text.
class SystemClipboard final : public Clipboard {
 public:
  std::string text() const override;
  void setText(const std::string& text) override;
  std::string textStart(std::size_t characters) const override;
};

}  // namespace tallyfern

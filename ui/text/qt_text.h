#pragma once

#include <QString>
#include <string_view>

namespace tallyfern {

// A Qt string as the UTF-16 text core/text works on, and back.
inline std::u16string_view utf16Of(QStringView text) {
  return {text.utf16(), static_cast<std::size_t>(text.size())};
}

inline QStringView qtStringOf(std::u16string_view text) {
  return QStringView(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tallyfern

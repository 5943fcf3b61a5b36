#include "tape/tape_buffer.h"

namespace tallyfern {

void TapeBuffer::MyPrint(std::string_view txt) {
  text_.append(txt);
  text_.append("\r\n");
  caret_ = text_.size() - 1;
}

void TapeBuffer::type(std::string_view typed) {
  text_.append(typed);
  caret_ = text_.size();
}

std::vector<std::string> TapeBuffer::lines() const {
  std::vector<std::string> result;
  std::size_t start = 0;
  while (start < text_.size()) {
    const std::size_t lineEnd = text_.find("\r\n", start);
    if (lineEnd == std::string::npos) {
      result.emplace_back(text_.substr(start));
      break;
    }
    result.emplace_back(text_.substr(start, lineEnd - start));
    start = lineEnd + 2;
  }
  return result;
}

}  // namespace tallyfern

/*
 * Keeps the tape as one growing string to which MyPrint and type append, and splits it into lines
 * on request.
 */
#include "tape/tape_buffer.h"

#include "tape/tape_file.h"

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

std::vector<std::string> TapeBuffer::lines() const { return tapeLines(text_); }

}  // namespace tallyfern

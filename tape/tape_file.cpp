/*
 * Turns the tape's text into the contents of its saved file, by splitting it into lines and
 * joining them again with line feeds, and builds a dated file name.
 */
#include "tape/tape_file.h"

#include <cstdio>

namespace tallyfern {

std::vector<std::string> tapeLines(std::string_view tapeText) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < tapeText.size()) {
    // Only the pair ends a line; a lone CR or LF stays inside it.
    const std::size_t lineEnd = tapeText.find("\r\n", start);
    if (lineEnd == std::string_view::npos) {
      lines.emplace_back(tapeText.substr(start));
      break;
    }
    lines.emplace_back(tapeText.substr(start, lineEnd - start));
    start = lineEnd + 2;
  }
  return lines;
}

std::string tapeFileText(std::string_view tapeText) {
  std::string file;
  // Each CR LF shrinks to one byte, so the extra room is for a missing final break and the mark.
  file.reserve(tapeText.size() + 1 + kByteOrderMark.size());
  if (tapeText.starts_with(kByteOrderMark)) file += kByteOrderMark;
  for (const std::string& line : tapeLines(tapeText)) {
    file += line;
    file += '\n';
  }
  return file;
}

std::string proposedTapeFileName(std::chrono::year_month_day day) {
  char name[32];
  std::snprintf(name, sizeof name, "Tape %04d-%02u-%02u.txt", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return name;
}

}  // namespace tallyfern

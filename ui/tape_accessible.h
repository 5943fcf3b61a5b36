#pragma once

namespace tallyfern {

// Screen readers read the paper tape through its own text interface: each
// line with its own place on screen, so a review reads it line by line, and
// the rule drawn under each sum (a row of macrons) left unsaid rather than
// spelt out as five macron characters. Called before the tape's accessible
// interface is first asked for.
void installTapeAccessibility();

}  // namespace tallyfern

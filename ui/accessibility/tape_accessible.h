#pragma once

namespace tallyfern {

// Screen readers meet the paper tape as an editable, multi-line text read
// line by line (TapeText) and edited within its bounds (TapeEdits). Called
// before the tape's accessible interface is first asked for: the main window
// does so first thing.
void installTapeAccessibility();

}  // namespace tallyfern

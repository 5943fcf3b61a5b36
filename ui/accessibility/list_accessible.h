#pragma once

namespace tallyfern {

// Screen readers meet a list of entries as Qt presents a list view, but for
// its help text: Qt gives a list its name there as well, and a screen reader
// that reads both says the name twice ("Memory Memory"). A list here has no
// help text. Called before a list's accessible interface is first asked for:
// each window that shows a list does so first thing.
void installListAccessibility();

}  // namespace tallyfern

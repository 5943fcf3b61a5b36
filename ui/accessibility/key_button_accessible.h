#pragma once

namespace tallyfern {

// Screen readers meet a key button as Qt presents a push button; one that a
// typed key presses has that key as the key binding of its press action,
// where Qt puts a button's shortcut (Orca reads it with the button when asked
// where the focus is). Its tooltip, which names the same key, is not also its
// description, so the key is not read twice. Called before a key button's
// accessible interface is first asked for.
void installKeyButtonAccessibility();

}  // namespace tallyfern

#pragma once

namespace tallyfern {

// Screen readers meet a key button that a typed key presses as Qt presents a
// push button, with that key as the key binding of its press action (which
// Orca reads with the button where it reads a shortcut). Its tooltip, which
// names the same key, is not also its description, so the key is not read
// twice. Called before a key button's accessible interface is first asked for.
void installKeyButtonAccessibility();

}  // namespace tallyfern

#pragma once
// Check boxes and option buttons that an accessibility tool activates act as when clicked.

namespace platform {

// Makes the press and toggle actions that screen readers and other accessibility tools send to
// a check box or an option button click it, as the mouse or the space bar does, so the program's
// click handlers run (Qt's own interface only flips the check mark, or clicks a moment later).
// Call it once the application object exists; later calls do nothing.
void installButtonAccessibility();

} // namespace platform

#pragma once

namespace tallyfern {

// Leaves the asking for a window's activation to the program, which asks
// where it means to: as a tool window shows, and for the main window as one
// goes.
//
// Qt 6.4's Wayland plug-in asks the compositor to activate the focus window
// again whenever the focus object changes: twice for every change of the
// active window (as the window takes the focus, then as its focus widget
// does) and once for every Tab. Each time it takes a new activation token,
// and KWin honours only the latest: one taken between the program's own
// request and its activation makes KWin refuse the program's. Qt's
// connection for this, with the application as its receiver, is cut here;
// other platforms make none.
void askActivationOnlyWhenMeant();

}  // namespace tallyfern

#pragma once

class QIcon;
class QWidget;

namespace tallyfern {

class Focus;
class ListOfEntries;

// Graph: the focus sink takes the focus, then a new window shows the memory
// list as a line graph, drawn once: later changes to the list leave it as it
// is. An empty list opens no window. The main window keeps no reference to
// the graph window; the graph window ends with the main window, and closing
// it activates the main window. Every graph window shows `icon`, so what
// it has drawn serves them all.
void openGraphWindow(const ListOfEntries& list, Focus& focus, QWidget* mainWindow,
                     const QIcon& icon);

}  // namespace tallyfern

#pragma once

#include <QString>

namespace tallyfern {

class EntryList;

// A list's entries and selection, as one sentence for a screen reader:
// "Memory: 1, 2, 3. 3 selected." or "Memory: empty." Long lists are named
// by their first entries and how many more follow.
QString spokenListSummary(const QString& name, const EntryList& list);

}  // namespace tallyfern

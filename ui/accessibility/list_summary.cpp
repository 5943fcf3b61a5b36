/*
 * Builds the spoken sentence from a list's name, its first entries and, if there is one, its
 * selection.
 */
#include "ui/accessibility/list_summary.h"

#include <QObject>
#include <QStringList>

#include "memory/entry_list.h"

namespace tallyfern {
namespace {

constexpr int kSpokenEntries = 12;

}  // namespace

QString spokenListSummary(const QString& name, const EntryList& list) {
  if (list.count() == 0) return QObject::tr("%1: empty.").arg(name);
  QStringList spoken;
  // Of 15 entries, 12 are read out and ", and 3 more" follows.
  const int shown = std::min(list.count(), kSpokenEntries);
  for (int index = 0; index < shown; ++index) {
    spoken << QString::fromStdString(list.entryText(index));
  }
  QString summary = QObject::tr("%1: %2").arg(name, spoken.join(QStringLiteral(", ")));
  if (list.count() > shown) summary += QObject::tr(", and %n more", nullptr, list.count() - shown);
  summary += QStringLiteral(".");
  if (list.selection() != ListOfEntries::kNoSelection) {
    // The selected entry is named even when it lies beyond those read out. Its index counts from 0
    // and the spoken place from 1, so index 2 of 5 is "3 of 5".
    summary += QObject::tr(" %1 selected, %2 of %3.")
                   .arg(QString::fromStdString(list.entryText(list.selection())))
                   .arg(list.selection() + 1)
                   .arg(list.count());
  }
  return summary;
}

}  // namespace tallyfern

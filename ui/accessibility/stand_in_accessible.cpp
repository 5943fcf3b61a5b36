#include "ui/accessibility/stand_in_accessible.h"

namespace tallyfern {
namespace {

bool makingQtsOwn = false;

}  // namespace

StandInAccessible::~StandInAccessible() {
  // Qt's cache holds the interface, so it is dropped by its id.
  QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(qts_));
}

QAccessibleInterface* qtsOwnInterface(QObject* object) {
  makingQtsOwn = true;
  QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(object);
  makingQtsOwn = false;
  return qts;
}

bool makingQtsOwnInterface() { return makingQtsOwn; }

}  // namespace tallyfern

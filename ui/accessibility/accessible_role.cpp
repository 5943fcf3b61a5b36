#include "ui/accessibility/accessible_role.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace tallyfern {
namespace {

constexpr char kRoleProperty[] = "tallyfernAccessibleRole";

// Qt asks for each class of the object's, from its own up; the role is answered at the first.
QAccessibleInterface* interfaceInRole(const QString& className, QObject* object) {
  if (className != QLatin1StringView(object->metaObject()->className())) return nullptr;
  auto* widget = qobject_cast<QWidget*>(object);
  const QVariant role = widget ? widget->property(kRoleProperty) : QVariant();
  if (!role.isValid()) return nullptr;
  return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role) {
  static const bool installed = (QAccessible::installFactory(interfaceInRole), true);
  Q_UNUSED(installed);
  widget->setProperty(kRoleProperty, static_cast<int>(role));
}

}  // namespace tallyfern

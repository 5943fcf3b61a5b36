#pragma once

#include <QSvgRenderer>
#include <QWidget>

namespace tallyfern {

// A picture stretched to fill the widget, drawn from an SVG resource so it
// stays crisp at any scale.
class SvgPicture final : public QWidget {
  Q_OBJECT

 public:
  SvgPicture(const QString& resource, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSvgRenderer renderer_;
};

}  // namespace tallyfern

/*
 * Stretches an SVG over the whole widget without keeping its proportions, loading it from the
 * resource again at each paint.
 */
#include "ui/svg_picture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace tallyfern {

SvgPicture::SvgPicture(const QString& resource, QWidget* parent)
    : QWidget(parent), resource_(resource) {}

void SvgPicture::paintEvent(QPaintEvent* /*event*/) {
  QSvgRenderer renderer(resource_);
  renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
  QPainter painter(this);
  renderer.render(&painter, QRectF(rect()));
}

}  // namespace tallyfern

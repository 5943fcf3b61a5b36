/*
 * Draws an SVG over the widget's whole rectangle on each paint, ignoring the picture's own aspect
 * ratio so that no margins are left.
 */
#include "ui/widgets/svg_picture.h"

#include <QPainter>

namespace tallyfern {

SvgPicture::SvgPicture(const QString& resource, QWidget* parent)
    : QWidget(parent), renderer_(resource) {
  renderer_.setAspectRatioMode(Qt::IgnoreAspectRatio);
}

void SvgPicture::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  renderer_.render(&painter, QRectF(rect()));
}

}  // namespace tallyfern

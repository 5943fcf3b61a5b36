#include "ui/desktop/svg_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace tallyfern {
namespace {

QImage draw(QSvgRenderer& renderer, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

}  // namespace

QImage renderSvg(const QString& drawing, int size) {
  QSvgRenderer renderer(drawing);
  if (!renderer.isValid() || size <= 0) return {};
  return draw(renderer, size);
}

QIcon svgIcon(const QString& drawing, const QString& drawingFor16) {
  QSvgRenderer renderer(drawing);
  QIcon icon;
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    if (size == 16 && !drawingFor16.isEmpty()) {
      icon.addPixmap(QPixmap::fromImage(renderSvg(drawingFor16, size)));
    } else {
      icon.addPixmap(QPixmap::fromImage(draw(renderer, size)));
    }
  }
  return icon;
}

}  // namespace tallyfern

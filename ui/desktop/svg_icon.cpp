#include "ui/desktop/svg_icon.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <memory>

namespace tallyfern {
namespace {

// What one icon has read and drawn so far, shared by its copies. Each drawing
// is read once, as a size first needs it.
struct DrawnSizes {
  QString drawing;
  QString drawingFor16;
  std::unique_ptr<QSvgRenderer> read;
  std::unique_ptr<QSvgRenderer> readFor16;
  QHash<int, QPixmap> pixmaps;
};

QSvgRenderer& readOnce(std::unique_ptr<QSvgRenderer>& read, const QString& drawing) {
  if (!read) read = std::make_unique<QSvgRenderer>(drawing);
  return *read;
}

QImage drawnAt(QSvgRenderer& renderer, int size) {
  if (!renderer.isValid() || size <= 0) return {};
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

class SvgIconEngine final : public QIconEngine {
 public:
  explicit SvgIconEngine(std::shared_ptr<DrawnSizes> drawn) : drawn_(std::move(drawn)) {}

  // The program shows its icons in one mode: every mode draws the same.
  QPixmap pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    const int side = std::min(size.width(), size.height());
    if (side <= 0) return {};
    QPixmap& kept = drawn_->pixmaps[side];
    if (kept.isNull()) {
      const bool tuned = side == 16 && !drawn_->drawingFor16.isEmpty();
      QSvgRenderer& renderer = tuned ? readOnce(drawn_->readFor16, drawn_->drawingFor16)
                                     : readOnce(drawn_->read, drawn_->drawing);
      kept = QPixmap::fromImage(drawnAt(renderer, side));
    }
    return kept;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    const int side = std::min(size.width(), size.height());
    return {side, side};
  }

  // The sizes a window manager takes when it is handed every size at once, as X11's are.
  QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
  }

  QIconEngine* clone() const override { return new SvgIconEngine(drawn_); }

  QString key() const override { return QStringLiteral("tallyfern-svg"); }

 private:
  std::shared_ptr<DrawnSizes> drawn_;
};

}  // namespace

QImage renderSvg(const QString& drawing, int size) {
  QSvgRenderer renderer(drawing);
  return drawnAt(renderer, size);
}

QIcon svgIcon(const QString& drawing, const QString& drawingFor16) {
  auto drawn = std::make_shared<DrawnSizes>();
  drawn->drawing = drawing;
  drawn->drawingFor16 = drawingFor16;
  return QIcon(new SvgIconEngine(std::move(drawn)));
}

}  // namespace tallyfern

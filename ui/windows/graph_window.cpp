#include "ui/windows/graph_window.h"

#include <QCloseEvent>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <cmath>
#include <vector>

#include "core/focus.h"
#include "memory/graph_plan.h"
#include "memory/list_of_entries.h"
#include "ui/accessibility/accessible_role.h"
#include "ui/desktop/show_in_front.h"
#include "ui/layout/twips.h"

namespace tallyfern {
namespace {

const QRect kOpening = rectFromTwips(1890, 2415, 4020, 2580);  // the client area

// Maps the plan's scale onto the client area as the window opens. The
// scale runs from the first pixel row and column to the last, so the
// greatest and least values and the last entry stay in sight.
class Scale {
 public:
  explicit Scale(const GraphPlan& plan)
      : xPixels_((kOpening.width() - 1) / static_cast<double>(plan.scaleWidth)),
        yPixels_((kOpening.height() - 1) / static_cast<double>(plan.scaleHeight)) {}

  float heightOf(int pixels) const { return static_cast<float>(pixels / yPixels_); }
  int pixelRow(float y) const { return static_cast<int>(std::lround(y * yPixels_)); }

  // Qt lights the device pixel a coordinate falls in; shifted by half a
  // device pixel, it lights the one the coordinate rounds to, as pixelRow.
  void applyTo(QPainter& painter, qreal pixelRatio) const {
    const qreal halfDevicePixel = 0.5 / pixelRatio;
    painter.translate(halfDevicePixel, halfDevicePixel);
    painter.scale(xPixels_, yPixels_);
  }

 private:
  double xPixels_;
  double yPixels_;
};

// Lines one device pixel wide are drawn quickly, however many; a wider pen
// outlines the whole line as one shape, which takes seconds for a full list.
// So the line is drawn one device pixel wide, then widened to a logical
// pixel, as wide as the zero line, by laying the image over itself shifted
// one device pixel right, then down.
void widenToLogicalPixel(QImage& image) {
  const qreal ratio = image.devicePixelRatio();
  QPainter painter(&image);
  for (const QPointF step : {QPointF(1, 0), QPointF(0, 1)}) {
    for (int pixel = 1; pixel < qRound(ratio); ++pixel) {
      painter.drawImage(step / ratio, image.copy());
    }
  }
}

// The memory list as a line graph: labels for the greatest and least values
// and the entry count, the zero line, and the graph drawn once into an image
// the window repaints from.
class GraphWindow final : public QWidget {
  Q_OBJECT

 public:
  GraphWindow(const GraphPlan& plan, QWidget* mainWindow, const QIcon& icon);

  // Draws the line into the window's persistent image, at the pixel ratio
  // of the screen it is shown on.
  void drawGraph(const GraphPlan& plan);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QLabel* addLabel(const char* name, const std::string& text, const char* description, int left,
                   int top);
  void standOnZeroLine(QLabel* label, const GraphPlan& plan, const Scale& scale);

  QPointer<QWidget> mainWindow_;
  bool leaving_ = false;  // the keyboard is back with the main window: close
  QImage graph_;
};

GraphWindow::GraphWindow(const GraphPlan& plan, QWidget* mainWindow, const QIcon& icon)
    : mainWindow_(mainWindow) {
  presentAsFrame(this);
  setObjectName(QStringLiteral("frmGraphTemp"));
  setWindowTitle(tr("Graph"));
  setWindowIcon(icon);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_DeleteOnClose);
  setGeometry(kOpening);

  const Scale scale(plan);
  addLabel("Label1", plan.greatestText, "The greatest value", 240, 30);
  addLabel("Label2", plan.leastText, "The least value", 315, 2325);
  QLabel* countLabel = addLabel("Label3", plan.countText, "The number of entries", 3510, 930);
  QLabel* zeroLabel = addLabel("Label4", "0", "The zero line", 30, 915);

  auto* zeroLine = new QWidget(this);  // a pixel row in the foreground colour
  zeroLine->setObjectName(QStringLiteral("Line2"));
  zeroLine->setBackgroundRole(QPalette::WindowText);
  zeroLine->setAutoFillBackground(true);
  zeroLine->setGeometry(0, scale.pixelRow(plan.zeroLineY), kOpening.width(), 1);

  standOnZeroLine(zeroLabel, plan, scale);
  standOnZeroLine(countLabel, plan, scale);

  // What the picture shows, for those who cannot see it: screen readers
  // read a window's description as it becomes active.
  const QString least = QString::fromStdString(plan.leastText);
  const QString greatest = QString::fromStdString(plan.greatestText);
  const QString summary = plan.count == 1
                              ? tr("Graph of 1 entry, from %1 to %2").arg(least, greatest)
                              : tr("Graph of %1 entries, from %2 to %3")
                                    .arg(QString::number(plan.count), least, greatest);
  setAccessibleDescription(summary);
}

QLabel* GraphWindow::addLabel(const char* name, const std::string& text, const char* description,
                              int left, int top) {
  auto* label = new QLabel(QString::fromStdString(text), this);
  label->setObjectName(QString::fromLatin1(name));
  label->setAccessibleName(tr(description) + QStringLiteral(": ") + label->text());
  label->setAccessibleDescription(tr(description));
  label->move(pointFromTwips(left, top));
  label->adjustSize();
  return label;
}

// The label's height is read, and its top set, in the plan's scale.
void GraphWindow::standOnZeroLine(QLabel* label, const GraphPlan& plan, const Scale& scale) {
  const float top = plan.labelTop(scale.heightOf(label->height()));
  label->move(label->x(), scale.pixelRow(top));
}

void GraphWindow::drawGraph(const GraphPlan& plan) {
  const qreal ratio = devicePixelRatioF();
  graph_ = QImage(kOpening.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  graph_.setDevicePixelRatio(ratio);
  graph_.fill(Qt::transparent);

  std::vector<QPointF> points;
  points.reserve(plan.points.size());
  for (const GraphPoint& point : plan.points) points.emplace_back(point.x, point.y);

  QPainter painter(&graph_);
  QPen pen(palette().color(QPalette::WindowText), 1);
  pen.setCosmetic(true);  // one device pixel wide, whatever the scale
  painter.setPen(pen);
  Scale(plan).applyTo(painter, ratio);
  painter.drawPolyline(points.data(), static_cast<int>(points.size()));
  painter.end();
  widenToLogicalPixel(graph_);
  update();
}

void GraphWindow::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), graph_);
}

// The window closes once the main window has the keyboard back.
void GraphWindow::closeEvent(QCloseEvent* event) {
  if (leaving_) {
    event->accept();
    return;
  }
  event->ignore();
  returnKeyboardThen(*this, mainWindow_, [this] {
    leaving_ = true;  // closed anew, not from inside this close
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  });
}

}  // namespace

void openGraphWindow(const ListOfEntries& list, Focus& focus, QWidget* mainWindow,
                     const QIcon& icon) {
  if (list.count() == 0) {
    focus.toFocusSink();
    return;
  }
  const GraphPlan plan = planGraph(list);
  auto* window = new GraphWindow(plan, mainWindow, icon);
  // A window of its own rather than a child, so the main window can come in
  // front of it; it still ends with the main window.
  if (mainWindow) {
    QObject::connect(mainWindow, &QObject::destroyed, window, [window] { delete window; });
  }
  focus.toFocusSink();
  showInFront(*window);
  window->drawGraph(plan);
}

}  // namespace tallyfern

#include "graph_window.moc"

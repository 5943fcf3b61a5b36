#include <QLabel>
#include <QPointer>
#include <QtTest>
#include <memory>

#include "window_driver.h"

// The Graph command through the real main window, read back from the
// graph window's pixels.
class GraphWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    driver_ = std::make_unique<WindowDriver>();
    QVERIFY(driver_->ready());
  }
  void cleanup() { driver_.reset(); }

  void emptyListOpensNoWindow();
  void zeroLineAndSegmentsStandWhereTheValuesPutThem();
  void laterChangesAndResizingLeaveTheGraphAsDrawn();
  void eachClickOpensAnotherWindowThatEndsOnItsOwn();

 private:
  static QList<QWidget*> graphWindows();
  QWidget* graphOf(const QString& keys);

  std::unique_ptr<WindowDriver> driver_;
};

QList<QWidget*> GraphWindowTest::graphWindows() {
  QList<QWidget*> found;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == QLatin1String("frmGraphTemp") && window->isVisible()) {
      found << window;
    }
  }
  return found;
}

// Enters the entries with the keypad, then clicks Graph: the window it opens.
QWidget* GraphWindowTest::graphOf(const QString& keys) {
  const QList<QWidget*> before = graphWindows();
  driver_->click(keys + " graph");
  for (QWidget* graph : graphWindows()) {
    if (!before.contains(graph)) return QTest::qWaitForWindowExposed(graph) ? graph : nullptr;
  }
  return nullptr;
}

// Whether a pixel within one pixel of a place, in the window's logical
// coordinates, is drawn in the foreground colour.
bool inkNear(const QImage& image, QPoint place) {
  const qreal ratio = image.devicePixelRatio();
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const QPoint pixel = (place + QPoint(dx, dy)) * ratio;
      if (image.valid(pixel) && qGray(image.pixel(pixel)) < 100) return true;
    }
  }
  return false;
}

void GraphWindowTest::emptyListOpensNoWindow() {
  driver_->click("graph");
  QVERIFY(graphWindows().isEmpty());
  QCOMPARE(WindowDriver::focused(), QStringLiteral("Picture1"));
}

void GraphWindowTest::zeroLineAndSegmentsStandWhereTheValuesPutThem() {
  QWidget* graph = graphOf("3 add clear-all 2 sign add clear-all 5 add");
  QVERIFY(graph);
  const QImage pixels = graph->grab().toImage();
  const int right = graph->width() - 1;
  const int bottom = graph->height() - 1;
  auto at = [&](double x, double y) { return QPoint(qRound(x * right), qRound(y * bottom)); };

  // Values 3, -2, 5: 5 on the top edge, -2 on the bottom edge, so 0 lies
  // 5/7 of the way down.
  const double zero = 5.0 / 7;
  for (const double x : {0.1, 0.4, 0.65}) {
    QVERIFY2(inkNear(pixels, at(x, zero)), qPrintable(QString("zero line at x %1").arg(x)));
    QVERIFY(!inkNear(pixels, at(x, zero) + QPoint(0, 3)));
  }
  // The last segment runs from -2 at the middle to 5 at the right edge.
  QVERIFY(inkNear(pixels, at(0.75, 0.5)));
  QVERIFY(inkNear(pixels, at(0.9, 0.2)));
  QVERIFY(!inkNear(pixels, at(0.9, 0.5)));

  const QStringList labels = {graph->findChild<QLabel*>("Label1")->text(),
                              graph->findChild<QLabel*>("Label2")->text(),
                              graph->findChild<QLabel*>("Label3")->text()};
  QCOMPARE(labels, (QStringList{"5", "-2", "3"}));
  // The scale spans the client area from its first pixel row to its last.
  QCOMPARE(graph->findChild<QWidget*>("Line2")->y(), at(0, zero).y());
  auto* countLabel = graph->findChild<QLabel*>("Label3");
  QVERIFY(qAbs(countLabel->geometry().bottom() + 1 - at(0, zero).y()) <= 1);
}

void GraphWindowTest::laterChangesAndResizingLeaveTheGraphAsDrawn() {
  QWidget* graph = graphOf("3 add clear-all 2 sign add clear-all 5 add");
  QVERIFY(graph);
  const QImage drawn = graph->grab().toImage();

  driver_->click("9 add sort-up remove replace graph");
  graph->activateWindow();  // back in the colours of an active window
  QVERIFY(QTest::qWaitForWindowActive(graph));
  QCOMPARE(graph->grab().toImage(), drawn);

  graph->resize(graph->size() * 2);
  QTRY_COMPARE(graph->size(), drawn.deviceIndependentSize().toSize() * 2);
  QCOMPARE(graph->grab().toImage().copy(QRect(QPoint(0, 0), drawn.size())), drawn);
}

void GraphWindowTest::eachClickOpensAnotherWindowThatEndsOnItsOwn() {
  QWidget* first = graphOf("7 add");
  QVERIFY(first);
  QPointer<QWidget> second = graphOf("");
  QVERIFY(second);
  QCOMPARE(graphWindows().size(), 2);
  QCOMPARE(second->geometry(), first->geometry());
  QTRY_COMPARE(QApplication::activeWindow(), second.data());
  QCOMPARE(driver_->window().focusWidget()->objectName(), QStringLiteral("Picture1"));

  second->close();
  QTRY_VERIFY(second.isNull());
  QCOMPARE(graphWindows(), QList<QWidget*>{first});
  QTRY_COMPARE(QApplication::activeWindow(), &driver_->window());
  QCOMPARE(WindowDriver::focused(), QStringLiteral("Picture1"));
  QCOMPARE(driver_->memoryEntries(), QStringList{"7"});

  // The rest end with the main window.
  QPointer<QWidget> left = first;
  driver_.reset();
  QVERIFY(left.isNull());
}

QTEST_MAIN(GraphWindowTest)
#include "graph_window_test.moc"

#include "ui/desktop/svg_icon.h"

#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QtTest>

namespace {

const QString windowDrawing = QStringLiteral(":/icons/tallyfern.svg");
const QString windowDrawingFor16 = QStringLiteral(":/icons/tallyfern-16.svg");

int drawnPixels(const QImage& image) {
  int drawn = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) drawn += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
  }
  return drawn;
}

}  // namespace

// The icons are drawn without any SVG plugin, which some releases ship in a package of its own.
class SvgIconTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCoreApplication::setLibraryPaths({});
    QVERIFY(!QImageReader::supportedImageFormats().contains("svg"));
  }

  void drawsEverySizeADesktopAsksFor_data() {
    QTest::addColumn<QIcon>("icon");
    QTest::addColumn<int>("size");
    const QIcon window = tallyfern::svgIcon(windowDrawing, windowDrawingFor16);
    const QIcon graph = tallyfern::svgIcon(QStringLiteral(":/icons/graph.svg"));
    for (const int size : {16, 24, 32, 48, 64, 256}) {
      QTest::addRow("window %d", size) << window << size;
      QTest::addRow("graph %d", size) << graph << size;
    }
  }
  void drawsEverySizeADesktopAsksFor() {
    QFETCH(QIcon, icon);
    QFETCH(int, size);
    const QImage image = icon.pixmap(size).toImage();
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY2(drawnPixels(image) > size, "the icon is blank");
  }

  // X11 hands a window manager every size an icon offers as its window is
  // made, and the manager scales the nearest to the size it draws: 24 pixels
  // in many panels and title bars.
  void offersTheSizesWindowManagersDraw() {
    const QList<QSize> offered =
        tallyfern::svgIcon(windowDrawing, windowDrawingFor16).availableSizes();
    for (const int size : {16, 24, 32, 48, 64, 128})
      QVERIFY2(offered.contains(QSize(size, size)), qPrintable(QString::number(size)));
  }

  // Drawn afresh at the size asked for, never scaled from a neighbour.
  void eachSizeIsDrawnAtItsOwnSize_data() {
    QTest::addColumn<int>("size");
    for (const int size : {20, 22, 24, 32, 40, 48, 64, 96, 128, 256})
      QTest::addRow("%d", size) << size;
  }
  void eachSizeIsDrawnAtItsOwnSize() {
    QFETCH(int, size);
    const QString graph = QStringLiteral(":/icons/graph.svg");
    const QImage expected = tallyfern::renderSvg(graph, size);
    QCOMPARE(tallyfern::svgIcon(graph).pixmap(size).toImage().convertToFormat(expected.format()),
             expected);
  }

  void sixteenPixelsUseTheirOwnDrawing() {
    const QImage tuned = tallyfern::renderSvg(windowDrawingFor16, 16);
    QVERIFY(tuned != tallyfern::renderSvg(windowDrawing, 16));
    QCOMPARE(tallyfern::svgIcon(windowDrawing, windowDrawingFor16).pixmap(16).toImage(),
             tuned.convertToFormat(QImage::Format_ARGB32_Premultiplied));
  }

  void anUnreadableDrawingGivesNoImage() {
    QVERIFY(tallyfern::renderSvg(QStringLiteral(":/icons/missing.svg"), 16).isNull());
  }
};

QTEST_MAIN(SvgIconTest)
#include "svg_icon_test.moc"

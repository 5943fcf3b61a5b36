#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "ui/widgets/key_button.h"
#include "window_driver.h"

namespace {

// WCAG 2 relative luminance of an sRGB colour.
double luminance(QRgb colour) {
  const auto linear = [](int channel) {
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
         0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A caption as the user sees it: an area of a window and a way to take the
// caption away and put it back.
struct Caption {
  QString name;
  QWidget* surface;
  QRect area;  // in the surface's coordinates
  std::function<void(bool)> show;
};

// The window's area drawn with and without the caption differs exactly in
// the caption's pixels; the strongest of them against the face behind it is
// the caption's colour against its face. 0 when no pixel is drawn.
double contrastOf(const Caption& caption) {
  const QImage with =
      caption.surface->grab(caption.area).toImage().convertToFormat(QImage::Format_RGB32);
  caption.show(false);
  const QImage without =
      caption.surface->grab(caption.area).toImage().convertToFormat(QImage::Format_RGB32);
  caption.show(true);
  double strongest = 0;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      const QRgb ink = with.pixel(x, y);
      const QRgb face = without.pixel(x, y);
      if (ink != face) strongest = std::max(strongest, contrast(ink, face));
    }
  }
  return strongest;
}

template <typename Control>
std::function<void(bool)> showingText(Control* control) {
  return [control, text = control->text()](bool shown) {
    const QSignalBlocker quiet(control);  // a text box's edits would change other captions
    control->setText(shown ? text : QString());
  };
}

// Every caption in sight in a window: buttons, labels and text boxes.
QList<Caption> captionsOf(QWidget* window) {
  QList<Caption> captions;
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (control->window() != window || !control->isVisibleTo(window)) continue;
    QRect area = control->rect();
    std::function<void(bool)> show;
    QString text;
    if (auto* key = qobject_cast<tallyfern::KeyButton*>(control)) area = key->captionArea();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      text = button->text();
      show = showingText(button);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
      text = label->text();
      show = showingText(label);
    } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
      text = box->text();
      show = showingText(box);
    }
    area = QRect(control->mapTo(window, area.topLeft()), area.size()) & window->rect();
    if (text.trimmed().isEmpty() || area.isEmpty()) continue;
    captions.append({window->windowTitle() + ": " + control->objectName(), window, area, show});
  }
  return captions;
}

QList<Caption> captionsOf(QMenu* menu) {
  QList<Caption> captions;
  for (QAction* action : menu->actions()) {
    captions.append({"Edit menu: " + action->text(), menu, menu->actionGeometry(action),
                     [action, text = action->text()](bool shown) {
                       action->setText(shown ? text : QString());
                     }});
  }
  return captions;
}

}  // namespace

// Whatever style and colours the desktop imposes, every caption of every
// window stands out from its face by at least 4.5 : 1, read from the pixels.
class CaptionContrastTest : public QObject {
  Q_OBJECT

 private slots:
  void everyCaptionIsReadable_data();
  void everyCaptionIsReadable();
  void titleBarsAreReadable_data();
  void titleBarsAreReadable();
};

void CaptionContrastTest::everyCaptionIsReadable_data() {
  QTest::addColumn<QString>("desktopStyle");
  QStringList styles = QStyleFactory::keys();
  // Light and dark styles of the usual desktops; scripts/install-deps.sh installs them.
  for (const char* required : {"Fusion", "Windows", "Adwaita", "Adwaita-Dark"}) {
    if (!styles.contains(QLatin1String(required), Qt::CaseInsensitive)) styles << required;
  }
  for (const QString& style : styles) QTest::newRow(qPrintable(style)) << style;
}

void CaptionContrastTest::everyCaptionIsReadable() {
  QFETCH(QString, desktopStyle);
  // What the desktop imposes before the program starts: its style and colours.
  QStyle* imposed = QApplication::setStyle(desktopStyle);
  QVERIFY2(imposed, qPrintable(desktopStyle + " is not installed"));
  QApplication::setPalette(imposed->standardPalette());

  WindowDriver driver;
  QVERIFY(driver.ready());
  QList<Caption> captions;
  for (QWidget* window : driver.openEveryWindow()) {
    if (window->objectName() == QLatin1String("frmChar")) {
      window->findChild<QLineEdit*>("Text1")->setText("065");  // the results show
    }
    captions += captionsOf(window);
  }
  auto* menu = driver.window().findChild<QMenu*>("mnuEdit");
  menu->popup(driver.window().mapToGlobal(QPoint(60, 20)));
  QVERIFY(QTest::qWaitForWindowExposed(menu));
  captions += captionsOf(menu);

  double lowest = 1e9;
  QString lowestName;
  for (const Caption& caption : captions) {
    const double ratio = contrastOf(caption);
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 under %2: %3 : 1")
                                          .arg(caption.name, desktopStyle)
                                          .arg(ratio, 0, 'f', 2)));
    if (ratio < lowest) {
      lowest = ratio;
      lowestName = caption.name;
    }
  }
  menu->close();
  qInfo("%lld captions under %s, the weakest %s at %.1f : 1",
        static_cast<long long>(captions.size()), qPrintable(desktopStyle), qPrintable(lowestName),
        lowest);
}

void CaptionContrastTest::titleBarsAreReadable_data() { everyCaptionIsReadable_data(); }

// Where Qt draws the title bars itself (Wayland), it writes the title in the
// application's active or disabled window text colour on its active window
// colour, read when the window is made.
void CaptionContrastTest::titleBarsAreReadable() {
  QFETCH(QString, desktopStyle);
  QStyle* imposed = QApplication::setStyle(desktopStyle);
  QVERIFY2(imposed, qPrintable(desktopStyle + " is not installed"));
  QApplication::setPalette(imposed->standardPalette());
  tallyfern::pinClassicLook();

  const QPalette colours = QGuiApplication::palette();
  const QRgb bar = colours.color(QPalette::Active, QPalette::Window).rgb();
  for (const auto group : {QPalette::Active, QPalette::Disabled}) {
    const double ratio = contrast(colours.color(group, QPalette::WindowText).rgb(), bar);
    QVERIFY2(ratio >= 4.5,
             qPrintable(QStringLiteral("%1 title under %2: %3 : 1")
                            .arg(group == QPalette::Active ? "active" : "inactive", desktopStyle)
                            .arg(ratio, 0, 'f', 2)));
  }
}

QTEST_MAIN(CaptionContrastTest)
#include "caption_contrast_test.moc"

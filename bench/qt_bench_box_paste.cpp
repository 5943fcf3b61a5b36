// The worst pastes into each text box of the tool windows, then a key typed
// into the box: 10 MB of digits, one letter under 32,766 combining accents
// (a single character), a chain of emoji joined by zero-width joiners, and
// Hangul leading jamo. Each should answer within about 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "ui/windows/main_window.h"

namespace {

struct Box {
  const char* window;
  const char* name;
};
constexpr std::array<Box, 7> kBoxes = {{{"frmChar", "Text1"},
                                        {"frmChar", "Text2"},
                                        {"frmFactor", "Text4"},
                                        {"frmFactor", "Text5"},
                                        {"frmFactor", "Text1"},
                                        {"frmFactor", "Text2"},
                                        {"frmFactor", "Text3"}}};

QString worstText(std::int64_t kind) {
  const QString smile = QString::fromUtf8("\U0001F600");
  switch (kind) {
    case 0:
      return QString(10'000'000, QLatin1Char('9'));
    case 1:
      return QStringLiteral("e") + QString(32'766, QChar(0x0301));
    case 2:
      return (smile + QChar(0x200D)).repeated(7'281) + smile;
    default:
      return QString(30'000, QChar(0x1100));
  }
}

QLineEdit* openBox(tallyfern::MainWindow& window, const Box& box) {
  const char* opener = QByteArray(box.window) == "frmChar" ? "btnChar" : "Command8";
  window.findChild<QPushButton*>(opener)->click();
  QApplication::processEvents();
  return window.findChild<QWidget*>(box.window)->findChild<QLineEdit*>(box.name);
}

// Arg 0: the box (see kBoxes); Arg 1: the text (see worstText).
void PasteTheWorstIntoABox(benchmark::State& state) {
  tallyfern::MainWindow window;
  window.show();
  QLineEdit* box = openBox(window, kBoxes[static_cast<std::size_t>(state.range(0))]);
  QApplication::clipboard()->setText(worstText(state.range(1)));
  for (auto _ : state) {
    box->selectAll();
    box->paste();
    QApplication::processEvents();
    QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
    QApplication::sendEvent(box, &home);
    QApplication::processEvents();
  }
}
BENCHMARK(PasteTheWorstIntoABox)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

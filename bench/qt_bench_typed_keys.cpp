// A thousand keys typed into the real main window, each press and release
// delivered as the keyboard sends them: the main thread's time per key, a
// small fraction of a 16 ms frame.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <array>

#include "ui/windows/main_window.h"

namespace {

struct Stroke {
  Qt::Key key;
  const char* text;
};

// A sum, a product and a correction, over and over: digits, operators, the
// point, Backspace and Enter, as a user types them.
constexpr std::array<Stroke, 20> kSession = {{
    {Qt::Key_1, "1"},         {Qt::Key_2, "2"},        {Qt::Key_3, "3"},
    {Qt::Key_Period, "."},    {Qt::Key_4, "4"},        {Qt::Key_Plus, "+"},
    {Qt::Key_5, "5"},         {Qt::Key_6, "6"},        {Qt::Key_Backspace, "\b"},
    {Qt::Key_7, "7"},         {Qt::Key_Asterisk, "*"}, {Qt::Key_8, "8"},
    {Qt::Key_Return, "\r"},   {Qt::Key_Minus, "-"},    {Qt::Key_9, "9"},
    {Qt::Key_Slash, "/"},     {Qt::Key_2, "2"},        {Qt::Key_Return, "\r"},
    {Qt::Key_Escape, "\x1b"}, {Qt::Key_0, "0"},
}};

void TypeAThousandKeys(benchmark::State& state) {
  tallyfern::MainWindow window;
  window.show();
  window.activateWindow();
  QApplication::processEvents();
  std::size_t next = 0;
  for (auto _ : state) {
    const Stroke& stroke = kSession[next++ % kSession.size()];
    const QString text = QString::fromLatin1(stroke.text);
    QWidget* focus = window.focusWidget();  // where the window sends its keys
    QKeyEvent press(QEvent::KeyPress, stroke.key, Qt::NoModifier, text);
    QApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, stroke.key, Qt::NoModifier, text);
    QApplication::sendEvent(focus, &release);
    QApplication::processEvents();
  }
  state.counters["keys"] = static_cast<double>(state.iterations());
}
BENCHMARK(TypeAThousandKeys)->Unit(benchmark::kMicrosecond)->Iterations(1000);

}  // namespace

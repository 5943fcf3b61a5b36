// What the window icons cost: drawn as each size is asked for, against the
// eight sizes that used to be drawn ahead, before the first window showed.
#include <benchmark/benchmark.h>

#include <QIcon>
#include <QPixmap>

#include "ui/desktop/svg_icon.h"

namespace {

const QString kDrawing = QStringLiteral(":/icons/tallyfern.svg");
const QString kDrawingFor16 = QStringLiteral(":/icons/tallyfern-16.svg");

// A Wayland desktop, or a panel: one size.
void OneSizeAskedFor(benchmark::State& state) {
  for (auto _ : state) {
    const QIcon icon = tallyfern::svgIcon(kDrawing, kDrawingFor16);
    benchmark::DoNotOptimize(icon.pixmap(32).cacheKey());
  }
}
BENCHMARK(OneSizeAskedFor)->Unit(benchmark::kMicrosecond);

// An X11 window takes every size the icon offers when it is made.
void EverySizeOffered(benchmark::State& state) {
  for (auto _ : state) {
    const QIcon icon = tallyfern::svgIcon(kDrawing, kDrawingFor16);
    for (const QSize& size : icon.availableSizes()) {
      benchmark::DoNotOptimize(icon.pixmap(size).cacheKey());
    }
  }
}
BENCHMARK(EverySizeOffered)->Unit(benchmark::kMicrosecond);

// The same size again, as each new graph window asks for it.
void AKeptSize(benchmark::State& state) {
  const QIcon icon = tallyfern::svgIcon(kDrawing, kDrawingFor16);
  icon.pixmap(32);
  for (auto _ : state) benchmark::DoNotOptimize(QIcon(icon).pixmap(32).cacheKey());
}
BENCHMARK(AKeptSize)->Unit(benchmark::kMicrosecond);

// Before: every size from 16 to 256 pixels, drawn before anything showed.
void EightSizesDrawnAhead(benchmark::State& state) {
  for (auto _ : state) {
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
      benchmark::DoNotOptimize(tallyfern::renderSvg(size == 16 ? kDrawingFor16 : kDrawing, size));
    }
  }
}
BENCHMARK(EightSizesDrawnAhead)->Unit(benchmark::kMicrosecond);

}  // namespace

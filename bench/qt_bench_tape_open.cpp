// Open Tape in a small box as in the window, of a file holding just what the
// tape holds (Arg 0), of 10 MB of lines (Arg 1) and of a sparse file of
// 4 GiB with lines at its start and end (Arg 2): a longer file should take
// no longer than the first, since only its start and end are read.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <utility>

#include "ui/accessibility/announcer.h"
#include "ui/widgets/tape_view.h"
#include "ui/windows/tape_output.h"

namespace {

using tallyfern::TapeView;

class OpeningDialogs final : public tallyfern::TapeOutputDialogs {
 public:
  explicit OpeningDialogs(QString file) : file_(std::move(file)) {}
  std::optional<QString> openFileName(QWidget*, const QString&) override { return file_; }
  ChangesAnswer askAboutChanges(QWidget*, const QString&, const QString&) override {
    return ChangesAnswer::Discard;
  }
  void tellProblem(QWidget*, const QString&, const QString& text) override {
    qFatal("%s", qPrintable(text));
  }
  void tellNotice(QWidget*, const QString&, const QString&) override {}

 private:
  QString file_;
};

QByteArray lines(qsizetype bytes) {
  return QByteArray("123456789 + 987654321\n").repeated(bytes / 22);
}

// The file for the benchmark's argument, in `folder`.
QString fileFor(int kind, const QTemporaryDir& folder) {
  const QString name = folder.filePath(QStringLiteral("tape.txt"));
  QFile file(name);
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(name));
  if (kind == 0) file.write(lines(TapeView::kMostCharacters));
  if (kind == 1) file.write(lines(10'000'000));
  if (kind == 2) {
    const QByteArray end = lines(1'000'000);
    file.write(lines(100'000));
    file.resize((qint64{4} << 30) - end.size());
    file.seek(file.size());
    file.write(end);
  }
  return name;
}

void OpenTape(benchmark::State& state) {
  const QTemporaryDir folder;
  OpeningDialogs dialogs(fileFor(static_cast<int>(state.range(0)), folder));
  QWidget window;
  auto* tape = new TapeView(&window);
  tape->resize(194, 227);
  auto* announcer = new tallyfern::Announcer(&window);
  tallyfern::TapeOutput output(*tape, *announcer, window);
  output.answerDialogsWith(dialogs);
  window.show();
  QApplication::processEvents();
  for (auto _ : state) {
    output.open();
    QApplication::processEvents();  // laid out and painted
  }
}
BENCHMARK(OpenTape)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

#include <sys/resource.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <string>

#include "tape_desk.h"

namespace {

// For as long as it lives, no file this process writes may grow beyond
// `bytes`: a write past them fails with "File too large", as on a full disk,
// rather than ending the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) : ignored_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{bytes, before_.rlim_max};
    set_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, ignored_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  bool set() const { return set_; }

 private:
  rlimit before_{};
  void (*ignored_)(int);
  bool set_ = false;
};

}  // namespace

// A save that fails after it has begun to write.
class InterruptedSaveTest : public QObject {
  Q_OBJECT

 private slots:
  void aSaveCutShortKeepsTheEarlierFileWhole();
};

void InterruptedSaveTest::aSaveCutShortKeepsTheEarlierFileWhole() {
  TapeDesk desk;
  QVERIFY(desk.ready());
  for (int line = 0; line < 100; ++line) desk.tape().MyPrint(std::string(1'000, '7'));
  const QString tapeBefore = desk.driver.tape();
  QTemporaryDir folder;
  desk.dialogs.fileName = folder.filePath(QStringLiteral("tape.txt"));
  const QByteArray earlier = "the tape saved before\n" + QByteArray(9'000, '5') + "\n";
  QVERIFY(writeFile(*desk.dialogs.fileName, earlier));

  {
    const FileSizeLimit limit(16 * 1024);  // far below the tape's 100 kB, above the earlier file
    QVERIFY(limit.set());
    desk.pressCtrl(Qt::Key_S);
  }

  QCOMPARE(fileBytes(*desk.dialogs.fileName), earlier);
  QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
           QStringList("tape.txt"));  // no part-written file left beside it
  QCOMPARE(desk.dialogs.problems.size(), 1);
  const QString problem = desk.dialogs.problems.front();
  QVERIFY2(problem.startsWith(QString::fromUtf8("The tape could not be saved to \u201C") +
                              *desk.dialogs.fileName + QString::fromUtf8("\u201D: ")),
           qPrintable(problem));
  QVERIFY2(problem.contains(QStringLiteral("File too large")), qPrintable(problem));
  QCOMPARE(desk.driver.tape(), tapeBefore);
  QTest::qWait(2 * static_cast<int>(tallyfern::Announcer::kSettle.count()));
  QVERIFY(!desk.spoken().startsWith(QStringLiteral("Tape saved")));
}

QTEST_MAIN(InterruptedSaveTest)
#include "interrupted_save_test.moc"

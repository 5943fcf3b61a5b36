// The print module: the only part of the program that uses Qt's print
// support. The program loads it the first time the tape is printed.

#include <QCoreApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextLayout>
#include <memory>
#include <vector>

#include "tape/tape_pages.h"
#include "ui/desktop/tape_print_request.h"

namespace tallyfern {
namespace {

constexpr int kPointSize = 10;
// Margins a printer can print within, unless the print dialog's page set-up chooses others.
constexpr qreal kMarginMillimetres = 15;

QString tr(const char* text) { return QCoreApplication::translate("TapePrinting", text); }

// The fixed-width face the tape prints in.
QFont tapeFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(kPointSize);
  return font;
}

// One tape line laid out as on screen, right-aligned, wrapped into as many
// rows as the page's width needs.
std::unique_ptr<QTextLayout> layOut(const QString& line, const QFont& font, QPrinter& printer,
                                    qreal width) {
  auto layout = std::make_unique<QTextLayout>(line, font, &printer);
  QTextOption option(Qt::AlignRight);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout->setTextOption(option);
  layout->beginLayout();
  qreal y = 0;
  for (QTextLine row = layout->createLine(); row.isValid(); row = layout->createLine()) {
    row.setLineWidth(width);
    row.setPosition(QPointF(0, y));
    y += row.height();
  }
  layout->endLayout();
  return layout;
}

// Where each printed row comes from: a line's layout and its row in it.
struct Row {
  const QTextLayout* layout;
  int row;
};

TapePrintResult print(const TapePrintRequest& request, QPrinter& printer) {
  const QFont font = tapeFont();
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  const qreal rowHeight = QFontMetricsF(font, &printer).lineSpacing();

  std::vector<std::unique_ptr<QTextLayout>> layouts;
  std::vector<int> rowsOfLines;
  std::vector<Row> rows;
  layouts.reserve(static_cast<std::size_t>(request.lines.size()));
  for (const QString& line : request.lines) {
    layouts.push_back(layOut(line, font, printer, page.width()));
    const int count = std::max(layouts.back()->lineCount(), 1);
    rowsOfLines.push_back(count);
    for (int row = 0; row < count; ++row) rows.push_back({layouts.back().get(), row});
  }
  // Two rows at the foot of each page: a blank one and the page number.
  const int perPage = rowsPerPage(page.height() - 2 * rowHeight, rowHeight);
  const std::vector<PageRows> pages = tapePages(rowsOfLines, perPage);

  QPainter painter;
  if (!painter.begin(&printer))
    return {TapePrintResult::Outcome::Failed, 0, tr("the printer could not be started")};
  painter.setFont(font);
  const QRectF foot(0, page.height() - rowHeight, page.width(), rowHeight);
  for (std::size_t number = 0; number < pages.size(); ++number) {
    if (number > 0 && !printer.newPage()) {
      return {TapePrintResult::Outcome::Failed, static_cast<int>(number),
              tr("the printer took no further page")};
    }
    qreal y = 0;
    for (std::size_t index = pages[number].firstRow; index < pages[number].endRow; ++index) {
      const Row& row = rows[index];
      if (row.row < row.layout->lineCount()) {
        const QTextLine line = row.layout->lineAt(row.row);
        line.draw(&painter, QPointF(0, y - line.y()));
      }
      y += rowHeight;
    }
    painter.drawText(foot, Qt::AlignHCenter | Qt::AlignBottom,
                     tr("Page %1 of %2").arg(number + 1).arg(pages.size()));
  }
  if (!painter.end()) {
    return {TapePrintResult::Outcome::Failed, static_cast<int>(pages.size()),
            tr("the printer did not finish the pages")};
  }
  return {TapePrintResult::Outcome::Printed, static_cast<int>(pages.size()), {}};
}

TapePrintResult printTape(const TapePrintRequest& request) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(tr("Paper Tape"));
  printer.setPageMargins(
      QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
      QPageLayout::Millimeter);
  if (request.pdfFile.isEmpty()) {
    QPrintDialog dialog(&printer, request.parent);
    dialog.setWindowTitle(tr("Print Tape"));
    if (dialog.exec() != QDialog::Accepted) return {TapePrintResult::Outcome::Cancelled, 0, {}};
  } else {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(request.pdfFile);
  }
  return print(request, printer);
}

}  // namespace
}  // namespace tallyfern

extern "C" Q_DECL_EXPORT void tallyfernPrintTape(const tallyfern::TapePrintRequest* request,
                                                 tallyfern::TapePrintResult* result) {
  *result = tallyfern::printTape(*request);
}

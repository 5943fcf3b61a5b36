// Renders an SVG drawing into a square PNG: svg_to_png <drawing.svg> <size> <icon.png>
#include <QImage>
#include <QString>
#include <cstdio>

#include "ui/desktop/svg_icon.h"

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fputs("usage: svg_to_png <drawing.svg> <size> <icon.png>\n", stderr);
    // Status 2 means wrong usage; 1 means rendering or writing failed.
    return 2;
  }
  const QString drawing = QString::fromLocal8Bit(argv[1]);
  bool sizeIsNumber = false;
  const int size = QString::fromLocal8Bit(argv[2]).toInt(&sizeIsNumber);
  // An unparsable size leaves a null image, so it takes the same exit as a drawing that comes back
  // null.
  const QImage icon = sizeIsNumber ? tallyfern::renderSvg(drawing, size) : QImage();
  if (icon.isNull()) {
    std::fprintf(stderr, "svg_to_png: cannot render %s at size %s\n", argv[1], argv[2]);
    return 1;
  }
  // The explicit format makes the file name's extension irrelevant.
  if (!icon.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "svg_to_png: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}

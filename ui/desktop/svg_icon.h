#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace tallyfern {

// A square image of an SVG drawing, or a null image when the drawing cannot be read.
QImage renderSvg(const QString& drawing, int size);

// An icon drawn from an SVG drawing by Qt's SVG renderer, so no SVG icon-engine or
// image-format plugin has to be installed for it. Each size is drawn when it is first
// asked for, at that size, and kept; copies of the icon share what was drawn. A drawing
// tuned to 16 pixels, when given, stands in at that size, where the scalable one would blur.
QIcon svgIcon(const QString& drawing, const QString& drawingFor16 = QString());

}  // namespace tallyfern

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace tallyfern {

// The layout is measured in twips (1/1440 inch). At 96 dots per inch a
// logical pixel is 15 twips; Qt scales logical pixels for HiDPI screens.
inline constexpr double kTwipsPerPixel = 15.0;

inline int toPixels(int twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

inline QPoint pointFromTwips(int x, int y) { return {toPixels(x), toPixels(y)}; }
inline QSize sizeFromTwips(int width, int height) { return {toPixels(width), toPixels(height)}; }
inline QRect rectFromTwips(int left, int top, int width, int height) {
  return {pointFromTwips(left, top), sizeFromTwips(width, height)};
}

// Places and sizes in twips: left, top, width, height.
struct TwipsRect {
  int left, top, width, height;
};

inline QRect toRect(const TwipsRect& place) {
  return rectFromTwips(place.left, place.top, place.width, place.height);
}

}  // namespace tallyfern

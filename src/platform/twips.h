#pragma once

#include <QRect>
#include <QWidget>

#include <cmath>

namespace vs {

// Places and sizes are designed in twips (1/1440 inch); the screen is taken
// at 96 dots per inch, 15 twips to the pixel.
constexpr double kTwipsPerPixel = 15.0;

inline int twipsToPixels(double twips) {
    return int(std::lround(twips / kTwipsPerPixel));
}
inline double pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

inline QRect twipsRect(double left, double top, double width, double height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

inline void placeTwips(QWidget* w, double left, double top, double width, double height) {
    w->setGeometry(twipsRect(left, top, width, height));
}

}  // namespace vs

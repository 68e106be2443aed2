#pragma once

#include <QRect>
#include <QSizeF>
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

// The frame of a sizable window without a menu bar (two borders and the
// title bar), in twips, as the layout rules count it: a window's outer size
// is its client size plus this frame.
constexpr float kFrameWidthTwips = 120;
constexpr float kFrameHeightTwips = 420;

QSizeF outerSizeTwips(const QWidget* window);
// Sizes the client area so that the outer size is width x height twips.
void setOuterSizeTwips(QWidget* window, float width, float height);

// Single places and sizes in twips, read back as the platform keeps them
// (whole pixels).
float leftTwips(const QWidget* w);
float topTwips(const QWidget* w);
float widthTwips(const QWidget* w);
float heightTwips(const QWidget* w);
void setLeftTwips(QWidget* w, float left);
void setTopTwips(QWidget* w, float top);
void setWidthTwips(QWidget* w, float width);
void setHeightTwips(QWidget* w, float height);

}  // namespace vs

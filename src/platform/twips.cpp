/*
 * Translates between widget geometry, which Qt holds in whole pixels, and twips. Outer sizes add
 * the fixed frame on reading and subtract it on writing; the single-value functions leave the
 * frame out.
 */
#include "platform/twips.h"

namespace vs {

QSizeF outerSizeTwips(const QWidget* window) {
    return QSizeF(pixelsToTwips(window->width()) + kFrameWidthTwips,
                  pixelsToTwips(window->height()) + kFrameHeightTwips);
}

// A width of 4920 less the frame's 120 is 4800 twips, or 320 pixels.
void setOuterSizeTwips(QWidget* window, float width, float height) {
    window->resize(twipsToPixels(width - kFrameWidthTwips),
                   twipsToPixels(height - kFrameHeightTwips));
}

float leftTwips(const QWidget* w) {
    return float(pixelsToTwips(w->x()));
}
float topTwips(const QWidget* w) {
    return float(pixelsToTwips(w->y()));
}
float widthTwips(const QWidget* w) {
    return float(pixelsToTwips(w->width()));
}
float heightTwips(const QWidget* w) {
    return float(pixelsToTwips(w->height()));
}
// Rounds to the nearest pixel: 100 twips becomes 7 pixels, which leftTwips() reads back as 105.
void setLeftTwips(QWidget* w, float left) {
    w->move(twipsToPixels(left), w->y());
}
void setTopTwips(QWidget* w, float top) {
    w->move(w->x(), twipsToPixels(top));
}
void setWidthTwips(QWidget* w, float width) {
    w->resize(twipsToPixels(width), w->height());
}
void setHeightTwips(QWidget* w, float height) {
    w->resize(w->width(), twipsToPixels(height));
}

}  // namespace vs

/*
 * Converts between the twips of the layout rules and Qt's pixels, counting a window's size with
 * its frame while Qt's width() and height() give the client area, and supplies the font and grey
 * background of the result windows.
 */
#include "results/resultwindow.h"

#include "platform/fonts.h"
#include "platform/twips.h"

#include <QPalette>
#include <QWidget>

namespace vs {

QSizeF outerSizeTwips(const QWidget* window) {
    return QSizeF(pixelsToTwips(window->width()) + kFrameWidthTwips,
                  pixelsToTwips(window->height()) + kFrameHeightTwips);
}

void setOuterSizeTwips(QWidget* window, float width, float height) {
    // Inverse of outerSizeTwips() up to pixel rounding: an outer width of 9300 asks for a client
    // width of 9180 twips.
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

QFont arialFont(bool bold) {
    return designFont(8.25, bold);
}

void paintLightGrey(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    w->setPalette(p);
    // Without this a child widget would not paint the palette's background.
    w->setAutoFillBackground(true);
}

}  // namespace vs

#include "results/resultwindow.h"

#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/twips.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace vs {

QSizeF outerSizeTwips(const QWidget* window) {
    return QSizeF(pixelsToTwips(window->width()) + kFrameWidthTwips,
                  pixelsToTwips(window->height()) + kFrameHeightTwips);
}

void setOuterSizeTwips(QWidget* window, float width, float height) {
    window->resize(twipsToPixels(width - kFrameWidthTwips),
                   twipsToPixels(height - kFrameHeightTwips));
}

void centreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect r(QPoint(0, 0), window->size());
    r.moveCenter(screen->availableGeometry().center());
    window->move(r.topLeft());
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
    w->setAutoFillBackground(true);
}

void printFailed(const QString& text) {
    message(text, Icon::Exclamation, Buttons::Ok, QStringLiteral("Print Error"));
}

}  // namespace vs

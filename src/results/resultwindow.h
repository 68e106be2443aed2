#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

class QWidget;

namespace vs {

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

// Arial 8.25 pt, the font of the result windows' controls.
QFont arialFont(bool bold = false);

// The light grey background of the result windows, &H00E0E0E0&.
void paintLightGrey(QWidget* w);

}  // namespace vs

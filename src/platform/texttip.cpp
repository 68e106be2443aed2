/*
 * Watches a line edit and copies its text into the tool tip when that text is wider than the space
 * for it. Text changes arrive by signal, and size, font and style changes through an event filter.
 * Both lead to the same update, which measures afresh each time.
 */
#include "platform/texttip.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace vs {
namespace {

class WholeTextTip : public QObject {
public:
    explicit WholeTextTip(QLineEdit* box) : QObject(box), m_box(box) {
        connect(box, &QLineEdit::textChanged, this, &WholeTextTip::update);
        box->installEventFilter(this);
        update();
    }
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::Resize:
            case QEvent::FontChange:
            case QEvent::StyleChange:
                update();
                break;
            default:
                break;
        }
        // The event is only observed: returning false lets the box handle it as well.
        return false;
    }

private:
    // The width the box gives its text, as QLineEdit lays it out: inside
    // the frame, less the text margins and the two pixels either side.
    int room() const {
        QStyleOptionFrame frame;
        frame.initFrom(m_box);
        frame.lineWidth = m_box->hasFrame() ? m_box->style()->pixelMetric(
                                                  QStyle::PM_DefaultFrameWidth, &frame, m_box)
                                            : 0;
        const QRect contents =
            m_box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, m_box);
        const QMargins margins = m_box->textMargins();
        return contents.width() - margins.left() - margins.right() - 2 * 2;
    }
    void update() {
        // The displayed text is measured, so a box with a password echo mode puts its mask
        // characters in the tip, not the typed text.
        const QString shown = m_box->displayText();
        const bool fits = QFontMetrics(m_box->font()).horizontalAdvance(shown) <= room();
        const QString tip = fits ? QString() : shown;
        if (m_box->toolTip() != tip)
            m_box->setToolTip(tip);
    }

    QLineEdit* m_box;
};

}  // namespace

void tipWholeText(QLineEdit* box) {
    // The box becomes the filter's parent and deletes it.
    new WholeTextTip(box);
}

}  // namespace vs

/*
 * Builds named child controls at places in twips and sets how a window centres, prints and closes.
 * Each builder makes its control under the parent, styles it and ends in place. The close rules
 * are event filters, made as children of the window they watch, so they live as long as it does.
 * Qt runs the filter installed last first: a window with both rules needs refuseClose called after
 * destroyOnTitleBarClose, or it is given up before mayClose is asked.
 */
#include "platform/form.h"

#include "platform/dialogs.h"
#include "platform/maskedit.h"
#include "platform/printing.h"
#include "platform/textlimit.h"
#include "platform/twips.h"
#include "platform/widgets.h"
#include "platform/windows.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

namespace vs::form {
namespace {

void place(QWidget* w, const QString& name, const Place& p) {
    w->setObjectName(name);
    placeTwips(w, p.left, p.top, p.width, p.height);
}

class TitleBarClose : public QObject {
public:
    TitleBarClose(QWidget* window, std::function<void()> destroyed)
        : QObject(window), m_window(window), m_destroyed(std::move(destroyed)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Close) {
            event->accept();
            // Leaves the slot before the callback runs, so a callback that touches the window does
            // not get this one back.
            forgetWindow(m_window);
            if (m_destroyed)
                m_destroyed();
            // The close event is still being delivered to the window, so the deletion waits for
            // the event loop.
            m_window->deleteLater();
        }
        return false;
    }

private:
    QWidget* m_window;
    std::function<void()> m_destroyed;
};

class CloseRefusal : public QObject {
public:
    CloseRefusal(QWidget* window, std::function<bool()> mayClose)
        : QObject(window), m_window(window), m_mayClose(std::move(mayClose)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_window || event->type() != QEvent::Close)
            return false;
        // An empty mayClose refuses each close; a true answer passes the event on.
        if (m_mayClose && m_mayClose())
            return false;
        // Ignoring makes close() return false; returning true keeps the event from the window,
        // whose default closeEvent would accept it.
        event->ignore();
        return true;
    }

private:
    QWidget* m_window;
    std::function<bool()> m_mayClose;
};

}  // namespace

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const Place& p) {
    auto* b = new QPushButton(caption, parent);
    b->setAutoDefault(false);
    place(b, name, p);
    return b;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, const Place& p,
              unsigned look) {
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    if (look & kBoxed)
        l->setFrameShape(QFrame::Box);
    // Sets shape and shadow together, so kRaised wins over kBoxed.
    if (look & kRaised)
        l->setFrameStyle(QFrame::Panel | QFrame::Raised);
    if (look & kCentred)
        l->setAlignment(Qt::AlignCenter);
    // Comes after kCentred because the last alignment set holds: a wrapped label starts at the top
    // left even with both.
    if (look & kWrapped) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    if (look & kBold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    place(l, name, p);
    return l;
}

QLabel* picture(QWidget* parent, const QString& name, const QString& path, const Place& p) {
    auto* l = new StretchedPicture(parent);
    l->setFrameShape(QFrame::Box);
    l->setPixmap(QPixmap(path));
    place(l, name, p);
    return l;
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption, const Place& p) {
    auto* f = new QGroupBox(caption, parent);
    place(f, name, p);
    return f;
}

QFrame* panel(QWidget* parent, const QString& name, const Place& p) {
    auto* f = new QFrame(parent);
    f->setFrameStyle(QFrame::Panel | QFrame::Raised);
    place(f, name, p);
    return f;
}

MaskedEdit* maskedBox(QWidget* parent, const QString& name, const Place& p) {
    auto* b = new MaskedEdit(parent);
    limitText(b);
    place(b, name, p);
    return b;
}

void centreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect r(QPoint(0, 0), window->size());
    // With 1920 x 1080 available from (0, 0), the centre is (959, 539) and a 400 x 300 window goes
    // to (760, 390).
    r.moveCenter(screen->availableGeometry().center());
    window->move(r.topLeft());
}

bool printOrReport(QWidget* window, const QString& failureText) {
    if (Printing::printWidget(window))
        return true;
    message(failureText, Icon::Exclamation, Buttons::Ok, QStringLiteral("Print Error"));
    return false;
}

void fixedDialog(QWidget* window, std::function<bool()> mayClose) {
    // Replaces all the window's flags; Qt hides a visible window when they change, so call this
    // before showing it.
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    refuseClose(window, std::move(mayClose));
}

void refuseClose(QWidget* window, std::function<bool()> mayClose) {
    window->installEventFilter(new CloseRefusal(window, std::move(mayClose)));
}

void destroyOnTitleBarClose(QWidget* window, std::function<void()> destroyed) {
    window->installEventFilter(new TitleBarClose(window, std::move(destroyed)));
}

}  // namespace vs::form

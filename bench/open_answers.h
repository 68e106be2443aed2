// What a benchmark of File > Open needs to run it unattended: the dialogs
// answered at once and the price confirmation's Yes pressed as it shows.
#pragma once

#include "documents/analysisdocument.h"
#include "documents/documentwriter.h"
#include "platform/dialogs.h"
#include "platform/windows.h"
#include "shell/startup.h"
#include "state/decval.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace vs::bench {

// Picks the file, gives two digits, acknowledges every message.
class Answers : public DialogService {
public:
    QString path;
    int messages = 0;
    QString lastMessage;
    Answer message(const MessageRequest& r) override {
        ++messages;
        lastMessage = r.text;
        return Answer::Ok;
    }
    QString input(const InputRequest&) override { return QStringLiteral("2"); }
    std::optional<QString> file(const FileRequest&) override { return path; }
};

// Presses the confirmation's Yes as soon as it shows.
class ConfirmAtOnce : public QObject {
public:
    int confirmations = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (e->type() == QEvent::Show && w && w->isWindow() && w->objectName() == u"FormAsk") {
            ++confirmations;
            QTimer::singleShot(0, w, [w] {
                // Without its Yes the window is closed, and the open's
                // checks report it.
                if (auto* yes = w->findChild<QPushButton*>(QStringLiteral("Yesans")))
                    yes->click();
                else
                    w->close();
            });
        }
        return false;
    }
};

// Writes the analysis file; false when it could not be written whole.
inline bool writeAnalysis(const doc::AnalysisDocument& document, const QString& path) {
    QFile f(path);
    const QByteArray bytes = doc::writeDocument(document);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// count country names for the main window's lists, the pair of the full
// document (Japan, United States) among them.
inline QStringList countryNames(int count) {
    QStringList names;
    for (int i = 0; i < count; ++i) names << QStringLiteral("Country %1").arg(i);
    names[4] = QStringLiteral("Japan");
    names[11] = QStringLiteral("United States");
    return names;
}

// The windows wired as at the program's start, their data in dataFolder,
// and every question of an open of the analysis answered as it comes; all
// undone at the end, the windows with it. The analysis is written into
// dataFolder as the pair's file, path; written says whether it could be.
struct OpenSession {
    Answers answers;
    ConfirmAtOnce confirm;
    QString path;
    bool written = false;

    OpenSession(const doc::AnalysisDocument& analysis, const QString& dataFolder)
        : path(dataFolder + QStringLiteral("/JPYUSD.VSR")) {
        written = writeAnalysis(analysis, path);
        answers.path = path;
        DialogService::install(&answers);
        qApp->installEventFilter(&confirm);
        connectWindows();
        DECVAL.AppPath = dataFolder;
    }
    ~OpenSession() {
        qApp->removeEventFilter(&confirm);
        WindowRegistry::destroyAll();
        disconnectWindows();
        DialogService::install(nullptr);
    }
    OpenSession(const OpenSession&) = delete;
    OpenSession& operator=(const OpenSession&) = delete;
};

}  // namespace vs::bench

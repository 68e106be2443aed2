// Files the reader accepts but whose values are extreme, opened one after
// another through the real windows, as File Open does: each either opens or
// is refused with the open's message; a refused one changes nothing; none
// crashes, hangs or leaves a modal window, the busy pointer or a store the
// file cannot hold. Under the sanitizers this is also the hunt for memory
// faults and undefined behaviour on the open's whole road.
//
// A few files in the ordinary suite; any number by hand (see CMakeLists.txt):
//   VALSORIN_EXTREME_FILES=2500 VALSORIN_EXTREME_SEED=0 bin/test_extremeopens
#include "extremefiles.h"

#include "documents/documentcheck.h"
#include "documents/documentreader.h"
#include "documents/documentwriter.h"
#include "platform/dialogs.h"
#include "platform/maskedit.h"
#include "platform/navigation.h"
#include "platform/pointer.h"
#include "platform/windows.h"
#include "shell/analysisfile.h"
#include "shell/kambrel.h"
#include "shell/startup.h"
#include "state/decval.h"
#include "support/seams.h"
#include "support/ui.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>

using namespace vs;
using namespace vs::test;

namespace {

std::uint32_t fromEnvironment(const char* name, std::uint32_t fallback) {
    bool ok = false;
    const std::uint32_t v = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? v : fallback;
}

// Answers as a user who goes along with the open: the file's path, the
// digits the case names, Ok to every message; records every message.
class OpeningUser : public DialogService {
public:
    OpeningUser() { DialogService::install(this); }
    ~OpeningUser() override { DialogService::install(nullptr); }

    QString path;
    QString digits;
    QStringList messages;
    QStringList questions;  // anything asked that an open should not ask

    Answer message(const MessageRequest& r) override {
        messages << r.text;
        if (r.buttons != Buttons::Ok)
            questions << r.text;
        return r.buttons == Buttons::Ok ? Answer::Ok : Answer::No;
    }
    QString input(const InputRequest& r) override {
        if (r.title != QLatin1String(" Number of Digit"))
            questions << r.prompt;
        return digits;
    }
    std::optional<QString> file(const FileRequest& r) override {
        if (r.title != QLatin1String("Open File"))
            questions << r.title;
        return path;
    }
};

struct ExtremeOpens : ::testing::Test {
    OpeningUser user;
    ProgramStateReset programState;
    QTemporaryDir dir;
    Kambrel* k = nullptr;

    void SetUp() override {
        connectWindows();
        k = &window<Kambrel>();
        k->fillCountryLists(extremeCountryLists().mid(1));
        k->show();
        QApplication::setActiveWindow(k);
        DECVAL.AppPath = dir.path();
    }
    void TearDown() override { disconnectWindows(); }
};

TEST_F(ExtremeOpens, EachOpensOrIsRefusedAndARefusalChangesNothing) {
    const std::uint32_t first = fromEnvironment("VALSORIN_EXTREME_SEED", 0);
    const std::uint32_t count = fromEnvironment("VALSORIN_EXTREME_FILES", 12);
    const QString path = dir.filePath("extreme.VSR");
    user.path = path;

    // The confirmation of every open: Yes with its empty boxes typed, or No.
    bool confirm = true;
    QTimer confirmation;
    QObject::connect(&confirmation, &QTimer::timeout, [&] {
        QWidget* f = topLevel("FormAsk");
        if (!f || !f->isVisible() || Modal::current() != f)
            return;
        if (confirm) {
            for (const char* box : {"LOPrice", "LCPrice", "COPrice"}) {
                auto* b = control<MaskedEdit>(f, box);
                if (b->value().isEmpty())
                    typeKeys(b, "1");
            }
            control<QPushButton>(f, "Yesans")->click();
        } else {
            control<QPushButton>(f, "Noans")->click();
        }
    });
    confirmation.start(1);

    // A hang is a fault: no open of one file takes minutes, sanitizers and
    // all. A thread of its own watches, so that a loop that never returns to
    // the event loop is caught as well.
    std::atomic<std::uint32_t> current{first};
    std::atomic<std::int64_t> openedAt{0};
    std::atomic<bool> done{false};
    QElapsedTimer clock;
    clock.start();
    std::thread watchdog([&] {
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const std::int64_t at = openedAt;
            if (at != 0 && clock.elapsed() - at > 300000) {
                std::fprintf(stderr, "extreme file %u: the open hangs\n", unsigned(current));
                std::abort();
            }
        }
    });

    int opened = 0;
    std::map<QString, int> refused;
    int failedAfterReset = 0;
    for (std::uint32_t seed = first; seed < first + count; ++seed) {
        current = seed;
        SCOPED_TRACE("extreme file " + std::to_string(seed));
        const ExtremeFile f = extremeFile(seed);
        {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            ASSERT_EQ(out.write(f.bytes), f.bytes.size());
        }
        user.digits = f.digits;
        confirm = f.confirm;
        user.messages.clear();
        user.questions.clear();
        const doc::AnalysisDocument before = analysisFile().captureDocument(*k);
        const QString title = k->windowTitle();
        const QString name = analysisFile().fileName();

        openedAt = std::max<std::int64_t>(1, clock.elapsed());
        control<QAction>(k, "Filemnu(1)")->trigger();
        openedAt = 0;

        EXPECT_EQ(Modal::depth(), 0);
        EXPECT_FALSE(MousePointer::isBusy());
        EXPECT_TRUE(user.questions.isEmpty()) << user.questions.join('|').toStdString();
        const QString success = "Loading " + path + " success";
        const QString failure = "Some error Acure, Open File " + path + " Failed";
        ASSERT_FALSE(user.messages.isEmpty());
        const QString last = user.messages.last();
        EXPECT_TRUE(last == success || last == failure) << last.toStdString();
        EXPECT_EQ(user.messages.count(success) + user.messages.count(failure), 1)
            << user.messages.join('|').toStdString();
        if (last == success) {
            ++opened;
            EXPECT_EQ(analysisFile().fileName(), path);
            // Whatever the windows now hold, the file can carry.
            try {
                const QByteArray again = doc::writeDocument(analysisFile().captureDocument(*k));
                EXPECT_TRUE(doc::readDocument(again).ok());
            } catch (const Error& e) {
                ADD_FAILURE() << "the opened analysis cannot be saved: " << e.what();
            }
            continue;
        }
        const bool unchanged = analysisFile().captureDocument(*k) == before &&
                               k->windowTitle() == title && analysisFile().fileName() == name;
        if (!unchanged) {
            ++failedAfterReset;
            ADD_FAILURE() << "a refused file changed the analysis";
            continue;
        }
        // Why, as the open's own checks see it.
        const doc::DocumentRead read = doc::readDocument(f.bytes);
        if (!read.ok())
            ++refused[QStringLiteral("read")];
        else if (const auto why = doc::applyRefusal(*read.document))
            ++refused[why->section(u':', 0, 0)];
        else
            ++refused[QStringLiteral("pair")];
    }
    done = true;
    watchdog.join();
    confirmation.stop();

    std::string figures;
    int refusedCount = 0;
    for (const auto& [why, n] : refused) {
        figures += (figures.empty() ? "" : ", ") + why.toStdString() + " " + std::to_string(n);
        refusedCount += n;
    }
    std::printf("extreme files %u to %u: %d opened, %d refused (%s), %d failed after the reset\n",
                unsigned(first), unsigned(first + count - 1), opened, refusedCount, figures.c_str(),
                failedAfterReset);
    EXPECT_EQ(failedAfterReset, 0);
    EXPECT_EQ(opened + refusedCount + failedAfterReset, int(count));
}

}  // namespace

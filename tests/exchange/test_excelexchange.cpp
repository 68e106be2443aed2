// The estimate exchange against the real spreadsheet program and against
// fake ones that die, hang or answer nonsense.
#include "exchange/excelexchange.h"

#include "platform/errors.h"
#include "platform/maskedit.h"
#include "platform/numbers.h"
#include "platform/pointer.h"
#include "sheet/scripts.h"
#include "state/decval.h"
#include "support/patience.h"
#include "support/scripted_dialogs.h"
#include "support/seams.h"
#include "technical/techsheet.h"
#include "trend/calculation.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <memory>

using vs::CellLinks;
using vs::ExcelExchange;
using vs::SheetScript;
using Outcome = ExcelExchange::Outcome;
using vs::test::patienceMs;
using vs::test::underGrowingLimits;

namespace {

const QString kSheetProgram = QStringLiteral(VALSORIN_SHEET_PROGRAM);

// How a fake program hangs: far longer than any limit a test gives it, so
// that only the exchange can end it in time.
#define HANG "exec sleep 86400"

// Records whether the pointer was busy when each message came.
class Dialogs : public vs::test::ScriptedDialogs {
public:
    // The state is taken before the scripted answer is given, so element i belongs to message i.
    vs::Answer message(const vs::MessageRequest& r) override {
        busyAtMessage.push_back(vs::MousePointer::isBusy());
        return ScriptedDialogs::message(r);
    }
    std::vector<bool> busyAtMessage;
};

// A valid script with fixed inputs. The tests that run it in the real program know its results:
// R4C3 gives 1.2368, R6C3 gives 1.2344 and R7C3 gives 1.2352. With a fake program the inputs don't
// matter, since the fake supplies the answers.
SheetScript technicalScript() {
    vs::tech::TechInputs boxes;
    boxes.LastBtmRSI = QStringLiteral("30");
    boxes.LastRSI = QStringLiteral("40");
    boxes.CurRSI = QStringLiteral("50");
    boxes.LastBtmPrize = QStringLiteral("1.2345");
    boxes.LastPrize = QStringLiteral("1.2350");
    boxes.CurPrize = QStringLiteral("1.2361");
    return vs::tech::techSheetScript(vs::tech::Direction::Up, boxes);
}

class Exchange : public ::testing::Test {
protected:
    void SetUp() override {
        vs::DECVAL.ExcelPath = vs::TaggedValue::text(kSheetProgram);
        for (int i = 0; i < 4; ++i) {
            boxes.push_back(std::make_unique<vs::MaskedEdit>());
            boxes.back()->setValue(QStringLiteral("old %1").arg(i));
        }
    }
    // Tests of the time limit shorten it; every other exchange has the
    // tests' own.
    void TearDown() override { ExcelExchange::setTimeLimitMs(patienceMs()); }

    // A fake spreadsheet: a shell script; $LOG names a file beside it.
    QString fake(const QString& body) {
        // The running number gives each script its own file, so a test can build several; they
        // share one log.
        const QString path = dir.filePath(QStringLiteral("fake%1.sh").arg(++fakes));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nLOG='" + log().toUtf8() + "'\n" + body.toUtf8() + "\n");
        // Closed before it is run: closing writes out what is still buffered, and Linux refuses to
        // execute a file that is open for writing.
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    QString log() const { return dir.filePath(QStringLiteral("log.txt")); }
    // The log's lines without empty ones; a log that was not written gives an empty list.
    QStringList logged() const {
        QFile f(log());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    void useProgram(const QString& path) { vs::DECVAL.ExcelPath = vs::TaggedValue::text(path); }

    // The links hold plain pointers into boxes, which keeps ownership, so they must not outlive
    // the fixture. Their order is the order in which the cells are requested.
    CellLinks technicalLinks() {
        return {{QStringLiteral("R4C3"), boxes[0].get()},
                {QStringLiteral("R5C3"), boxes[1].get()},
                {QStringLiteral("R6C3"), boxes[2].get()},
                {QStringLiteral("R7C3"), boxes[3].get()}};
    }
    QStringList boxTexts() const {
        QStringList out;
        for (const auto& b : boxes) out << b->value();
        return out;
    }

    // Runs an exchange that must fail with `message`.
    Outcome runFailing(const SheetScript& script, const CellLinks& links, const char* message,
                       ExcelExchange::Hooks hooks = {}) {
        Dialogs dialogs;
        // One scripted answer is laid in for the single message a failure shows.
        dialogs.answer(vs::Answer::Ok);
        // Set busy first, or the checks that the exchange sets the pointer back would prove
        // nothing.
        vs::MousePointer::setBusy();
        std::vector<Outcome> failures;
        // The caller's own hook is kept and run at the end of the replacement, so wrapping it
        // loses nothing. The hooks are taken by value, which leaves the caller's copy unchanged.
        auto onFailure = hooks.onFailure;
        hooks.onFailure = [&](Outcome o) {
            failures.push_back(o);
            EXPECT_FALSE(vs::MousePointer::isBusy())
                << "the pointer is set back before the window's steps";
            EXPECT_TRUE(dialogs.asked().empty()) << "the window's steps come before the message";
            if (onFailure)
                onFailure(o);
        };
        const Outcome o = ExcelExchange::run(script, links, hooks);
        // The hook has to run exactly once, with the same outcome that run returns.
        EXPECT_EQ(failures, std::vector<Outcome>{o});
        EXPECT_EQ(dialogs.texts(), QStringList{QString::fromLatin1(message)});
        // Guards the indexing below: when no message came, the check above has failed already and
        // there is nothing to look at.
        if (!dialogs.asked().empty()) {
            EXPECT_EQ(dialogs.asked()[0].icon, vs::Icon::Exclamation);
            EXPECT_EQ(dialogs.asked()[0].buttons, vs::Buttons::Ok);
            EXPECT_EQ(dialogs.asked()[0].title, QStringLiteral("Valsorin"));
        }
        // One element, false: one message was shown, and the pointer was no longer busy when it
        // came.
        EXPECT_EQ(dialogs.busyAtMessage, std::vector<bool>{false});
        return o;
    }

    // The technical exchange ends as want says: done in silence, or failed
    // with the failure message.
    void expectTechnicalExchange(Outcome want) {
        if (want == Outcome::Done) {
            Dialogs dialogs;
            EXPECT_EQ(ExcelExchange::run(technicalScript(), technicalLinks()), Outcome::Done);
            EXPECT_TRUE(dialogs.asked().empty());
        } else {
            EXPECT_EQ(
                runFailing(technicalScript(), technicalLinks(), ExcelExchange::kFailureMessage),
                want);
        }
    }

    QTemporaryDir dir;
    int fakes = 0;
    // Held by pointer because a MaskedEdit can't be copied or moved, and its address stays put
    // when the vector grows.
    std::vector<std::unique_ptr<vs::MaskedEdit>> boxes;
    vs::test::ProgramStateReset programState;  // ExcelPath, the pointer
};

TEST_F(Exchange, FillsEachBoxFromItsCellAndRunsTheGuardedStepAfterTheClose) {
    Dialogs dialogs;  // none may be asked
    vs::MousePointer::setBusy();
    bool guardedRan = false;
    const Outcome o =
        ExcelExchange::run(technicalScript(), technicalLinks(),
                           {[&] {
                                guardedRan = true;
                                // The last linked box is filled already when the guarded step
                                // runs, so the step may rely on the results.
                                EXPECT_EQ(boxes[3]->value(), QStringLiteral("1.2352"));
                            },
                            [](Outcome) { ADD_FAILURE() << "no failure expected"; }});
    EXPECT_EQ(o, Outcome::Done);
    EXPECT_TRUE(guardedRan);
    const QStringList got = boxTexts();
    EXPECT_EQ(got[0], QStringLiteral("1.2368"));
    // Compared as a number with a tiny tolerance, so rounding in the last digits of the cell's
    // text doesn't matter.
    EXPECT_NEAR(vs::num::leadingNumber(got[1]), 0.00008, 1e-15);
    EXPECT_EQ(got[2], QStringLiteral("1.2344"));
    EXPECT_EQ(got[3], QStringLiteral("1.2352"));
    EXPECT_TRUE(dialogs.asked().empty());
    // The caller's hourglass stays: the caller sets it back when it is done.
    EXPECT_TRUE(vs::MousePointer::isBusy());
}

// The economic sheets go through the exchange in tests/economic.
TEST_F(Exchange, ServesTheTrendSheet) {
    Dialogs dialogs;
    struct Case {
        SheetScript script;
        QStringList items;
        QStringList want;
    };
    vs::trend::TrendPrices trend;
    // Six earlier prices, with the current one set separately below.
    trend.prize = {"1.2351", "1.2345", "1.2330", "1.2322", "1.2310", "1.2301"};
    trend.current = "1.2360";
    const std::vector<Case> cases{
        {vs::trend::trendSheetScript(trend),
         {"R8C2", "R9C2", "R10C2", "R11C2"},
         {"1.23700714285714", "1.23715714285714", "1.23010714285714", "1.23312857142857"}},
    };
    for (const Case& c : cases) {
        QStringList got;
        CellLinks links;
        for (const QString& item : c.items)
            links.emplace_back(item, [&got](const QString& t) { got << t; });
        EXPECT_EQ(ExcelExchange::run(c.script, links), Outcome::Done);
        EXPECT_EQ(got, c.want);
    }
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Exchange, ABoxTextLandsVerbatimWhateverItHolds) {
    Dialogs dialogs;
    // Key codes, modifier signs, formulas, a leading quote, unbalanced braces and characters
    // outside ASCII: typed as keys or read as formulas, these would move the cursor or change on
    // the way.
    const QStringList texts{QStringLiteral("{UP 4}+%FXN"),    QStringLiteral("(~^)"),
                            QStringLiteral("@Linest(B1:B3)"), QStringLiteral("=1+2"),
                            QStringLiteral("'quoted"),        QStringLiteral("{}{{}"),
                            QStringLiteral("Zürich 1,5 €")};
    SheetScript s;
    CellLinks links;
    QStringList got;
    for (int i = 0; i < texts.size(); ++i) {
        // Each text is followed by a step down, so text i ends up in row i + 1 of the first
        // column, where its link reads it.
        s.entry(texts[i]).keys(QStringLiteral("{DOWN}"));
        links.emplace_back(QStringLiteral("R%1C1").arg(i + 1),
                           [&got](const QString& t) { got << t; });
    }
    // A plain text box gets the text too.
    QLineEdit plain;
    // The third cell is linked a second time, so one cell may serve two targets; got still
    // receives seven texts.
    links.emplace_back(QStringLiteral("R3C1"), &plain);
    EXPECT_EQ(ExcelExchange::run(s, links), Outcome::Done);
    EXPECT_EQ(got, texts);
    EXPECT_EQ(plain.text(), texts[2]);
}

TEST_F(Exchange, NoProgramOrOneThatCannotStart) {
    QFile plainFile(dir.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.write("not a program\n");
    plainFile.close();
    // Four ways to have no program: no path, a path to nothing, a directory, and a file without
    // execute permission. Each must give the same message and leave the boxes alone.
    for (const QString& path :
         {QString(), dir.filePath(QStringLiteral("missing")), dir.path(), plainFile.fileName()}) {
        useProgram(path);
        EXPECT_EQ(runFailing(technicalScript(), technicalLinks(), ExcelExchange::kNotFoundMessage),
                  Outcome::NotStarted)
            << path.toStdString();
        EXPECT_EQ(boxTexts(), (QStringList{"old 0", "old 1", "old 2", "old 3"}));
    }
    // An empty tagged value is no path either.
    vs::DECVAL.ExcelPath = vs::TaggedValue();
    EXPECT_EQ(runFailing(technicalScript(), technicalLinks(), ExcelExchange::kNotFoundMessage),
              Outcome::NotStarted);
}

TEST_F(Exchange, AScriptThatCannotBeBuiltStartsNothing) {
    // The script's one act is to write the log, so a missing log at the end proves that it was not
    // started.
    useProgram(fake(QStringLiteral("echo started > \"$LOG\"")));
    SheetScript tab;
    // A tab inside an entry makes the whole script invalid, even though the keys before it are
    // fine.
    tab.keys(QStringLiteral("{HOME}")).entry(QStringLiteral("1\t2"));
    EXPECT_FALSE(tab.isValid());
    EXPECT_EQ(runFailing(tab, technicalLinks(), ExcelExchange::kFailureMessage),
              Outcome::ScriptFailed);
    SheetScript broken;
    // The key code lacks its closing brace.
    broken.keys(QStringLiteral("{DOWN"));
    EXPECT_EQ(runFailing(broken, technicalLinks(), ExcelExchange::kFailureMessage),
              Outcome::ScriptFailed);
    EXPECT_FALSE(QFile::exists(log()));
    EXPECT_EQ(boxTexts(), (QStringList{"old 0", "old 1", "old 2", "old 3"}));
}

// Fakes that fail, each with the boxes it fills before failing.
struct FakeCase {
    // Shown in the test report through PrintTo, in place of the raw bytes of the struct.
    const char* name;
    // Shell text that fake puts after its own header, so it may use $LOG.
    const char* body;
    int filled;  // boxes that get "1.5"; -1: it depends on timing
};

void PrintTo(const FakeCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds the parameter to the existing fixture, so runFailing and the boxes are at hand in each
// case.
class FailingProgram : public Exchange, public ::testing::WithParamInterface<FakeCase> {};

// Answers the first `n` requests with 1.5, logging every line it reads.
#define ANSWER_FIRST(n)                     \
    "n=0\n"                                 \
    "while IFS= read -r l; do\n"            \
    "  printf '%s\\n' \"$l\" >> \"$LOG\"\n" \
    "  case \"$l\" in request*) n=$((n+1)); [ $n -le " #n " ] && echo 1.5;; esac\n"

TEST_P(FailingProgram, TakesTheFailurePathAndKeepsWhatItRead) {
    // Those that hang end by the limit, which leaves room for their answers.
    underGrowingLimits(700, [&](int limitMs) {
        ExcelExchange::setTimeLimitMs(limitMs);
        for (int i = 0; i < 4; ++i) boxes[i]->setValue(QStringLiteral("old %1").arg(i));
        QFile::remove(log());
        useProgram(fake(QString::fromLatin1(GetParam().body)));
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(runFailing(technicalScript(), technicalLinks(), ExcelExchange::kFailureMessage),
                  Outcome::Failed);
        EXPECT_LT(clock.elapsed(), limitMs + vs::test::kEndingSlackMs)
            << "the exchange outlived its time limit";
        if (GetParam().filled < 0)
            return;
        QStringList want{"old 0", "old 1", "old 2", "old 3"};
        for (int i = 0; i < GetParam().filled; ++i) want[i] = QStringLiteral("1.5");
        EXPECT_EQ(boxTexts(), want);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Fakes, FailingProgram,
    ::testing::Values(
        FakeCase{"dies at once", "exit 3", 0},
        FakeCase{"dies after two answers", ANSWER_FIRST(2) "  [ $n -ge 2 ] && exit 0\ndone", 2},
        FakeCase{"stays silent", HANG, 0},
        FakeCase{"reads but never answers", "exec cat > /dev/null", 0},
        FakeCase{"stops answering", ANSWER_FIRST(1) "done", 1},
        FakeCase{"answers control characters",
                 ANSWER_FIRST(1) "  [ $n -ge 2 ] && printf '\\001\\n'\ndone", 1},
        // Bytes that are no UTF-8: a stray byte, a sequence cut short, and an
        // overlong form of ".".
        FakeCase{"answers a stray byte",
                 ANSWER_FIRST(1) "  [ $n -ge 2 ] && printf '1\\3775\\n'\ndone", 1},
        FakeCase{"answers a cut UTF-8 sequence",
                 ANSWER_FIRST(1) "  [ $n -ge 2 ] && printf '1.5\\303\\n'\ndone", 1},
        FakeCase{"answers an overlong UTF-8 form",
                 ANSWER_FIRST(1) "  [ $n -ge 2 ] && printf '1\\300\\2565\\n'\ndone", 1},
        FakeCase{
            "answers twice",
            "while IFS= read -r l; do case \"$l\" in request*) printf '1.5\\n2.5\\n';; esac; done",
            0},
        // Its first line passes for an answer when it comes late; the line left
        // over at the end does not.
        FakeCase{"talks before it is asked", "echo hello\n" ANSWER_FIRST(4) "done", -1},
        FakeCase{"reports a line it did not understand",
                 "echo 'error: not understood' >&2\n" ANSWER_FIRST(4) "done", 4},
        FakeCase{"ends with a failure status", ANSWER_FIRST(4) "done\nexit 1", 4},
        FakeCase{"ignores the close keys", ANSWER_FIRST(4) "done\n" HANG, 4}));

TEST_F(Exchange, OutputThatArrivesBeforeARequestFailsTheExchange) {
    // The stray line would pass for the second answer, and as the program
    // leaves the second request unanswered, nothing later could tell. It
    // comes once the first answer is taken, and the next request waits for
    // it, through two files.
    const QString taken = dir.filePath(QStringLiteral("taken"));
    const QString sent = dir.filePath(QStringLiteral("sent"));
    useProgram(fake(QStringLiteral("read -r l\n"
                                   "read -r l; echo 1.5\n"
                                   "while [ ! -e '%1' ]; do sleep 0.01; done\n"
                                   "echo 7.7; : > '%2'\n"
                                   "read -r l\n"
                                   "read -r l; echo 2.5\n"
                                   "read -r l; echo 3.5\n"
                                   "cat > /dev/null")
                        .arg(taken, sent)));
    CellLinks links = technicalLinks();
    links[0] = {QStringLiteral("R4C3"), [&](const QString& text) {
                    QFile(taken).open(QIODevice::WriteOnly);
                    QElapsedTimer waited;
                    waited.start();
                    while (!QFile::exists(sent) && waited.elapsed() < patienceMs())
                        QThread::msleep(5);
                    EXPECT_TRUE(QFile::exists(sent));
                    boxes[0]->setValue(text);
                }};
    EXPECT_EQ(runFailing(technicalScript(), links, ExcelExchange::kFailureMessage),
              Outcome::Failed);
    EXPECT_EQ(boxTexts(), (QStringList{"1.5", "old 1", "old 2", "old 3"}));
}

TEST_F(Exchange, TheTimeLimitIsThreeSecondsUnlessATestSetsItsOwn) {
    // A test starts with the tests' own limit; 0 or less is the program's.
    EXPECT_EQ(ExcelExchange::kDefaultTimeLimitMs, 3000);
    EXPECT_EQ(ExcelExchange::timeLimitMs(), patienceMs());
    ExcelExchange::setTimeLimitMs(700);
    EXPECT_EQ(ExcelExchange::timeLimitMs(), 700);
    ExcelExchange::setTimeLimitMs(0);
    EXPECT_EQ(ExcelExchange::timeLimitMs(), 3000);
    ExcelExchange::setTimeLimitMs(-5);
    EXPECT_EQ(ExcelExchange::timeLimitMs(), 3000);

    // Under the program's limit an answer may take all but its last half
    // second: a program that never answers is waited for that long.
    useProgram(fake(QStringLiteral("read -r l\n" HANG)));
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(runFailing(technicalScript(), technicalLinks(), ExcelExchange::kFailureMessage),
              Outcome::Failed);
    EXPECT_GE(clock.elapsed(), 2500);

    // An answer that takes well over a second lands.
    ExcelExchange::setTimeLimitMs(patienceMs());
    Dialogs dialogs;
    useProgram(
        fake(QStringLiteral("read -r l\n"
                            "read -r l; sleep 1.5; echo 1.5\n"
                            "cat > /dev/null")));
    clock.start();
    EXPECT_EQ(ExcelExchange::run(technicalScript(), {{QStringLiteral("R4C3"), boxes[0].get()}}),
              Outcome::Done);
    EXPECT_GE(clock.elapsed(), 1500);
    EXPECT_EQ(boxes[0]->value(), QStringLiteral("1.5"));
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Exchange, TheCloseKeysFollowAFailure) {
    underGrowingLimits(500, [&](int limitMs) {
        ExcelExchange::setTimeLimitMs(limitMs);
        QFile::remove(log());
        useProgram(fake(QStringLiteral(ANSWER_FIRST(1) "done")));
        EXPECT_EQ(runFailing(technicalScript(), technicalLinks(), ExcelExchange::kFailureMessage),
                  Outcome::Failed);
        const QStringList lines = logged();
        ASSERT_EQ(lines.size(), 4);
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("keys {HOME}+%OCH1{DOWN}")));
        EXPECT_EQ(lines[1], QStringLiteral("request R4C3"));
        EXPECT_EQ(lines[2], QStringLiteral("request R5C3"));
        EXPECT_EQ(lines[3], QStringLiteral("keys +%FXN"));
    });
}

TEST_F(Exchange, AProgramThatOutlivesTheLimitIsEnded) {
    underGrowingLimits(300, [&](int limitMs) {
        ExcelExchange::setTimeLimitMs(limitMs);
        QFile::remove(log());
        useProgram(fake(QStringLiteral("echo $$ > \"$LOG\"\n" HANG)));
        runFailing(technicalScript(), technicalLinks(), ExcelExchange::kFailureMessage);
        const QStringList pid = logged();
        ASSERT_EQ(pid.size(), 1);
        EXPECT_NE(::kill(pid[0].toInt(), 0), 0) << "the hung program is still running";
    });
}

TEST_F(Exchange, AFailureInTheGuardedStepOrABadItemTakesTheFailurePath) {
    // The guarded step throws after the four cells have been read. The exception must not leave
    // run but turn into the ordinary failure path.
    const Outcome o =
        runFailing(technicalScript(), technicalLinks(), ExcelExchange::kFailureMessage,
                   {[] { throw vs::ConversionError("Type mismatch"); }, {}});
    EXPECT_EQ(o, Outcome::Failed);
    EXPECT_EQ(boxTexts()[0], QStringLiteral("1.2368"));  // read before the failure

    CellLinks links = technicalLinks();
    // "R5" names a row without a column. It is the third link, so the two before it are read as
    // usual and the failure comes at its turn, not before the program starts.
    links[2].item = QStringLiteral("R5");
    // Put back to the old texts, or values left by the first run would pass for ones read in the
    // second.
    for (int i = 0; i < 4; ++i) boxes[i]->setValue(QStringLiteral("old %1").arg(i));
    EXPECT_EQ(runFailing(technicalScript(), links, ExcelExchange::kFailureMessage),
              Outcome::Failed);
    const QStringList got = boxTexts();
    EXPECT_EQ(got[0], QStringLiteral("1.2368"));
    // The value itself is checked elsewhere; here it matters that the link before the bad one was
    // still served.
    EXPECT_NE(got[1], QStringLiteral("old 1"));
    EXPECT_EQ(got[2], QStringLiteral("old 2"));
    EXPECT_EQ(got[3], QStringLiteral("old 3"));
}

TEST_F(Exchange, AMaskedBoxGetsItsContentAndRunsItsChangeHandler) {
    Dialogs dialogs;
    boxes[0]->setFormat(QStringLiteral("###,###,###.##"));
    int changes = 0;
    // Connected after SetUp gave the box its old text, so the count covers the exchange alone.
    QObject::connect(boxes[0].get(), &vs::MaskedEdit::changed, [&] { ++changes; });
    EXPECT_EQ(ExcelExchange::run(technicalScript(), technicalLinks()), Outcome::Done);
    EXPECT_EQ(boxes[0]->value(), QStringLiteral("1.2368"));
    // The format affects what is shown, not what is held: 1.2368 appears as 1.24 while value()
    // keeps the four decimals.
    EXPECT_EQ(boxes[0]->text(), QStringLiteral("1.24"));  // shown formatted
    // One assignment per cell: a box emptied first and then filled would count two.
    EXPECT_EQ(changes, 1);
}

// The test process's resident memory: its peak since the watch began, less
// what it held then.
class MemoryWatch {
public:
    MemoryWatch() {
        // Writing 5 sets the peak back to the present size.
        QFile refs(QStringLiteral("/proc/self/clear_refs"));
        // The peak can be used if this write worked; otherwise it may date from before the watch
        // began, and growthKb falls back to the present size.
        m_peakReset = refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
        m_startKb = statusKb("VmRSS:");
    }
    long growthKb() const {
        const long now = statusKb("VmRSS:");
        // The larger of peak and present size is taken, so an unreadable peak, which gives -1,
        // doesn't hide growth that is still there.
        return std::max(m_peakReset ? statusKb("VmHWM:") : now, now) - m_startKb;
    }

private:
    // Returns the number from a status line, or -1 when the file or the field is missing. "VmRSS:
    // 5120 kB" loses its field name, is trimmed to "5120 kB" and gives 5120.
    static long statusKb(const char* field) {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith(field))
                return line.mid(int(std::strlen(field))).trimmed().split(' ')[0].toLong();
        return -1;
    }

    bool m_peakReset = false;
    long m_startKb = 0;
};

// 20 MB, well under the 100 MB and 300 MB the programs below write, so holding such output whole
// goes over it.
constexpr long kMemoryBudgetKb = 20 * 1024;

// AddressSanitizer keeps freed blocks in quarantine, so under it resident
// memory measures its allocator rather than the exchange: the normal build
// checks the budget.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryMeasurable = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test has a nested #if of its own because a compiler without __has_feature couldn't
// parse the call, even behind a defined() in the same condition.
constexpr bool kMemoryMeasurable = false;
#else
constexpr bool kMemoryMeasurable = true;
#endif
#else
constexpr bool kMemoryMeasurable = true;
#endif

// Programs that write far more than any answer; each case in a process of
// the test's own, the memory measured around it.
struct FloodCase {
    const char* name;
    // A shell script body, as in FakeCase.
    const char* body;
    Outcome want;
    int filled;  // boxes that get "1.5"
};

// A flood takes seconds to read, many more under the sanitizers.
const int kFloodLimitMs = 5 * patienceMs();

// 300 MB of diagnostic lines.
#define FLOOD_DIAGNOSTICS "yes 'note: cell A1 recalculated' | head -n 11111111 >&2\n"
// 100 MB on standard output without a line break.
#define ENDLESS_LINE "head -c 100000000 /dev/zero | tr '\\000' 7\n"
// Does `first` for the first request and answers the others with 1.5.
#define ON_FIRST_REQUEST(first)               \
    "n=0\n"                                   \
    "while IFS= read -r l; do\n"              \
    "  case \"$l\" in request*) n=$((n+1))\n" \
    "    if [ $n -eq 1 ]; then " first        \
    "else echo 1.5; fi;;\n"                   \
    "  esac\n"                                \
    "done\n"

TEST_F(Exchange, AFloodOfDiagnosticsIsReadAsItComesAndOnlyItsStartIsKept) {
    // Room for the flood to pass on a loaded machine, sanitizers and all:
    // the outcome is the point.
    ExcelExchange::setTimeLimitMs(kFloodLimitMs);
    const std::vector<FloodCase> cases{
        {"before its answers", FLOOD_DIAGNOSTICS ANSWER_FIRST(4) "done", Outcome::Done, 4},
        {"while an answer is awaited", ON_FIRST_REQUEST(FLOOD_DIAGNOSTICS "echo 1.5\n"),
         Outcome::Done, 4},
        {"after the close keys", ANSWER_FIRST(4) "done\n" FLOOD_DIAGNOSTICS, Outcome::Done, 4},
        {"with an error line deep inside",
         FLOOD_DIAGNOSTICS
         "echo 'error: not understood' >&2\n" FLOOD_DIAGNOSTICS ANSWER_FIRST(4) "done",
         Outcome::Failed, 4},
    };
    for (const FloodCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 4; ++i) boxes[i]->setValue(QStringLiteral("old %1").arg(i));
        useProgram(fake(QString::fromLatin1(c.body)));
        const MemoryWatch memory;
        Outcome o;
        if (c.want == Outcome::Done) {
            Dialogs dialogs;
            o = ExcelExchange::run(technicalScript(), technicalLinks());
            EXPECT_TRUE(dialogs.asked().empty());
        } else {
            o = runFailing(technicalScript(), technicalLinks(), ExcelExchange::kFailureMessage);
        }
        if (kMemoryMeasurable) {
            EXPECT_LT(memory.growthKb(), kMemoryBudgetKb);
        }
        EXPECT_EQ(o, c.want);
        QStringList want{"old 0", "old 1", "old 2", "old 3"};
        for (int i = 0; i < c.filled; ++i) want[i] = QStringLiteral("1.5");
        EXPECT_EQ(boxTexts(), want);
        const QByteArray kept = ExcelExchange::lastDiagnostics();
        EXPECT_EQ(kept.size(), 64 * 1024);
        EXPECT_TRUE(kept.startsWith("note: cell A1 recalculated\nnote: "));
    }
}

TEST_F(Exchange, OutputPastAnyAnswersLengthFailsTheExchange) {
    ExcelExchange::setTimeLimitMs(kFloodLimitMs);
    const std::vector<FloodCase> cases{
        {"an answer without end, then the rest", ON_FIRST_REQUEST(ENDLESS_LINE "echo\n"),
         Outcome::Failed, 0},
        {"an answer without end, then silence",
         "read -r l\nread -r l\n" ENDLESS_LINE "exec cat > /dev/null", Outcome::Failed, 0},
        {"a line without end after the close keys", ANSWER_FIRST(4) "done\n" ENDLESS_LINE,
         Outcome::Failed, 4},
    };
    for (const FloodCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 4; ++i) boxes[i]->setValue(QStringLiteral("old %1").arg(i));
        useProgram(fake(QString::fromLatin1(c.body)));
        const MemoryWatch memory;
        EXPECT_EQ(runFailing(technicalScript(), technicalLinks(), ExcelExchange::kFailureMessage),
                  c.want);
        if (kMemoryMeasurable) {
            EXPECT_LT(memory.growthKb(), kMemoryBudgetKb);
        }
        QStringList want{"old 0", "old 1", "old 2", "old 3"};
        for (int i = 0; i < c.filled; ++i) want[i] = QStringLiteral("1.5");
        EXPECT_EQ(boxTexts(), want);
    }
}

TEST_F(Exchange, TheLongestCellStillPasses) {
    Dialogs dialogs;
    // 32,767 characters of four bytes each: the most a cell's answer takes.
    const QString widest = QString(QStringLiteral("\U0001F600")).repeated(32767);
    const QString answer = dir.filePath(QStringLiteral("answer.txt"));
    QFile f(answer);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(widest.toUtf8() + '\n');
    f.close();
    // 32,767 times 4 bytes is 131,068, and the line break makes one more. Checked so that the test
    // really reaches the upper end.
    ASSERT_EQ(QFileInfo(answer).size(), 131069);
    // The answer is read from a file because the text would be unwieldy inside the script.
    useProgram(fake(QStringLiteral(ON_FIRST_REQUEST("cat '%1'\n")).arg(answer)));
    QString got;
    EXPECT_EQ(ExcelExchange::run(technicalScript(),
                                 {{QStringLiteral("R4C3"), [&](const QString& t) { got = t; }}}),
              Outcome::Done);
    EXPECT_EQ(got, widest);

    // Through the spreadsheet program itself: a typed entry of the most
    // characters a cell holds.
    useProgram(kSheetProgram);
    // Three bytes each in UTF-8, so 98,301 bytes go to the program and come back.
    const QString euros = QString(QStringLiteral("€")).repeated(32767);
    SheetScript s;
    s.keys(QStringLiteral("{HOME}")).entry(euros).keys(QStringLiteral("{DOWN}"));
    // Emptied so that the first half's answer can't stand in for a missing second one.
    got.clear();
    EXPECT_EQ(ExcelExchange::run(s, {{QStringLiteral("R1C1"), [&](const QString& t) { got = t; }}}),
              Outcome::Done);
    EXPECT_EQ(got, euros);
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Exchange, ADiagnosticLineIsJudgedByItsStartAcrossWrites) {
    struct Case {
        const char* name;
        const char* diagnostics;  // written before the answers
        Outcome want;
    };
    // The pauses let each part arrive in a read of its own.
    const std::vector<Case> cases{
        {"a mark cut in two", "printf 'note\\nerr' >&2; sleep 0.2; echo 'or: not understood' >&2",
         Outcome::Failed},
        {"a mark inside a line", "printf 'note: ' >&2; sleep 0.2; echo 'error is 0.001' >&2",
         Outcome::Done},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useProgram(
            fake(QString::fromLatin1(c.diagnostics) + QStringLiteral("\n" ANSWER_FIRST(4) "done")));
        expectTechnicalExchange(c.want);
    }
}

// True once the process is gone or dead, waiting as long as any wait for a
// killed one to be cleared away.
bool ended(pid_t pid) {
    QElapsedTimer waited;
    waited.start();
    while (true) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        // "pid (name) S ...": the state follows the name.
        const QByteArray text = stat.readAll();
        const int close = text.lastIndexOf(')');
        if (close < 0 || text.mid(close + 2, 1) == "Z")
            return true;
        if (waited.elapsed() > patienceMs())
            return false;
        QThread::msleep(20);
    }
}

TEST_F(Exchange, WhatTheProgramStartedEndsWithTheExchange) {
    struct Case {
        const char* name;
        const char* body;
        Outcome want;
    };
    // Only the one that hangs meets the limit, which leaves room for its
    // child's start.
    const std::vector<Case> cases{
        {"it answers and ends", ANSWER_FIRST(4) "done", Outcome::Done},
        {"it hangs", HANG, Outcome::Failed},
        {"it dies at once", "exit 3", Outcome::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto attempt = [&](int limitMs) {
            ExcelExchange::setTimeLimitMs(limitMs);
            const QString started = dir.filePath(QStringLiteral("started.txt"));
            QFile::remove(started);
            useProgram(fake(QStringLiteral("sleep 86400 &\necho $! > '%1'\n").arg(started) +
                            QString::fromLatin1(c.body)));
            expectTechnicalExchange(c.want);
            QFile pid(started);
            ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
            const pid_t grandchild = pid.readAll().trimmed().toInt();
            ASSERT_GT(grandchild, 0);
            EXPECT_TRUE(ended(grandchild)) << "the program's own child is still running";
            ::kill(grandchild, SIGKILL);
        };
        if (c.body == std::string(HANG))
            underGrowingLimits(500, attempt);
        else
            attempt(patienceMs());
    }
}

}  // namespace

// The estimate exchange against the real spreadsheet program and against
// fake ones that die, hang or answer nonsense.
#include "exchange/excelexchange.h"

#include "platform/errors.h"
#include "platform/maskedit.h"
#include "platform/numbers.h"
#include "platform/pointer.h"
#include "sheet/scripts.h"
#include "state/decval.h"
#include "support/scripted_dialogs.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

using vs::CellLinks;
using vs::ExcelExchange;
using vs::SheetScript;
using Outcome = ExcelExchange::Outcome;

namespace {

const QString kSheetProgram = QStringLiteral(VALSORIN_SHEET_PROGRAM);

// Records whether the pointer was busy when each message came.
class Dialogs : public vs::test::ScriptedDialogs {
public:
    vs::Answer message(const vs::MessageRequest& r) override {
        busyAtMessage.push_back(vs::MousePointer::isBusy());
        return ScriptedDialogs::message(r);
    }
    std::vector<bool> busyAtMessage;
};

SheetScript toSheetScript(const vs::test::Script& s) {
    SheetScript out;
    for (const auto& p : s) {
        if (p.box) {
            out.entry(QString::fromStdString(p.text));
        } else {
            out.keys(QString::fromStdString(p.text));
        }
    }
    return out;
}

SheetScript technicalScript() {
    return toSheetScript(
        vs::test::technicalScript({"30", "40", "50", "1.2345", "1.2350", "1.2361"}));
}

class Exchange : public ::testing::Test {
protected:
    void SetUp() override {
        vs::DECVAL = vs::Decval{};
        vs::DECVAL.ExcelPath = vs::TaggedValue::text(kSheetProgram);
        for (int i = 0; i < 4; ++i) {
            boxes.push_back(std::make_unique<vs::MaskedEdit>());
            boxes.back()->setValue(QStringLiteral("old %1").arg(i));
        }
    }
    void TearDown() override {
        ExcelExchange::setTimeLimitMs(0);
        vs::MousePointer::setNormal();
    }

    // A fake spreadsheet: a shell script; $LOG names a file beside it.
    QString fake(const QString& body) {
        const QString path = dir.filePath(QStringLiteral("fake%1.sh").arg(++fakes));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nLOG='" + log().toUtf8() + "'\n" + body.toUtf8() + "\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    QString log() const { return dir.filePath(QStringLiteral("log.txt")); }
    QStringList logged() const {
        QFile f(log());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    void useProgram(const QString& path) { vs::DECVAL.ExcelPath = vs::TaggedValue::text(path); }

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
        dialogs.answer(vs::Answer::Ok);
        vs::MousePointer::setBusy();
        std::vector<Outcome> failures;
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
        EXPECT_EQ(failures, std::vector<Outcome>{o});
        EXPECT_EQ(dialogs.texts(), QStringList{QString::fromLatin1(message)});
        if (!dialogs.asked().empty()) {
            EXPECT_EQ(dialogs.asked()[0].icon, vs::Icon::Exclamation);
            EXPECT_EQ(dialogs.asked()[0].buttons, vs::Buttons::Ok);
            EXPECT_EQ(dialogs.asked()[0].title, QStringLiteral("Valsorin"));
        }
        EXPECT_EQ(dialogs.busyAtMessage, std::vector<bool>{false});
        return o;
    }

    QTemporaryDir dir;
    int fakes = 0;
    std::vector<std::unique_ptr<vs::MaskedEdit>> boxes;
};

TEST_F(Exchange, FillsEachBoxFromItsCellAndRunsTheGuardedStepAfterTheClose) {
    Dialogs dialogs;  // none may be asked
    vs::MousePointer::setBusy();
    bool guardedRan = false;
    const Outcome o =
        ExcelExchange::run(technicalScript(), technicalLinks(),
                           {[&] {
                                guardedRan = true;
                                EXPECT_EQ(boxes[3]->value(), QStringLiteral("1.2352"));
                            },
                            [](Outcome) { ADD_FAILURE() << "no failure expected"; }});
    EXPECT_EQ(o, Outcome::Done);
    EXPECT_TRUE(guardedRan);
    const QStringList got = boxTexts();
    EXPECT_EQ(got[0], QStringLiteral("1.2368"));
    EXPECT_NEAR(vs::num::leadingNumber(got[1]), 0.00008, 1e-15);
    EXPECT_EQ(got[2], QStringLiteral("1.2344"));
    EXPECT_EQ(got[3], QStringLiteral("1.2352"));
    EXPECT_TRUE(dialogs.asked().empty());
    // The caller's hourglass stays: the caller sets it back when it is done.
    EXPECT_TRUE(vs::MousePointer::isBusy());
}

TEST_F(Exchange, ServesTheTrendAndBothEconomicSheets) {
    Dialogs dialogs;
    const std::vector<std::string> values{"100", "102", "101", "104", "106", "105", "108"};
    const std::vector<std::string> prices{"1.2301", "1.2310", "1.2305", "1.2322",
                                          "1.2330", "1.2328", "1.2345"};
    struct Case {
        vs::test::Script script;
        QStringList items;
        QStringList want;
    };
    const std::vector<Case> cases{
        {vs::test::trendScript(
             {"1.2301", "1.2310", "1.2322", "1.2330", "1.2345", "1.2351", "1.2360"}),
         {"R8C2", "R9C2", "R10C2", "R11C2"},
         {"1.23700714285714", "1.23715714285714", "1.23010714285714", "1.23312857142857"}},
        {vs::test::economicEstimatedScript(values, prices),
         {"R8C2", "R9C2", "R10C2", "R8C3", "R9C3", "R10C3"},
         {"109.25", "108.714285714286", "99.9642857142857", "1.23504479768786", "1.23473827415359",
          "1.22999075144509"}},
        {vs::test::economicGivenScript(values, "110", prices),
         {"R8C2", "R9C2", "R10C2"},
         {"1.23504479768786", "1.2354387283237", "1.22999075144509"}},
    };
    for (const Case& c : cases) {
        QStringList got;
        CellLinks links;
        for (const QString& item : c.items)
            links.emplace_back(item, [&got](const QString& t) { got << t; });
        EXPECT_EQ(ExcelExchange::run(toSheetScript(c.script), links), Outcome::Done);
        EXPECT_EQ(got, c.want);
    }
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Exchange, ABoxTextLandsVerbatimWhateverItHolds) {
    Dialogs dialogs;
    const QStringList texts{QStringLiteral("{UP 4}+%FXN"),    QStringLiteral("(~^)"),
                            QStringLiteral("@Linest(B1:B3)"), QStringLiteral("=1+2"),
                            QStringLiteral("'quoted"),        QStringLiteral("{}{{}")};
    SheetScript s;
    CellLinks links;
    QStringList got;
    for (int i = 0; i < texts.size(); ++i) {
        s.entry(texts[i]).keys(QStringLiteral("{DOWN}"));
        links.emplace_back(QStringLiteral("R%1C1").arg(i + 1),
                           [&got](const QString& t) { got << t; });
    }
    // A plain text box gets the text too.
    QLineEdit plain;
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
    useProgram(fake(QStringLiteral("echo started > \"$LOG\"")));
    SheetScript tab;
    tab.keys(QStringLiteral("{HOME}")).entry(QStringLiteral("1\t2"));
    EXPECT_FALSE(tab.isValid());
    EXPECT_EQ(runFailing(tab, technicalLinks(), ExcelExchange::kFailureMessage),
              Outcome::ScriptFailed);
    SheetScript broken;
    broken.keys(QStringLiteral("{DOWN"));
    EXPECT_EQ(runFailing(broken, technicalLinks(), ExcelExchange::kFailureMessage),
              Outcome::ScriptFailed);
    EXPECT_FALSE(QFile::exists(log()));
    EXPECT_EQ(boxTexts(), (QStringList{"old 0", "old 1", "old 2", "old 3"}));
}

// Fakes that fail, each with the boxes it fills before failing.
struct FakeCase {
    const char* name;
    const char* body;
    int filled;  // boxes that get "1.5"; -1: it depends on timing
};

void PrintTo(const FakeCase& c, std::ostream* os) {
    *os << c.name;
}

class FailingProgram : public Exchange, public ::testing::WithParamInterface<FakeCase> {};

// Answers the first `n` requests with 1.5, logging every line it reads.
#define ANSWER_FIRST(n)                     \
    "n=0\n"                                 \
    "while IFS= read -r l; do\n"            \
    "  printf '%s\\n' \"$l\" >> \"$LOG\"\n" \
    "  case \"$l\" in request*) n=$((n+1)); [ $n -le " #n " ] && echo 1.5;; esac\n"

TEST_P(FailingProgram, TakesTheFailurePathAndKeepsWhatItRead) {
    ExcelExchange::setTimeLimitMs(700);
    useProgram(fake(QString::fromLatin1(GetParam().body)));
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(runFailing(technicalScript(), technicalLinks(), ExcelExchange::kFailureMessage),
              Outcome::Failed);
    EXPECT_LT(clock.elapsed(), 700 + 1500) << "the exchange outlived its time limit";
    if (GetParam().filled < 0)
        return;
    QStringList want{"old 0", "old 1", "old 2", "old 3"};
    for (int i = 0; i < GetParam().filled; ++i) want[i] = QStringLiteral("1.5");
    EXPECT_EQ(boxTexts(), want);
}

INSTANTIATE_TEST_SUITE_P(
    Fakes, FailingProgram,
    ::testing::Values(
        FakeCase{"dies at once", "exit 3", 0},
        FakeCase{"dies after two answers", ANSWER_FIRST(2) "  [ $n -ge 2 ] && exit 0\ndone", 2},
        FakeCase{"stays silent", "exec sleep 30", 0},
        FakeCase{"reads but never answers", "exec cat > /dev/null", 0},
        FakeCase{"stops answering", ANSWER_FIRST(1) "done", 1},
        FakeCase{"answers control characters",
                 ANSWER_FIRST(1) "  [ $n -ge 2 ] && printf '\\001\\n'\ndone", 1},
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
        FakeCase{"ignores the close keys", ANSWER_FIRST(4) "done\nexec sleep 30", 4}));

TEST_F(Exchange, TheCloseKeysFollowAFailure) {
    ExcelExchange::setTimeLimitMs(500);
    useProgram(fake(QStringLiteral(ANSWER_FIRST(1) "done")));
    EXPECT_EQ(runFailing(technicalScript(), technicalLinks(), ExcelExchange::kFailureMessage),
              Outcome::Failed);
    const QStringList lines = logged();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("keys {HOME}+%OCH1{DOWN}")));
    EXPECT_EQ(lines[1], QStringLiteral("request R4C3"));
    EXPECT_EQ(lines[2], QStringLiteral("request R5C3"));
    EXPECT_EQ(lines[3], QStringLiteral("keys +%FXN"));
}

TEST_F(Exchange, AProgramThatOutlivesTheLimitIsEnded) {
    ExcelExchange::setTimeLimitMs(300);
    useProgram(fake(QStringLiteral("echo $$ > \"$LOG\"\nexec sleep 30")));
    runFailing(technicalScript(), technicalLinks(), ExcelExchange::kFailureMessage);
    const QStringList pid = logged();
    ASSERT_EQ(pid.size(), 1);
    EXPECT_NE(::kill(pid[0].toInt(), 0), 0) << "the hung program is still running";
}

TEST_F(Exchange, AFailureInTheGuardedStepOrABadItemTakesTheFailurePath) {
    const Outcome o =
        runFailing(technicalScript(), technicalLinks(), ExcelExchange::kFailureMessage,
                   {[] { throw vs::ConversionError("Type mismatch"); }, {}});
    EXPECT_EQ(o, Outcome::Failed);
    EXPECT_EQ(boxTexts()[0], QStringLiteral("1.2368"));  // read before the failure

    CellLinks links = technicalLinks();
    links[2].item = QStringLiteral("R5");
    for (int i = 0; i < 4; ++i) boxes[i]->setValue(QStringLiteral("old %1").arg(i));
    EXPECT_EQ(runFailing(technicalScript(), links, ExcelExchange::kFailureMessage),
              Outcome::Failed);
    const QStringList got = boxTexts();
    EXPECT_EQ(got[0], QStringLiteral("1.2368"));
    EXPECT_NE(got[1], QStringLiteral("old 1"));
    EXPECT_EQ(got[2], QStringLiteral("old 2"));
    EXPECT_EQ(got[3], QStringLiteral("old 3"));
}

TEST_F(Exchange, AMaskedBoxGetsItsContentAndRunsItsChangeHandler) {
    Dialogs dialogs;
    boxes[0]->setFormat(QStringLiteral("###,###,###.##"));
    int changes = 0;
    QObject::connect(boxes[0].get(), &vs::MaskedEdit::changed, [&] { ++changes; });
    EXPECT_EQ(ExcelExchange::run(technicalScript(), technicalLinks()), Outcome::Done);
    EXPECT_EQ(boxes[0]->value(), QStringLiteral("1.2368"));
    EXPECT_EQ(changes, 1);
}

}  // namespace

// The analysis reset in its four forms, run through the main window as the
// start-up wires it.
#include "shell_fixture.h"

#include "economic/econform.h"
#include "fundamental/fundform.h"
#include "shell/resetform.h"
#include "shell/startup.h"
#include "state/graphpagestore.h"
#include "state/summarystore.h"
#include "state/techgraphstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

using namespace vs;
using namespace vs::test;

namespace {

// Shared set-up for the reset tests. The windows are connected only after the base fixture is
// ready, because these tests check that a reset begun in the main window also reaches the other
// windows and stores.
struct Resets : KambrelFixture {
    void SetUp() override {
        KambrelFixture::SetUp();
        connectWindows();
    }
    void TearDown() override { disconnectWindows(); }

    // A confirmed analysis with a file name and technical values that only
    // some resets keep.
    void analysis() {
        // Gives the pair USA and Japan at the price 122.45, which later tests compare against.
        pairWithPrice();
        confirmPrice();
        analysisFile().setFileName("/data/USDJPY.VSR");
        // None of the values set here equals int16(0), which is what a cleared field holds
        // afterwards, so a kept value and a cleared one can't be confused.
        DECVAL.Tech.period(3).LastPrize = TaggedValue::text("1.25");
        DECVAL.Tech.period(3).CurRsi = TaggedValue::text("40");
        DECVAL.Tech.estimate(3).Forecast = TaggedValue::real(1.5);
        DECVAL.Tech.WorkUpDistance = TaggedValue::real(7);
        DECVAL.SpareValue = TaggedValue::text("spare");
        DECVAL.Trend.prices(2).Last1 = TaggedValue::text("3");
        // Drops whatever dialogs the preparation raised, so asked()[0] in a test is the first
        // dialog of the reset itself.
        dialogs.forget();
    }
};

// The text takes one dot for each count, with a space before the first dot only when there is one:
// 0 gives no trailing space, 1 gives " .".
TEST(ResetForms, ProgressTexts) {
    EXPECT_EQ(resetProgressText(0), "Reseting Last data");
    EXPECT_EQ(resetProgressText(1), "Reseting Last data .");
    EXPECT_EQ(resetProgressText(10), "Reseting Last data ..........");
    // Every count from 1 to 10 is written once, in order of the reset.
    std::vector<int> seen;
    // ResetStage::Count serves as the end mark, so a stage added before it is walked here too.
    for (int i = 0; i < int(ResetStage::Count); ++i) {
        const auto stage = ResetStage(i);
        // A negative result means that the stage shows no progress of its own and adds nothing to
        // the sequence.
        if (progressBeforeStage(stage) >= 0)
            seen.push_back(progressBeforeStage(stage));
        // This stage also reports from within, after single lists. They are visited by side and
        // then by kind, and their counts must fall between those of the stages before and after
        // it.
        if (stage == ResetStage::FundamentalLists)
            for (FundSide side : kFundSideOrder)
                for (FundKind kind : kFundKindOrder)
                    if (progressAfterList(side, kind) >= 0)
                        seen.push_back(progressAfterList(side, kind));
    }
    // Comparing the whole vector catches a skipped count, a repeated one and one out of order,
    // which a check of the size or the last value would miss.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(Resets, ResetButtonNoChangesNothingButItsMessage) {
    analysis();
    // A full copy taken before the click, so the single comparison below covers every field that
    // Decval's equality looks at, not just those set in analysis().
    const Decval before = DECVAL;
    const QString title = k->windowTitle();
    const QString code = cur(1)->text();
    // Answers are queued in the order in which the dialogs appear: No for the question, then Ok
    // for the message that reports the refusal.
    dialogs.answer(Answer::No).answer(Answer::Ok);
    button("RST")->click();
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[0].text, "Are you sure you want to reset last Analysis ?");
    EXPECT_EQ(dialogs.asked()[0].title, "Reset");
    EXPECT_EQ(dialogs.asked()[0].icon, Icon::Critical);
    EXPECT_EQ(dialogs.asked()[0].buttons, Buttons::YesNo);
    EXPECT_EQ(dialogs.asked()[0].defaultAnswer, Answer::No) << "Enter declines";
    EXPECT_EQ(dialogs.asked()[1].text, "Reset Not Confirm");
    EXPECT_TRUE(DECVAL == before);
    EXPECT_EQ(combo(1)->currentText(), "USA");
    EXPECT_EQ(combo(2)->currentText(), "Japan");
    EXPECT_EQ(cur(1)->text(), code);
    EXPECT_EQ(prize()->value(), "122.45");
    EXPECT_EQ(k->windowTitle(), title);
    EXPECT_EQ(analysisFile().fileName(), "/data/USDJPY.VSR");
    for (const char* b : {"fundamental", "tech", "econ", "trend", "Sum", "RST"})
        EXPECT_TRUE(enabled(b)) << b;
}

// The button's reset is selective even within one period: LastPrize of period 3 survives while
// CurRsi of the same period is cleared. Forecast, WorkUpDistance and SpareValue survive as well.
TEST_F(Resets, ResetButtonYesKeepsTheFileNameAndTheTechnicalValues) {
    analysis();
    dialogs.answer(Answer::Yes).answer(Answer::Ok);
    button("RST")->click();
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].text, "Reset Done");
    EXPECT_EQ(dialogs.asked()[1].icon, Icon::Information);
    EXPECT_EQ(analysisFile().fileName(), "/data/USDJPY.VSR");
    // The title loses the file and the pair although the file name itself is still held, so the
    // title can't be used to tell whether a name is set.
    EXPECT_EQ(k->windowTitle(), "Valsorin");
    EXPECT_EQ(prize()->value(), "0");
    EXPECT_FALSE(enabled("RST"));
    EXPECT_EQ(DECVAL.Tech.period(3).LastPrize, TaggedValue::text("1.25"));
    EXPECT_EQ(DECVAL.Tech.estimate(3).Forecast, TaggedValue::real(1.5));
    EXPECT_EQ(DECVAL.Tech.WorkUpDistance, TaggedValue::real(7));
    EXPECT_EQ(DECVAL.SpareValue, TaggedValue::text("spare"));
    // Cleared means the integer 0, not an empty value and not the text "0".
    EXPECT_EQ(DECVAL.Tech.period(3).CurRsi, TaggedValue::int16(0));
    EXPECT_EQ(DECVAL.Trend.prices(2).Last1, TaggedValue::int16(0));
    EXPECT_EQ(combo(1)->currentText(), "USA");
    // Saving stays possible after this reset, whereas newanalysis() switches the same command off.
    EXPECT_TRUE(action("Filemnu(2)")->isEnabled());
}

// The country change's reset: the file name and every technical value go.
TEST_F(Resets, CountryChangeClearsWhatTheButtonKeeps) {
    analysis();
    // Two dialogs are scripted for the country change: Yes to a question, then "2" typed into an
    // input request.
    dialogs.answer(Answer::Yes).type("2");
    choose(1, "Germany");
    EXPECT_EQ(analysisFile().fileName(), "");
    // LastPrize, Forecast, WorkUpDistance and SpareValue are the same four values that the
    // button's reset leaves alone.
    EXPECT_EQ(DECVAL.Tech.period(3).LastPrize, TaggedValue::int16(0));
    EXPECT_EQ(DECVAL.Tech.estimate(3).Forecast, TaggedValue::int16(0));
    EXPECT_EQ(DECVAL.Tech.WorkUpDistance, TaggedValue::int16(0));
    EXPECT_EQ(DECVAL.SpareValue, TaggedValue::int16(0));
    for (FundSide side : kFundSideOrder)
        for (int i = 0; i < kRiskEntries - 1; ++i)
            EXPECT_EQ(analysisFile().marks().codes(side).tagged(i), TaggedValue::int16(0));
    for (const TaggedValue& v : analysisFile().spareValues().SpareWindowExtras)
        EXPECT_EQ(v, TaggedValue::int16(0));
}

// The reset clears the Summary's three charts and the enlarged chart; the
// graph pages keep theirs.
TEST_F(Resets, TheResetClearsTheSummaryAndEnlargedChartsButNotThePages) {
    analysis();
    // Puts a chart into a state that a clear would visibly undo: one set, two points and draw mode
    // on.
    auto drawn = [](ChartModel& m) {
        m.setNumSets(1);
        m.setNumPoints(2);
        m.setDrawMode(ChartModel::kDraw);
    };
    // Held by reference, so the checks after the reset read the store's own charts and not copies
    // made before it.
    SummaryContent& c = summaryStore().content();
    for (ChartModel* m : {&c.techniGraph, &c.econGraph, &c.trendGraph}) drawn(*m);
    drawn(techGraphStore().content().graph1);
    // The counterexample: this page chart is prepared exactly like the others and must still be in
    // draw mode at the end.
    drawn(graphPageStore(GraphPageId::Techpage).slot(1));
    dialogs.answer(Answer::Yes).type("2");
    choose(1, "Germany");
    for (ChartModel* m : {&c.techniGraph, &c.econGraph, &c.trendGraph})
        EXPECT_EQ(m->drawMode(), ChartModel::kClear);
    EXPECT_EQ(techGraphStore().content().graph1.drawMode(), ChartModel::kClear);
    EXPECT_EQ(graphPageStore(GraphPageId::Techpage).slot(1).drawMode(), ChartModel::kDraw);
}

TEST_F(Resets, BeforeOpeningKeepsTheNameAndTheEconomicCurrentValues) {
    analysis();
    EconForm& econ = window<EconForm>();
    control<MaskedEdit>(&econ, "CurVL")->setValue("2.5");
    control<MaskedEdit>(&econ, "VL1")->setValue("2.1");
    // CurPR is read, not set, so the test holds for whatever value the box has at this point.
    const QString curPR = control<MaskedEdit>(&econ, "CurPR")->value();
    // Called directly with no answers queued, since this form of the reset must not ask anything;
    // the empty asked() below confirms it.
    k->resetforopen();
    EXPECT_EQ(analysisFile().fileName(), "/data/USDJPY.VSR");
    EXPECT_EQ(k->windowTitle(), "Valsorin [Prepare Opening] ");
    EXPECT_EQ(k->status(), "Reseting Last data, Continue to opening data");
    EXPECT_EQ(prize()->value(), "0");
    EXPECT_EQ(control<MaskedEdit>(&econ, "CurVL")->value(), "2.5");
    EXPECT_EQ(control<MaskedEdit>(&econ, "CurPR")->value(), curPR);
    // CurVL and VL1 were both filled above, but only the current value is kept.
    EXPECT_EQ(control<MaskedEdit>(&econ, "VL1")->value(), "");
    EXPECT_TRUE(dialogs.asked().empty());
    // The same boxes of a country change's reset are emptied.
    dialogs.answer(Answer::Yes).type("2");
    // The reset above left the price at "0", so a new one is typed before the country changes.
    typeKeys(prize(), "1");
    choose(1, "Germany");
    EXPECT_EQ(control<MaskedEdit>(&econ, "CurVL")->value(), "");
}

// Goes further than the other resets: besides the values, the country choice and the currency
// codes are emptied, and the user sees one message and no question.
TEST_F(Resets, NewForgetsThePairThePricesAndTheSaveCommands) {
    analysis();
    dialogs.answer(Answer::Ok);
    k->newanalysis();
    EXPECT_EQ(dialogs.texts(), QStringList{"New Analysis"});
    EXPECT_EQ(combo(1)->currentIndex(), 0);
    EXPECT_EQ(combo(2)->currentIndex(), 0);
    EXPECT_EQ(cur(1)->text(), "");
    EXPECT_EQ(cur(2)->text(), "");
    EXPECT_TRUE(combo(2)->isEnabled());
    for (TaggedValue* p : {&DECVAL.LastOpen, &DECVAL.LastClose, &DECVAL.CurOpen})
        EXPECT_EQ(*p, TaggedValue::int16(0));
    // With the pair gone there is no analysis to save, so both save commands and SaveHistory must
    // be off, while Filemnu(0), which starts a new analysis, stays available.
    for (const char* a : {"Filemnu(2)", "Filemnu(3)", "SaveHistory"})
        EXPECT_FALSE(action(a)->isEnabled()) << a;
    EXPECT_TRUE(action("Filemnu(0)")->isEnabled());
    EXPECT_EQ(k->status(), "New Analysis");
    EXPECT_EQ(analysisFile().fileName(), "");
    EXPECT_EQ(prize()->value(), "0");
    EXPECT_FALSE(enabled("RST"));
}

}  // namespace

namespace {

// Adds a temporary folder, created anew for each test and removed with the fixture, so files
// written by one test can't bring up the overwrite question in another.
struct Saving : Resets {
    QTemporaryDir dir;
    void SetUp() override {
        Resets::SetUp();
        // The default save name is built in this folder, so without this line the save tests would
        // write outside the temporary directory.
        DECVAL.AppPath = dir.path();
    }
    // Reads the currency codes at the moment of the call. Call it after the pair is chosen and
    // before anything clears it, because empty codes would give just ".VSR".
    QString defaultPath() const { return dir.filePath(cur(1)->text() + cur(2)->text() + ".VSR"); }
    // A missing or unreadable file gives the same empty result as an empty one; NewWithEveryAnswer
    // relies on this to show that no file was written.
    static QByteArray contents(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(Saving, SaveWritesTheDefaultNameInTheDataFolder) {
    pairWithPrice();
    confirmPrice();
    dialogs.forget();
    const QString path = defaultPath();
    dialogs.answer(Answer::Ok);
    action("Filemnu(2)")->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{"Saving " + path + " Completed"});
    EXPECT_EQ(analysisFile().fileName(), path);
    // Splitting at '\n' leaves the '\r' on each piece, which lets the loop below check for CR LF
    // line ends. 183 lines give 184 pieces.
    const QList<QByteArray> lines = contents(path).split('\n');
    ASSERT_EQ(lines.size(), 184);  // the last line end leaves an empty piece
    for (int i = 0; i < 183; ++i) EXPECT_TRUE(lines[i].endsWith('\r')) << i;
    EXPECT_TRUE(lines[1].startsWith("\"USA\",\"Japan\",")) << lines[1].toStdString();
    EXPECT_TRUE(lines[0].startsWith("\"122.45\",")) << lines[0].toStdString();
    // A completed save is what turns SaveHistory on; the failed save further down leaves it off.
    EXPECT_TRUE(action("SaveHistory")->isEnabled());
    EXPECT_EQ(k->windowTitle(),
              "Kambrel " + path + " (" + cur(1)->text() + "-" + cur(2)->text() + ")");
    EXPECT_EQ(k->status(), "Saving " + path);
}

// Saving again asks before replacing; No writes nothing.
TEST_F(Saving, SavingOverAFileAsksFirst) {
    pairWithPrice();
    confirmPrice();
    const QString path = defaultPath();
    {
        // The inner block closes the file, so "old" is on disk before the save looks at it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    dialogs.forget();
    dialogs.answer(Answer::No);
    action("Filemnu(2)")->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{"Overwrite existing file?"});
    EXPECT_EQ(dialogs.asked()[0].defaultAnswer, Answer::No) << "Enter keeps the file";
    EXPECT_EQ(contents(path), "old");
    dialogs.forget();
    dialogs.answer(Answer::Yes).answer(Answer::Ok);
    action("Filemnu(2)")->trigger();
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"Overwrite existing file?", "Saving " + path + " Completed"}));
    // "old" has no line end, so 183 of them show that the complete analysis was written this time.
    EXPECT_EQ(contents(path).count('\n'), 183);
}

TEST_F(Saving, AFailedSaveReportsAndLeavesHistoryOff) {
    pairWithPrice();
    confirmPrice();
    // The folders in this path don't exist, so opening the file fails with ENOENT, the error whose
    // system text is expected in the message.
    const QString path = dir.filePath("missing/folder/x.VSR");
    dialogs.forget();
    dialogs.choose(path).answer(Answer::Ok);
    action("Filemnu(3)")->trigger();
    ASSERT_EQ(dialogs.asked().size(), 2u);
    // The file request is recorded among the dialogs like any message, so it comes first and the
    // failure report second.
    const auto& d = dialogs.asked()[0];
    EXPECT_EQ(d.file.title, "Save As File");
    EXPECT_EQ(d.file.directory, dir.path());
    EXPECT_EQ(d.file.filter, "Kambrel File (*.VSR)|*.VSR|initialisasi(*.VSR,*.VSR)|*.VSR,*.VSR");
    EXPECT_EQ(d.file.mode, FileRequest::Mode::Save);
    EXPECT_EQ(dialogs.asked()[1].text, "Some error Acure, Save File " + path + " Failed\r\n" +
                                           QString::fromLocal8Bit(std::strerror(ENOENT)));
    EXPECT_EQ(dialogs.asked()[1].icon, Icon::Exclamation);
    EXPECT_FALSE(action("SaveHistory")->isEnabled());
    // The chosen name is taken over even though nothing was written, so a set file name is no
    // proof that the file exists.
    EXPECT_EQ(analysisFile().fileName(), path);
}

TEST_F(Saving, ACancelledSaveAsChangesNothing) {
    pairWithPrice();
    confirmPrice();
    analysisFile().setFileName("/x/y.VSR");
    const QString title = k->windowTitle();
    dialogs.forget();
    dialogs.cancelFile();
    action("Filemnu(3)")->trigger();
    EXPECT_EQ(analysisFile().fileName(), "/x/y.VSR");
    EXPECT_EQ(k->windowTitle(), title);
    // The folder must stay empty too: cancelling must not fall back to saving under the default
    // name.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// The capture takes selections and declared captions; an unselected risk
// item keeps its earlier code.
TEST_F(Saving, TheCaptureKeepsTheCodeOfADeselectedItem) {
    pairWithPrice();
    confirmPrice();
    Fundform& f = window<Fundform>();
    f.setSelected(FundSide::First, FundKind::Good, 2, true);
    f.setSelected(FundSide::First, FundKind::Risk, 3, true);
    // The caption decides the stored code: "Bad" on a selected risk item is captured as 2 below.
    f.setCaption(FundSide::First, 3, "Bad");
    analysisFile().captureFundLists();
    EXPECT_EQ(analysisFile().marks().flags(FundSide::First, FundKind::Good).tagged(2),
              TaggedValue::int16(1));
    EXPECT_EQ(analysisFile().marks().flags(FundSide::First, FundKind::Good).tagged(1),
              TaggedValue::int16(0));
    EXPECT_EQ(analysisFile().marks().codes(FundSide::First).tagged(3), TaggedValue::int16(2));
    // An item that was never selected has an empty code, not 0, while the flag of an unselected
    // item is captured as int16(0).
    EXPECT_TRUE(analysisFile().marks().codes(FundSide::First).tagged(4).isEmpty());
    // After this the flag drops to 0 but the code stays 2, so the code alone doesn't tell whether
    // an item is selected.
    f.setSelected(FundSide::First, FundKind::Risk, 3, false);
    analysisFile().captureFundLists();
    EXPECT_EQ(analysisFile().marks().flags(FundSide::First, FundKind::Risk).tagged(3),
              TaggedValue::int16(0));
    EXPECT_EQ(analysisFile().marks().codes(FundSide::First).tagged(3), TaggedValue::int16(2));
}

}  // namespace

namespace {

TEST_F(Saving, NewAfterAFailedSaveKeepsTheAnalysis) {
    pairWithPrice();
    confirmPrice();
    // A name is already set, so the save uses it instead of the default one. The file isn't there,
    // so no overwrite question comes between the two Yes answers and the failure message.
    analysisFile().setFileName(dir.filePath("no/such/folder.VSR"));
    dialogs.forget();
    dialogs.answer(Answer::Yes).answer(Answer::Yes).answer(Answer::Ok);
    action("Filemnu(0)")->trigger();
    EXPECT_EQ(
        dialogs.texts(),
        (QStringList{"New file, Confirm ?", "File not save, Do you want to save last Analysis ?",
                     "Some error Acure, Save File " + dir.filePath("no/such/folder.VSR") +
                         " Failed\r\n" + QString::fromLocal8Bit(std::strerror(ENOENT))}));
    EXPECT_EQ(combo(1)->currentText(), "USA");
    EXPECT_EQ(prize()->value(), "122.45");
}

TEST_F(Saving, NewAnsweredNoClearsWithoutSaving) {
    pairWithPrice();
    confirmPrice();
    dialogs.forget();
    dialogs.answer(Answer::Yes).answer(Answer::No).answer(Answer::Ok);
    action("Filemnu(0)")->trigger();
    EXPECT_EQ(dialogs.texts().last(), "New Analysis");
    EXPECT_EQ(combo(1)->currentIndex(), 0);
    // The title is still built from file name and codes, all empty now: "Kambrel " + "" + " (" +
    // "" + "-" + "" + ")" gives the two spaces.
    EXPECT_EQ(k->windowTitle(), "Kambrel  (-)");
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// New with every answer to its questions. The save-first Yes writes the
// default name, asking before it replaces a file there; only a save that
// happened lets the new analysis begin.
TEST_F(Saving, NewWithEveryAnswer) {
    const QString confirm = "New file, Confirm ?";
    const QString saveFirst = "File not save, Do you want to save last Analysis ?";
    const QString overwrite = "Overwrite existing file?";
    // Each case queues exactly as many answers as it expects dialogs, so asked equals the length
    // of answers; keep the two in step when adding a case.
    const struct Case {
        const char* name;
        bool oldFile;
        std::vector<Answer> answers;
        int asked;  // how many of the questions below come up
        bool cleared;
        bool saved;
    } cases[] = {
        {"confirmation No", false, {Answer::No}, 1, false, false},
        {"save-first Cancel", false, {Answer::Yes, Answer::Cancel}, 2, false, false},
        {"save-first Yes",
         false,
         {Answer::Yes, Answer::Yes, Answer::Ok, Answer::Ok},
         4,
         true,
         true},
        {"overwrite No", true, {Answer::Yes, Answer::Yes, Answer::No}, 3, false, false},
        {"overwrite Yes",
         true,
         {Answer::Yes, Answer::Yes, Answer::Yes, Answer::Ok, Answer::Ok},
         5,
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts every case from an empty analysis, whatever the case before left behind; the Ok
        // is for the "New Analysis" message.
        dialogs.answer(Answer::Ok);
        k->newanalysis();
        pairWithPrice();
        confirmPrice();
        const QString path = defaultPath();
        // The "save-first Yes" case leaves a file under this same name, which would raise the
        // overwrite question in a later case that expects none.
        QFile::remove(path);
        if (c.oldFile) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("old");
        }
        dialogs.forget();
        for (Answer a : c.answers) dialogs.answer(a);
        action("Filemnu(0)")->trigger();

        // Builds the longest possible run of dialogs for the case; the comparison then takes its
        // first c.asked entries. For "overwrite No" that is 3, ending at the overwrite question,
        // and for "confirmation No" it is 1.
        QStringList expected{confirm, saveFirst};
        if (c.oldFile)
            expected << overwrite;
        expected << "Saving " + path + " Completed"
                 << "New Analysis";
        EXPECT_EQ(dialogs.texts(), expected.mid(0, c.asked));
        EXPECT_EQ(combo(1)->currentIndex() == 0, c.cleared);
        EXPECT_EQ(prize()->value() == "122.45", !c.cleared);
        // The save-first Yes names the default file before it asks.
        EXPECT_EQ(analysisFile().fileName(), !c.cleared && c.asked >= 3 ? path : QString());
        // Without a save the bytes must be what the case began with: "old" where a file was laid
        // down, otherwise nothing.
        const QByteArray bytes = contents(path);
        if (c.saved)
            EXPECT_EQ(bytes.count('\n'), 183);
        else
            EXPECT_EQ(bytes, c.oldFile ? QByteArray("old") : QByteArray());
    }
}

TEST_F(Saving, DeleteRemovesTheChosenFileSilently) {
    const QString path = dir.filePath("a.VSR");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Closed before the delete because Windows may refuse to remove a file that is still open.
    f.close();
    analysisFile().setFileName(path);
    dialogs.choose(path);
    action("DeleteFile")->trigger();
    EXPECT_FALSE(QFileInfo::exists(path));
    // Deleting the current analysis file doesn't clear its name.
    EXPECT_EQ(analysisFile().fileName(), path);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].file.title, "Delete File");
    dialogs.choose(dir.filePath("missing.VSR"));
    action("DeleteFile")->trigger();
    // The count rises by one, for the file request alone, so choosing a file that doesn't exist
    // brings no error message either.
    EXPECT_EQ(dialogs.asked().size(), 2u);
}

}  // namespace

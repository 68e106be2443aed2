// File Open and Exit through the main window, as the start-up wires it.
#include "shell_fixture.h"

#include "documents/documentreader.h"
#include "documents/documentwriter.h"
#include "economic/econform.h"
#include "fundamental/fundform.h"
#include "platform/navigation.h"
#include "platform/pointer.h"
#include "shell/startup.h"
#include "support/hostilepictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <cerrno>
#include <cstring>

using namespace vs;
using namespace vs::test;

namespace {

struct Opening : FileMenuFixture {
    QTemporaryDir dir;

    QString dataFolder() const override { return dir.path(); }
    static QByteArray contents(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A confirmed USA/Japan analysis saved under the default name.
    QString savedAnalysis() {
        pairWithPrice();
        confirmPrice();
        const QString path = defaultPath();
        dialogs.answer(Answer::Ok);
        action("Filemnu(2)")->trigger();
        dialogs.forget();
        return path;
    }
    // A copy of the saved analysis with edit applied, as name.
    QString editedCopy(const QString& saved, const QString& name,
                       const std::function<void(doc::AnalysisDocument&)>& edit) {
        doc::DocumentRead read = doc::readDocument(contents(saved));
        EXPECT_TRUE(read.ok());
        if (!read.ok())
            return {};
        edit(*read.document);
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(doc::writeDocument(*read.document));
        return f.fileName();
    }
    // Opens path, answering each digits prompt with "2" and the price
    // confirmation with Yes on the file's reference prices.
    void open(const QString& path, int digitPrompts) {
        dialogs.choose(path);
        for (int i = 0; i < digitPrompts; ++i) dialogs.type("2");
        dialogs.answer(Answer::Ok);
        whenShown("FormAsk", [](QWidget* f) { control<QPushButton>(f, "Yesans")->click(); });
        action("Filemnu(1)")->trigger();
    }
};

TEST_F(Opening, AFileSavedAfterTheConfirmationOpensAndSavesToTheSameBytes) {
    window<Fundform>().setSelected(FundSide::First, FundKind::Good, 2, true);
    const QString path = savedAnalysis();
    const QByteArray first = contents(path);
    ASSERT_EQ(first.count('\n'), 183);
    ASSERT_TRUE(first.contains("\r\n0,0\r\n,\r\n")) << "both periods 0, no pictures";

    open(path, 2);
    const QStringList asked = dialogs.texts();
    ASSERT_EQ(asked.size(), 4) << asked.join('|').toStdString();
    EXPECT_EQ(asked[0], "Open File");
    EXPECT_EQ(dialogs.asked()[0].file.directory, dir.path());
    EXPECT_EQ(dialogs.asked()[0].file.filter,
              "Kambrel File (*.VSR)|*.VSR|initialisasi (*.VSR)|*.VSR");
    EXPECT_EQ(asked[3], "Loading " + path + " success");
    EXPECT_EQ(analysisFile().fileName(), path);
    EXPECT_EQ(k->windowTitle(),
              "Kambrel " + path + " (" + cur(1)->text() + "-" + cur(2)->text() + ")");
    EXPECT_EQ(k->status(), "Opening file :" + path);
    EXPECT_TRUE(window<Fundform>().isSelected(FundSide::First, FundKind::Good, 2));
    for (const char* a : {"Filemnu(2)", "Filemnu(3)", "SaveHistory"})
        EXPECT_TRUE(action(a)->isEnabled()) << a;

    dialogs.forget();
    dialogs.answer(Answer::Yes).answer(Answer::Ok);
    action("Filemnu(2)")->trigger();
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"Overwrite existing file?", "Saving " + path + " Completed"}));
    const QByteArray second = contents(path);
    // The open rebuilds the economic panel from its three lists as it sets
    // them, so the load caption the file carried on line 172 comes back as
    // the lists' caption; every other line is as saved.
    const QList<QByteArray> a = first.split('\n');
    const QList<QByteArray> b = second.split('\n');
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        if (i + 1 != 172) {
            EXPECT_EQ(b[i].toStdString(), a[i].toStdString()) << "line " << i + 1;
        }
    }
    EXPECT_EQ(a[171].toStdString(), "\"USA Economical Analysis\"\r");
    EXPECT_EQ(b[171].toStdString(), "\"USA Monthly Economical Growth Analysis\"\r");

    // From then on a save after an open reads back whole, also after an
    // open over an open analysis.
    dialogs.forget();
    open(path, 2);
    dialogs.answer(Answer::Yes).answer(Answer::Ok);
    action("Filemnu(2)")->trigger();
    EXPECT_EQ(contents(path), second);
}

// A country chosen in the economic window stays through the confirmation
// of an open: the rival's indicator opens and saves again as the rival's.
TEST_F(Opening, TheEconomicCountryChosenStaysThroughAnOpen) {
    pairWithPrice();
    confirmPrice();
    auto* country = control<QComboBox>(&window<EconForm>(), "ComboCountry");
    ASSERT_EQ(country->currentText(), "USA");
    country->setCurrentIndex(country->findText("Japan"));
    ASSERT_EQ(country->currentText(), "Japan");
    const QString path = defaultPath();
    dialogs.answer(Answer::Ok);
    action("Filemnu(2)")->trigger();
    dialogs.forget();
    const QByteArray first = contents(path);
    ASSERT_TRUE(
        first.contains("\r\n\"Japan Monthly Economical Growth Analysis\"\r\n\"Japan\"\r\n"));

    open(path, 2);
    ASSERT_EQ(dialogs.texts().back(), "Loading " + path + " success");
    EXPECT_EQ(country->currentText(), "Japan");
    EXPECT_EQ(control<QLabel>(&window<EconForm>(), "EconPanel")->text(),
              "Japan Monthly Economical Growth Analysis");
    dialogs.forget();
    dialogs.answer(Answer::Yes).answer(Answer::Ok);
    action("Filemnu(2)")->trigger();
    EXPECT_EQ(contents(path).toStdString(), first.toStdString());
}

// File New, its analysis saved first, writes the lists as they stand, also
// without a pair: such a file opens, as that analysis without a pair.
TEST_F(Opening, AFileWithoutAPairOpensAsThatAnalysis) {
    const struct {
        const char* name;
        const char* country;  // chosen in the first list before File New
        const char* line2;
        const char* code1;
    } cases[] = {
        {"at start-up", "", "\"\",\"\",-1,-1\r", ""},
        // The rival list now shows its empty entry.
        {"the first country only", "USA", "\"USA\",\"\",3,0\r", "US$"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.country)
            choose(1, c.country);
        dialogs.answer(Answer::Yes).answer(Answer::Yes).answer(Answer::Ok).answer(Answer::Ok);
        action("Filemnu(0)")->trigger();
        const QString path = dir.filePath(QString::fromLatin1(c.code1) + ".VSR");
        ASSERT_EQ(contents(path).split('\n').value(1).toStdString(), c.line2);
        dialogs.forget();

        dialogs.choose(path).answer(Answer::Ok);
        bool confirmed = false;
        whenShown("FormAsk", [&](QWidget* f) {
            confirmed = true;
            control<QPushButton>(f, "Noans")->click();
        });
        action("Filemnu(1)")->trigger();
        EXPECT_EQ(dialogs.texts(), (QStringList{"Open File", "Loading " + path + " success"}));
        EXPECT_TRUE(confirmed) << "the open's confirmation comes up, as for any file";
        EXPECT_EQ(analysisFile().fileName(), path);
        EXPECT_EQ(combo(1)->currentText(), c.country);
        EXPECT_EQ(combo(2)->currentIndex(), 0);
        EXPECT_EQ(cur(1)->text(), c.code1);
        EXPECT_EQ(cur(2)->text(), "");
        for (const char* b : {"fundamental", "tech", "trend", "econ"})
            EXPECT_FALSE(enabled(b)) << b;
        EXPECT_TRUE(action("Filemnu(2)")->isEnabled());
        dialogs.forget();
        dialogs.answer(Answer::Ok);
        k->newanalysis();
        dialogs.forget();
    }
}

// A file that fails the check is refused before anything is cleared: the
// analysis, the file name and the title stay.
TEST_F(Opening, ABadFileGivesTheFailureAndChangesNothing) {
    const QString saved = savedAnalysis();
    QByteArray random(20000, '\0');
    QRandomGenerator gen(7);
    for (char& c : random) c = char(gen.bounded(256));
    QByteArray shortened = contents(saved);
    shortened.chop(shortened.size() / 3);
    QByteArray otherIndex = contents(saved);
    // Both names unknown and the indexes outside the lists.
    otherIndex.replace("\"USA\",\"Japan\",3,2", "\"Mars\",\"Venus\",30,2");
    ASSERT_NE(otherIndex, contents(saved));
    const std::pair<const char*, QByteArray> files[] = {
        {"empty.VSR", {}},
        {"short.VSR", shortened},
        {"random.VSR", random},
        {"unknown.VSR", otherIndex},
    };
    QStringList paths;
    for (const auto& [name, bytes] : files) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        paths << f.fileName();
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.VSR"));
    paths << dir.filePath("folder.VSR") << dir.filePath("missing.VSR");

    const doc::AnalysisDocument before = analysisFile().captureDocument(*k);
    const QString title = k->windowTitle();
    const QString status = k->status();
    for (const QString& path : paths) {
        dialogs.forget();
        dialogs.choose(path).answer(Answer::Ok);
        action("Filemnu(1)")->trigger();
        ASSERT_EQ(dialogs.asked().size(), 2u) << path.toStdString();
        EXPECT_EQ(dialogs.asked()[1].text, "Some error Acure, Open File " + path + " Failed");
        EXPECT_EQ(dialogs.asked()[1].icon, Icon::Exclamation);
        EXPECT_EQ(analysisFile().fileName(), saved) << path.toStdString();
        EXPECT_EQ(k->windowTitle(), title);
        EXPECT_EQ(k->status(), status);
        EXPECT_EQ(prize()->value(), "122.45");
        EXPECT_TRUE(analysisFile().captureDocument(*k) == before) << path.toStdString();
    }
}

// The countries are found by name once the lists have changed, and a file
// whose first country is the current rival opens with the file's pair.
// A selected entry's points are its percentage times its weight, a 32-bit
// number: a file edited past that is refused before anything is cleared,
// the same values on an entry not selected open.
TEST_F(Opening, ValuesTheRestoreCannotTakeAreRefusedBeforeTheReset) {
    window<Fundform>().setSelected(FundSide::First, FundKind::Good, 2, true);
    window<Fundform>().setSelected(FundSide::Rival, FundKind::Bad, 5, true);
    const QString saved = savedAnalysis();
    using Edit = std::function<void(FundItem&)>;
    const struct {
        const char* name;
        FundSide side;
        FundKind kind;
        int entry;
        Edit edit;
        bool opens;
    } cases[] = {
        {"weight 1e300", FundSide::First, FundKind::Good, 2,
         [](FundItem& i) { i.Weight = TaggedValue::real(1e300); }, false},
        {"weight -1e300", FundSide::Rival, FundKind::Bad, 5,
         [](FundItem& i) { i.Weight = TaggedValue::real(-1e300); }, false},
        {"percentage 1e300", FundSide::First, FundKind::Good, 2,
         [](FundItem& i) { i.PctText = TaggedValue::real(1e300); }, false},
        {"percentage text -1e300", FundSide::Rival, FundKind::Bad, 5,
         [](FundItem& i) { i.PctText = TaggedValue::text("-1e300"); }, false},
        {"points one past 32 bits", FundSide::First, FundKind::Good, 2,
         [](FundItem& i) {
             i.Weight = TaggedValue::int16(32767);
             i.PctText = TaggedValue::int32(65539);
         },
         false},
        {"points just inside 32 bits", FundSide::First, FundKind::Good, 2,
         [](FundItem& i) {
             i.Weight = TaggedValue::int16(32767);
             i.PctText = TaggedValue::int32(65538);
         },
         true},
        {"an entry not selected", FundSide::First, FundKind::Good, 3,
         [](FundItem& i) { i.Weight = TaggedValue::real(1e300); }, true},
        {"a valid percentage, which the restore replaces", FundSide::First, FundKind::Good, 2,
         [](FundItem& i) { i.PctValid = TaggedValue::real(-1e300); }, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = editedCopy(
            saved, QStringLiteral("edited%1.VSR").arg(++n),
            [&](doc::AnalysisDocument& d) { c.edit(d.fund.bank(c.side, c.kind)[c.entry]); });
        const doc::AnalysisDocument before = analysisFile().captureDocument(*k);
        const QString title = k->windowTitle();
        const QString name = analysisFile().fileName();
        dialogs.forget();
        if (c.opens) {
            open(path, 2);
            EXPECT_EQ(dialogs.texts().last(), "Loading " + path + " success");
            continue;
        }
        dialogs.choose(path).answer(Answer::Ok);
        action("Filemnu(1)")->trigger();
        ASSERT_EQ(dialogs.asked().size(), 2u);
        EXPECT_EQ(dialogs.asked()[1].text, "Some error Acure, Open File " + path + " Failed");
        EXPECT_EQ(analysisFile().fileName(), name);
        EXPECT_EQ(k->windowTitle(), title);
        EXPECT_TRUE(analysisFile().captureDocument(*k) == before);
        EXPECT_TRUE(window<Fundform>().isSelected(FundSide::First, FundKind::Good, 2));
    }
}

// Should the restore refuse what the check let through (here a record
// changed while the open waits at its confirmation), the open fails with
// its message where it stands, and the program goes on.
TEST_F(Opening, ARefusalDuringTheRestoreIsTheFailedOpen) {
    window<Fundform>().setSelected(FundSide::First, FundKind::Good, 2, true);
    const QString path = savedAnalysis();
    dialogs.choose(path).type("2").type("2").answer(Answer::Ok);
    whenShown("FormAsk", [](QWidget* f) {
        DECVAL.Fund.GoodItems[2].Weight = TaggedValue::real(1e300);
        control<QPushButton>(f, "Yesans")->click();
    });
    action("Filemnu(1)")->trigger();
    EXPECT_EQ(Modal::depth(), 0);
    EXPECT_EQ(dialogs.texts().last(), "Some error Acure, Open File " + path + " Failed");
    EXPECT_EQ(dialogs.asked().back().icon, Icon::Exclamation);
    EXPECT_FALSE(MousePointer::isBusy());
    EXPECT_EQ(k->status(), "Transfering data") << "the restore's text, nothing after it";
    EXPECT_EQ(k->windowTitle(), "Kambrel " + path + " (US$-JPY)");
}

TEST_F(Opening, TheCountriesAreFoundByNameAfterTheListChanged) {
    const QString path = savedAnalysis();
    k->fillCountryLists({"Atlantis", "USA", "France", "Germany", "Japan"});
    ASSERT_EQ(combo(1)->currentText(), "USA");
    // The pair becomes Japan / USA through the lists' own flows.
    dialogs.answer(Answer::Yes).type("2");
    choose(2, "Germany");
    dialogs.type("2");
    choose(1, "Japan");
    dialogs.type("2");
    choose(2, "USA");
    ASSERT_EQ(combo(1)->currentText(), "Japan");
    ASSERT_EQ(combo(2)->currentText(), "USA");
    dialogs.forget();

    open(path, 1);
    EXPECT_FALSE(dialogs.texts().contains("Same country is not posible"));
    EXPECT_EQ(dialogs.texts().last(), "Loading " + path + " success");
    EXPECT_EQ(combo(1)->currentText(), "USA");
    EXPECT_EQ(combo(2)->currentText(), "Japan");
    EXPECT_EQ(analysisFile().fileCountryIndex(), 3);  // as the file holds them
    EXPECT_EQ(analysisFile().fileRivalIndex(), 2);
    EXPECT_EQ(prize()->value(), "122.45");
}

// A picture that cannot be shown (a FIFO, a Windows path) leaves its box
// empty and keeps its path; the open succeeds.
TEST_F(Opening, PicturesThatCannotBeShownLeaveTheirBoxesEmpty) {
    const QString fifo = dir.filePath("picture.bmp");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    k->setPicturePaths(fifo, "C:\\Pictures\\japan.bmp");
    const QString path = savedAnalysis();
    k->setPicturePaths(QString(), QString());
    open(path, 2);
    EXPECT_EQ(dialogs.texts().last(), "Loading " + path + " success");
    EXPECT_EQ(k->storedPicturePath(1).toText(), fifo);
    EXPECT_EQ(k->storedPicturePath(2).toText(), "C:\\Pictures\\japan.bmp");
    for (const char* image : {"Image1", "Image2"})
        EXPECT_TRUE(control<QLabel>(k, image)->pixmap().isNull()) << image;
}

// A picture that would cost too much to decode is left out as one that
// cannot be read: the open succeeds and its boxes stay empty, while the
// other picture shows. One within the bounds shows without the texts its
// file carried.
TEST_F(Opening, PicturesThatWouldCostTooMuchAreLeftOutAsUnreadableOnes) {
    const QString flag = dir.filePath("flag.png");
    QImage blue(320, 200, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(flag));
    const QString saved = savedAnalysis();
    Fundform& fund = window<Fundform>();
    for (const HostilePictureInfo& info : hostilePictures()) {
        if (info.kind == HostilePicture::ManyMoreScansJpeg)
            continue;  // as the one of fewer scans
        SCOPED_TRACE(info.name);
        const QString picture = writeHostilePicture(dir.path(), info.kind);
        const QString path = editedCopy(saved, "pictures.VSR", [&](doc::AnalysisDocument& d) {
            d.Picture1Path = TaggedValue::text(picture);
            d.Picture2Path = TaggedValue::text(flag);
        });
        open(path, 2);
        EXPECT_EQ(dialogs.texts().last(), "Loading " + path + " success");
        EXPECT_EQ(k->storedPicturePath(1).toText(), picture);
        const bool shown = info.kind == HostilePicture::TextPng;
        for (QWidget* w : {static_cast<QWidget*>(k), static_cast<QWidget*>(&fund)}) {
            const QPixmap first = control<QLabel>(w, "Image1")->pixmap();
            EXPECT_EQ(first.isNull(), !shown) << w->objectName().toStdString();
            if (shown) {
                EXPECT_EQ(first.toImage().textKeys(), QStringList());
            }
            EXPECT_EQ(control<QLabel>(w, "Image2")->pixmap().toImage().pixel(10, 10),
                      QColor(Qt::blue).rgb())
                << w->objectName().toStdString();
        }
        dialogs.forget();
    }
}

// The selections come back first, each running its list's behaviour, and
// only then the declarations: a selected risk item keeps the file's signed
// points, a selected Good item gets its points from percentage and weight.
TEST_F(Opening, SelectionsAreRestoredBeforeTheirDeclarations) {
    const QString saved = savedAnalysis();
    const QString path = editedCopy(saved, "marks.VSR", [](doc::AnalysisDocument& d) {
        doc::FundMarks& m = d.marks;
        m.flags(FundSide::First, FundKind::Good).store(3, 1);
        FundItem& good = d.fund.bank(FundSide::First, FundKind::Good)[3];
        good.PctText = TaggedValue::text("50");
        good.Weight = TaggedValue::int16(200);
        good.Points = 777;
        m.flags(FundSide::First, FundKind::Good).store(1, 0);
        d.fund.bank(FundSide::First, FundKind::Good)[1].Points = 555;
        m.flags(FundSide::First, FundKind::Risk).store(0, 1);
        d.fund.bank(FundSide::First, FundKind::Risk)[0].Points = -400;
        m.codes(FundSide::First).store(0, declarationCode(Declaration::Good));
        // Declared but not selected: its button shows the code, disabled.
        m.flags(FundSide::Rival, FundKind::Risk).store(3, 0);
        m.codes(FundSide::Rival).store(3, declarationCode(Declaration::Bad));
        // Codes the program never writes leave the reset's "G/B".
        m.codes(FundSide::First).tagged(5) = TaggedValue::int16(3);
        m.codes(FundSide::First).tagged(6) = TaggedValue::real(1.5);
        // The fifteenth codes lie on the other country's line.
        m.codes(FundSide::First).last() = declarationCode(Declaration::Good);
        m.codes(FundSide::Rival).last() = declarationCode(Declaration::Bad);
    });
    const QList<QByteArray> lines = contents(path).split('\n');
    EXPECT_TRUE(lines[32].endsWith(",2\r")) << lines[32].toStdString();
    EXPECT_TRUE(lines[78].endsWith(",1\r")) << lines[78].toStdString();

    open(path, 2);
    ASSERT_EQ(dialogs.texts().last(), "Loading " + path + " success");
    Fundform& f = window<Fundform>();
    EXPECT_TRUE(f.isSelected(FundSide::First, FundKind::Good, 3));
    EXPECT_EQ(DECVAL.Fund.bank(FundSide::First, FundKind::Good)[3].Points, 10000);
    EXPECT_FALSE(f.isSelected(FundSide::First, FundKind::Good, 1));
    EXPECT_EQ(DECVAL.Fund.bank(FundSide::First, FundKind::Good)[1].Points, 0);
    EXPECT_EQ(DECVAL.Fund.bank(FundSide::First, FundKind::Risk)[0].Points, -400);
    const struct {
        const char* button;
        const char* caption;
        bool enabled;
    } buttons[] = {
        {"Riskmove1a", "Good", true}, {"riskmove4b", "Bad", false},   {"riskmove6a", "G/B", false},
        {"riskmove7a", "G/B", false}, {"Riskmove15a", "Good", false}, {"riskmove15b", "Bad", false},
    };
    for (const auto& b : buttons) {
        QPushButton* button = control<QPushButton>(&f, b.button);
        EXPECT_EQ(button->text(), b.caption) << b.button;
        EXPECT_EQ(button->isEnabled(), b.enabled) << b.button;
    }
}

// A file of a whole analysis, opened and saved again, keeps every store of
// lines 3 to 169 in its kind: typed texts stay quoted texts, numbers bare.
TEST_F(Opening, OpenAndSaveKeepTheStoresInTheirKinds) {
    const QString saved = savedAnalysis();
    const QString path = editedCopy(saved, "whole.VSR", [](doc::AnalysisDocument& d) {
        for (FundSide side : kFundSideOrder)
            for (FundKind kind : kFundKindOrder)
                for (FundItem& item : d.fund.bank(side, kind)) {
                    item.PctText = TaggedValue::text("75");
                    item.PctValid = TaggedValue::real(62.5);
                    item.Weight = TaggedValue::int16(-150);
                    item.Points = 0;  // nothing selected
                }
        for (int n = 0; n < kPeriodCount; ++n) {
            TechPeriod& p = d.tech.period(n);
            p.CurPrize = TaggedValue::text(QString("1.2%1").arg(n));
            p.LastRsi = TaggedValue::text("40");
            p.Target = TaggedValue::real(1.25 + n / 100.0);
            p.DownDistance = TaggedValue::real(0.0125);
            d.tech.estimate(n).Forecast = TaggedValue::real(1.5);
            d.tech.estimate(n).LinestValue = TaggedValue::real(1.3333);
            d.tech.target(n).DownTarget = TaggedValue::real(1.2001);
            d.tech.lastInput(n).Target = TaggedValue::real(1.26);
            for (int i = 1; i <= kPastPrices; ++i)
                d.trend.prices(n).last(i) = TaggedValue::text(QString("1.%1").arg(i));
            d.trend.estimates(n).Trend = 1.30012345;
            d.trend.lastPrices(n).Now = 1.2999;
        }
        d.tech.WorkUpDistance = TaggedValue::text("typed");
        // The down bounds in hand are the selected period's: a period choice
        // sets them, and the file was saved with period 0 selected.
        d.tech.WorkDownHigh = d.tech.target(0).DownHigh;
        d.tech.WorkDownTarget = d.tech.target(0).DownTarget;
        d.spares.SpareWindowValues[1] = TaggedValue::text("spare");
        d.spares.SpareWindowExtras[2] = TaggedValue::real(2.5);
        // Empty texts, as an earlier build wrote for no picture.
        d.Picture1Path = TaggedValue::text("");
        d.Picture2Path = TaggedValue::text("");
    });
    const QList<QByteArray> before = contents(path).split('\n');

    open(path, 2);
    ASSERT_EQ(dialogs.texts().last(), "Loading " + path + " success");
    grabToPng(k, "kambrel-opened");
    dialogs.forget();
    dialogs.answer(Answer::Yes).answer(Answer::Ok);
    action("Filemnu(2)")->trigger();
    const QList<QByteArray> after = contents(path).split('\n');
    ASSERT_EQ(after.size(), before.size());
    for (int line = 3; line <= 169; ++line)
        EXPECT_EQ(after[line - 1].toStdString(), before[line - 1].toStdString()) << "line " << line;
    EXPECT_EQ(after[181].toStdString(), "\"\",\"\"\r") << "the pictures' paths keep their kind";
}

// The confirmation shows the file's reference prices; No still ends with
// the success message, the price box empty and the analysis buttons off.
TEST_F(Opening, NoAtTheConfirmationStillOpens) {
    const QString path = savedAnalysis();
    const QString saved = contents(path);
    QStringList shown;
    dialogs.forget();
    dialogs.choose(path).type("2").type("2").answer(Answer::Ok);
    whenShown("FormAsk", [&](QWidget* w) {
        for (const char* box : {"LOPrice", "LCPrice", "COPrice"})
            shown << control<MaskedEdit>(w, box)->value();
        control<QPushButton>(w, "Noans")->click();
    });
    action("Filemnu(1)")->trigger();
    EXPECT_EQ(shown, (QStringList{"1", "1", "1"}));
    EXPECT_EQ(dialogs.texts().last(), "Loading " + path + " success");
    EXPECT_EQ(prize()->value(), "");
    for (const char* b : {"fundamental", "tech", "trend", "econ"}) EXPECT_FALSE(enabled(b)) << b;
    for (const char* a : {"Filemnu(2)", "Filemnu(3)", "SaveHistory"})
        EXPECT_TRUE(action(a)->isEnabled()) << a;
    EXPECT_EQ(combo(1)->currentText(), "USA");
    EXPECT_EQ(combo(2)->currentText(), "Japan");
    EXPECT_EQ(contents(path), saved) << "opening writes nothing";
}

// Right after start-up the first list's setting only enables the rival
// list, so the digits are asked once.
TEST_F(Opening, AFileOpenedAtStartUpAsksForTheDigitsOnce) {
    const QString path = savedAnalysis();
    dialogs.answer(Answer::Ok);
    k->newanalysis();
    dialogs.forget();
    open(path, 1);
    const QStringList asked = dialogs.texts();
    ASSERT_EQ(asked.size(), 3) << asked.join('|').toStdString();
    EXPECT_EQ(dialogs.asked()[1].title, " Number of Digit");
    EXPECT_EQ(asked[2], "Loading " + path + " success");
    EXPECT_EQ(combo(1)->currentText(), "USA");
    EXPECT_EQ(combo(2)->currentText(), "Japan");
    EXPECT_TRUE(enabled("fundamental"));
    EXPECT_EQ(prize()->value(), "122.45");
}

// A cancelled digits prompt puts the list back as a user's cancel does;
// the open goes on and ends with a message, never a crash.
TEST_F(Opening, ACancelledDigitsPromptLetsTheOpenFinish) {
    const QString path = savedAnalysis();
    dialogs.forget();
    dialogs.choose(path).type("").type("2").answer(Answer::Ok);
    whenShown("FormAsk", [](QWidget* f) { control<QPushButton>(f, "Yesans")->click(); });
    action("Filemnu(1)")->trigger();
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(dialogs.texts().last(), "Loading " + path + " success");
    // The first list stays on the country it was put back to, which is the
    // file's; the second prompt's answer gives the format, and the
    // confirmation completes the pair.
    EXPECT_EQ(dialogs.asked()[1].title, " Number of Digit");
    EXPECT_EQ(dialogs.asked()[2].title, " Number of Digit");
    EXPECT_EQ(combo(1)->currentText(), "USA");
    EXPECT_EQ(combo(2)->currentText(), "Japan");
    EXPECT_EQ(cur(1)->text(), "US$");
    EXPECT_EQ(cur(2)->text(), "JPY");
    EXPECT_EQ(prize()->value(), "122.45");
    EXPECT_EQ(prize()->format(), "###,###,###.##");
    EXPECT_TRUE(enabled("fundamental"));
    EXPECT_EQ(analysisFile().fileName(), path);
}

// Cancelling the Open dialog, or an empty path, changes nothing.
TEST_F(Opening, ACancelledOpenChangesNothing) {
    const QString path = savedAnalysis();
    const doc::AnalysisDocument before = analysisFile().captureDocument(*k);
    const QString title = k->windowTitle();
    dialogs.cancelFile();
    action("Filemnu(1)")->trigger();
    dialogs.choose("");
    action("Filemnu(1)")->trigger();
    EXPECT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(analysisFile().fileName(), path);
    EXPECT_EQ(k->windowTitle(), title);
    EXPECT_TRUE(analysisFile().captureDocument(*k) == before);
}

// --- Exit ---

// Where an Exit starts from.
enum class Before {
    Confirmed,          // a confirmed analysis, never saved
    ConfirmedEmptyBox,  // the same with the price box emptied since
    OldDefaultFile,     // the same, a file of another kind under the default name
    SavedAndChanged,    // saved under the default name, the price changed since
    UnwritableName,     // named after a file in a folder that does not exist
};
enum class Via { ExitButton, FileMenu };
// A question the Exit asks (%1 is the path its save writes) and its answer.
struct Exchange {
    QString text;
    Answer answer;
};
enum class Then { Stays, Ends };
// What the folder holds after the Exit.
enum class After { Nothing, OldFile, WholeAnalysis, ChangedAnalysis };

struct ExitCase {
    ExitCase(const char* n, Before b, Via v, std::vector<Exchange> d, Then t, After a)
        : name(n), before(b), via(v), dialogue(std::move(d)), then(t), after(a) {}
    const char* name;
    Before before;
    Via via;
    std::vector<Exchange> dialogue;
    Then then;
    After after;
};

void PrintTo(const ExitCase& c, std::ostream* os) {
    *os << c.name;
}

const QString kAsk = QStringLiteral("File not save, Do you want to save %1 ?");
const QString kAskUnnamed = QStringLiteral("File not save, Do you want to save  ?");
const QString kOverwrite = QStringLiteral("Overwrite existing file?");
const QString kSaved = QStringLiteral("Saving %1 Completed");
// The save's failure names its reason: here, the folder that is not there.
const QString kFailed = QStringLiteral("Some error Acure, Save File %1 Failed\r\n") +
                        QString::fromLocal8Bit(std::strerror(ENOENT));
using A = Answer;

const ExitCase kExitCases[] = {
    // An analysis to save asks even with the price box empty.
    ExitCase("CancelWithTheBoxEmptyStays", Before::ConfirmedEmptyBox, Via::ExitButton,
             {{kAskUnnamed, A::Cancel}}, Then::Stays, After::Nothing),
    ExitCase("YesWritesTheDefaultNameAndEnds", Before::Confirmed, Via::ExitButton,
             {{kAskUnnamed, A::Yes}, {kSaved, A::Ok}}, Then::Ends, After::WholeAnalysis),
    ExitCase("YesOverAnExistingDefaultFileAsksAndNoStays", Before::OldDefaultFile, Via::FileMenu,
             {{kAskUnnamed, A::Yes}, {kOverwrite, A::No}}, Then::Stays, After::OldFile),
    ExitCase("YesOverAnExistingFileAndYesReplacesItAndEnds", Before::SavedAndChanged,
             Via::ExitButton, {{kAsk, A::Yes}, {kOverwrite, A::Yes}, {kSaved, A::Ok}}, Then::Ends,
             After::ChangedAnalysis),
    ExitCase("AfterAFailedSaveStays", Before::UnwritableName, Via::ExitButton,
             {{kAsk, A::Yes}, {kFailed, A::Ok}}, Then::Stays, After::Nothing),
    ExitCase("NoEndsWithoutWriting", Before::Confirmed, Via::ExitButton, {{kAskUnnamed, A::No}},
             Then::Ends, After::Nothing),
};

struct Exiting : Opening, ::testing::WithParamInterface<ExitCase> {};

TEST_P(Exiting, AsTheAnswersSay) {
    const ExitCase& c = GetParam();
    QString path;
    if (c.before == Before::SavedAndChanged) {
        path = savedAnalysis();
        prize()->setValue("130");
    } else {
        pairWithPrice();
        confirmPrice();
        path = defaultPath();
    }
    if (c.before == Before::ConfirmedEmptyBox)
        prize()->setValue(QString());
    if (c.before == Before::OldDefaultFile) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    if (c.before == Before::UnwritableName) {
        path = dir.filePath("no/such/folder.VSR");
        analysisFile().setFileName(path);
    }
    const QString price = prize()->value();
    const QString title = k->windowTitle();
    dialogs.forget();
    QStringList texts;
    for (const Exchange& e : c.dialogue) {
        dialogs.answer(e.answer);
        texts << (e.text.contains("%1") ? e.text.arg(path) : e.text);
    }

    if (c.via == Via::FileMenu)
        action("file_exit")->trigger();
    else
        button("Exitbtn")->click();

    EXPECT_EQ(dialogs.texts(), texts);
    for (const auto& asked : dialogs.asked()) {
        if (asked.text == kOverwrite) {
            EXPECT_EQ(asked.buttons, Buttons::YesNo);
        }
    }
    EXPECT_EQ(endRequested(), c.then == Then::Ends);
    EXPECT_EQ(prize()->value(), price);
    if (c.then == Then::Stays) {
        EXPECT_EQ(k->windowTitle(), title);
    }
    switch (c.after) {
        case After::Nothing:
            EXPECT_TRUE(QDir(dir.path()).isEmpty());
            break;
        case After::OldFile:
            EXPECT_EQ(contents(path), "old");
            break;
        case After::WholeAnalysis:
            EXPECT_EQ(contents(path).count('\n'), 183);
            EXPECT_EQ(analysisFile().fileName(), path);
            break;
        case After::ChangedAnalysis:
            EXPECT_TRUE(contents(path).startsWith("\"130\","));
            EXPECT_EQ(analysisFile().fileName(), path);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Exit, Exiting, ::testing::ValuesIn(kExitCases),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace

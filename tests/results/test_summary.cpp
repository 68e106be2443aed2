#include "platform/datetimefmt.h"
#include "platform/graph.h"
#include "platform/maskedit.h"
#include "results/resultwindow.h"
#include "results/summary.h"
#include "results_fixture.h"
#include "state/periods.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace vs;
using namespace vs::test;

namespace {

struct SummaryTest : ResultsFixture {
    Summary* s = nullptr;
    void SetUp() override {
        ResultsFixture::SetUp();
        s = &window<Summary>();
    }
    // Shows the window at an outer size and lets its resize handler run.
    void showAt(float width, float height) {
        if (!s->isVisible()) {
            s->show();
            QApplication::setActiveWindow(s);
        }
        setOuterSizeTwips(s, width, height);
        const QSize want(twipsToPixels(width - kFrameWidthTwips),
                         twipsToPixels(height - kFrameHeightTwips));
        ASSERT_TRUE(waitFor([&] { return s->size() == want; })) << width << " x " << height;
        QApplication::processEvents();
    }
    // A chart drawn with a little data, as a transfer leaves it.
    static void drawSome(Graph* g, const QString& title) {
        g->setDataReset(9);
        g->setGraphTitle(title);
        g->setLeftTitle("Price Range");
        g->setNumSets(2);
        g->setNumPoints(8);
        for (int p = 1; p <= 8; ++p) {
            g->setThisPoint(p);
            g->setLabelText(QString::number(p));
            g->setThisSet(1);
            g->setGraphData(120 + p * 0.4);
            g->setThisSet(2);
            g->setGraphData(QString("12%1.5").arg(p % 5));
        }
        g->setDrawMode(2);
    }
};

TEST_F(SummaryTest, LoadLaysOutTheCreationSize) {
    EXPECT_EQ(s->objectName(), "Summary");
    EXPECT_EQ(s->windowTitle(), "Summary");
    EXPECT_FALSE(s->isVisible());
    const QSizeF outer = outerSizeTwips(s);
    EXPECT_NEAR(outer.width(), 9300, 15);
    EXPECT_NEAR(outer.height(), 6810, 15);
    EXPECT_TWIPS(s->FrameGraphic->width(), 4700);
    EXPECT_TWIPS(s->FrameGraphic->height(), 6350);
    EXPECT_TWIPS(s->FrameGraphic->x(), 4440);
    for (Graph* g : {s->TrendGraph, s->EconGraph, s->TechniGraph}) {
        EXPECT_TWIPS(g->width(), 4460);
        EXPECT_TWIPS(g->height(), 1916.67);
        EXPECT_TWIPS(g->x(), 120);
        EXPECT_EQ(g->drawMode(), 1);
    }
    EXPECT_TWIPS(s->TrendGraph->y(), 240);
    EXPECT_TWIPS(s->EconGraph->y(), 2216.67);
    EXPECT_TWIPS(s->TechniGraph->y(), 4233.33);
    EXPECT_TWIPS(s->country1->height(), 810);
    EXPECT_TWIPS(s->country2->height(), 810);
    EXPECT_TWIPS(s->country1->y(), 5640);
    EXPECT_EQ(s->Imagegraph->geometry(), QRect(QPoint(0, 0), s->FrameGraphic->size()));
}

TEST_F(SummaryTest, ControlsCarryTheirNamesAndCaptions) {
    for (int i = 0; i < kPeriodCount; ++i) {
        const AnalysisPeriodInfo& p = period(i);
        auto* box = control<MaskedEdit>(s, p.summaryTarget);
        auto* dir = control<QLabel>(s, p.summaryDirection);
        EXPECT_EQ(box, s->target[std::size_t(i)]);
        EXPECT_EQ(dir, s->direction[std::size_t(i)]);
        auto* frame = qobject_cast<QGroupBox*>(box->parentWidget());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->title(), QString::fromLatin1(p.summaryFrame));
    }
    EXPECT_EQ(control<QGroupBox>(s, "Frame10")->title(), "DailyPeriode");
    EXPECT_EQ(control<QGroupBox>(s, "Frame11")->title(), "Yearly Periode");
    EXPECT_EQ(control<QGroupBox>(s, "Frame1")->title(), "Effect of Fundamental");
    EXPECT_EQ(control<QLabel>(s, "Label6")->text(), "Technical Analysies");
    EXPECT_EQ(control<QLabel>(s, "Label2")->text(), "Current Price");
    EXPECT_TRUE(control<QLabel>(s, "Label1")
                    ->text()
                    .startsWith("Important :" + QString(67, ' ') + "Ignore"));
    EXPECT_EQ(s->Close->text(), "&Close");
    EXPECT_EQ(s->Print->text(), "&Print");
    EXPECT_FALSE(s->Close->autoDefault());
    EXPECT_FALSE(s->Framedata->isEnabled());
    for (const char* name :
         {"lblfund", "prizefund", "ptsfund", "country1", "country2", "country1panel",
          "country2panel", "curlabel", "CurrentPrize", "lbltime", "lbldate", "Image1", "Imagegraph",
          "TrendGraph", "EconGraph", "TechniGraph", "Frame12"})
        control<QWidget>(s, name);
}

// The layout rules at sizes that keep all of them, and at sizes where one
// fails and the later ones keep their places.
TEST_F(SummaryTest, ALowWindowMovesFrameAndChartsButNotListsOrPicture) {
    showAt(9300, 5000);
    EXPECT_TWIPS(s->FrameGraphic->height(), 4540);
    EXPECT_TWIPS(s->FrameGraphic->width(), 4700);
    const float h = heightTwips(s->TrendGraph);
    EXPECT_NEAR(h, 4540.0 / 3 - 200, 15);
    EXPECT_EQ(s->EconGraph->height(), s->TrendGraph->height());
    EXPECT_EQ(s->TechniGraph->height(), s->TrendGraph->height());
    EXPECT_TWIPS(s->EconGraph->y(), h + 300);
    EXPECT_TWIPS(s->TechniGraph->y(), 2 * h + 400);
    EXPECT_TWIPS(s->TrendGraph->width(), 4460);
    // Step 8 fails (negative list height): lists and picture as at load.
    EXPECT_TWIPS(s->country1->height(), 810);
    EXPECT_TWIPS(s->Imagegraph->height(), 6350);
    EXPECT_EQ(s->relayout(), 7);
}

TEST_F(SummaryTest, ANarrowWindowMovesOnlyTheFrameHeight) {
    showAt(4000, 6500);
    EXPECT_TWIPS(s->FrameGraphic->height(), 6040);
    EXPECT_TWIPS(s->FrameGraphic->width(), 4700);
    EXPECT_TWIPS(s->TrendGraph->height(), 1916.67);
    EXPECT_TWIPS(s->EconGraph->y(), 2216.67);
    EXPECT_TWIPS(s->TrendGraph->width(), 4460);
    EXPECT_TWIPS(s->country1->height(), 810);
    EXPECT_TWIPS(s->Imagegraph->height(), 6350);
    EXPECT_EQ(s->relayout(), 1);
}

TEST_F(SummaryTest, ALargeWindowGivesTheChartsAllRoomRightOfTheLeftColumn) {
    showAt(15000, 11000);
    EXPECT_TWIPS(s->FrameGraphic->width(), 10400);
    EXPECT_TWIPS(s->FrameGraphic->height(), 10540);
    const float h = heightTwips(s->TrendGraph);
    EXPECT_NEAR(h, heightTwips(s->FrameGraphic) / 3 - 200, 15);
    EXPECT_TWIPS(s->TechniGraph->y(), 2 * h + 400);
    EXPECT_TWIPS(s->TechniGraph->width(), 10160);
    EXPECT_TWIPS(s->country1->height(), 5000);
    EXPECT_TWIPS(s->country2->height(), 5000);
    EXPECT_TWIPS(s->country1->y(), 5640);
    EXPECT_EQ(s->Imagegraph->geometry(), QRect(QPoint(0, 0), s->FrameGraphic->size()));
    // The left column keeps its design places.
    EXPECT_TWIPS(s->Framedata->width(), 4455);
    EXPECT_EQ(s->relayout(), 9);

    s->showMaximized();
    ASSERT_TRUE(waitFor([&] { return s->isMaximized(); }));
    QApplication::processEvents();
    const QSizeF outer = outerSizeTwips(s);
    EXPECT_TWIPS(s->FrameGraphic->width(), outer.width() - 4600);
    EXPECT_TWIPS(s->country1->height(), outer.height() - 6000);
}

TEST_F(SummaryTest, ActivationWritesTimeAndDateEvenWhenTheLayoutFails) {
    showAt(3000, 600);  // the layout stops at its second step here
    s->lbltime->clear();
    s->lbldate->clear();
    s->activate();
    EXPECT_TRUE(QRegularExpression("^(0[1-9]|1[0-2]):[0-5]\\d:[0-5]\\d (AM|PM)$")
                    .match(s->lbltime->text())
                    .hasMatch())
        << s->lbltime->text().toStdString();
    const QString today = formatDate(QDate::currentDate(), "MMM DD, YYYY");
    const QString yesterday = formatDate(QDate::currentDate().addDays(-1), "MMM DD, YYYY");
    EXPECT_TRUE(s->lbldate->text() == today || s->lbldate->text() == yesterday);
    EXPECT_TRUE(QRegularExpression("^\\S+ \\d\\d, \\d{4}$").match(s->lbldate->text()).hasMatch());
    EXPECT_EQ(s->relayout(), 1);
}

TEST_F(SummaryTest, CloseHidesAndKeepsEverythingEnterPressesIt) {
    showAt(9300, 6810);
    s->lblfund->setText("Beware to Weak to");
    s->country1->addItem("Good: Interest rate up");
    drawSome(s->TrendGraph, "Trend");
    QTest::keyClick(s->CurrentPrize, Qt::Key_Return);
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(existingWindow<Summary>(), s);
    EXPECT_EQ(s->lblfund->text(), "Beware to Weak to");
    EXPECT_EQ(s->country1->count(), 1);
    EXPECT_EQ(s->TrendGraph->drawMode(), 2);
    showAt(9300, 6810);
    QTest::mouseClick(s->Close, Qt::LeftButton);
    EXPECT_FALSE(s->isVisible());
}

TEST_F(SummaryTest, TitleBarCloseDestroysTheNextTouchIsEmpty) {
    showAt(9300, 6810);
    s->lblfund->setText("Beware to Weak to");
    s->prizefund->setFormat("###,###,###.##");
    s->target[3]->setValue("122.5");
    s->country2->addItem("Bad: Strike");
    drawSome(s->EconGraph, "Econ");
    QPointer<Summary> old = s;
    s->close();
    EXPECT_FALSE(old->isVisible());
    Summary& fresh = window<Summary>();
    EXPECT_NE(&fresh, old.data());
    flushDeletes();
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(fresh.lblfund->text(), "");
    EXPECT_EQ(fresh.prizefund->format(), "");
    EXPECT_EQ(fresh.target[3]->value(), "");
    EXPECT_EQ(fresh.country2->count(), 0);
    for (Graph* g : {fresh.TrendGraph, fresh.EconGraph, fresh.TechniGraph})
        EXPECT_EQ(g->drawMode(), 1);
}

TEST_F(SummaryTest, PrintWritesTheWindowOrReportsThePrinter) {
    printer.pdfPrinter();
    s->printClick();
    EXPECT_TRUE(printer.pdfWritten());
    EXPECT_TRUE(dialogs.asked().empty());

    printer.noPrinter();
    dialogs.answer(Answer::Ok);
    QTest::mouseClick(s->Print, Qt::LeftButton);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    const auto& q = dialogs.asked()[0];
    EXPECT_EQ(q.text, "The Summary could not be printed, Check your Printer.");
    EXPECT_EQ(q.title, "Print Error");
    EXPECT_EQ(q.icon, Icon::Exclamation);
    EXPECT_EQ(q.buttons, Buttons::Ok);
}

TEST_F(SummaryTest, LooksRightWhenFilled) {
    showAt(9300, 6810);
    s->setWindowTitle("USA - Japan Analysis Summary");
    s->CurrentPrize->setFormat("###,###,###.##");
    s->CurrentPrize->setValue("122.45");
    s->curlabel->setText("US$/ 1JPY");
    const char* dirs[] = {"Up to", "Down to"};
    for (int i = 0; i < kPeriodCount; ++i) {
        s->direction[std::size_t(i)]->setText(dirs[i % 2]);
        s->target[std::size_t(i)]->setFormat("###,###,###.##");
        s->target[std::size_t(i)]->setValue(QString::number(121.5 + i * 0.37));
    }
    s->lblfund->setText("Beware to Strength to");
    s->prizefund->setValue("123.05");
    s->ptsfund->setValue("60 Pts");
    s->country1panel->setText("USA Fundamental");
    s->country2panel->setText("Japan Fundamental");
    s->country1->addItems({"Good events:", "Interest rate up"});
    s->country2->addItems({"Bad events:", "Strike"});
    drawSome(s->TrendGraph, "US$ - JPY Hourly Periode Trend Analysis (Est 1)");
    drawSome(s->EconGraph, "US$ - JPY Monthly GDP Analysis");
    s->activate();
    const QString path = grabToPng(s, "summary");
    EXPECT_FALSE(QImage(path).isNull());
}

}  // namespace

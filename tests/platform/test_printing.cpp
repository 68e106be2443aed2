// Printing a window onto the PDF printer, read back with poppler's tools as
// a person would look at the page: its size and orientation, the job's name,
// the texts as texts and how much of the page the window fills.
#include "platform/printing.h"
#include "support/patience.h"
#include "support/pdf_printer.h"

#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using namespace vs;

namespace {

// The standard output of a poppler tool; fails the test when it is missing
// (the package poppler-utils) or fails.
QString run(const QString& tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        ADD_FAILURE() << tool.toStdString() << " is missing: install poppler-utils";
        return QString();
    }
    QProcess p;
    p.start(program, arguments);
    EXPECT_TRUE(p.waitForFinished(vs::test::patienceMs())) << tool.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << tool.toStdString() << ": " << p.readAllStandardError().data();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString infoField(const QString& info, const QString& field) {
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

// The part of a page's picture that is not white.
QRect inked(const QImage& page) {
    QRect r;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixelColor(x, y).lightness() < 250)
                r |= QRect(x, y, 1, 1);
    return r;
}

struct PrintedWindow {
    QWidget w;
    PrintedWindow(const QString& title, QSize size) {
        w.setWindowTitle(title);
        w.resize(size);
        QPalette p = w.palette();
        p.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
        w.setPalette(p);
        w.setAutoFillBackground(true);
        auto* caption = new QLabel(QStringLiteral("Economical Growth Outlook"), &w);
        caption->setGeometry(10, 10, 200, 20);
        auto* button = new QPushButton(QStringLiteral("Print Page"), &w);
        button->setGeometry(10, 40, 100, 25);
        w.show();
    }
};

struct PrintedPage : ::testing::Test {
    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("window.pdf"));
    void SetUp() override {
        Printing::setPrinterFactory(
            [this] { return test::pdfPrinter(pdf, QPrinter::HighResolution); });
    }
    void TearDown() override { Printing::setPrinterFactory(nullptr); }
};

TEST_F(PrintedPage, TheWindowFillsAPageTurnedToItsShapeWithItsTextsAsTexts) {
    const struct {
        const char* title;
        QSize size;
        const char* orientation;
        const char* jobName;
    } cases[] = {
        {"Economical Page Graph", {620, 441}, "landscape", "Economical Page Graph"},
        {"Summary", {400, 560}, "portrait", "Summary"},
        // A window without a caption prints under the program's name.
        {"", {632, 437}, "landscape", "Valsorin"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        PrintedWindow window(QString::fromLatin1(c.title), c.size);
        ASSERT_TRUE(Printing::printWidget(&window.w));

        const QString info = run(QStringLiteral("pdfinfo"), {pdf});
        EXPECT_EQ(infoField(info, QStringLiteral("Pages")), "1");
        EXPECT_EQ(infoField(info, QStringLiteral("Title")), c.jobName);
        // "Page size: 841.89 x 595.276 pts (A4)" or the letter size.
        const QRegularExpressionMatch page =
            QRegularExpression(QStringLiteral("([\\d.]+) x ([\\d.]+) pts"))
                .match(infoField(info, QStringLiteral("Page size")));
        ASSERT_TRUE(page.hasMatch()) << info.toStdString();
        const double width = page.captured(1).toDouble();
        const double height = page.captured(2).toDouble();
        EXPECT_EQ(width > height ? "landscape" : "portrait", std::string(c.orientation));
        EXPECT_GT(std::min(width, height), 590.0);  // A4 or letter, not a strip

        // The texts are in the page as texts, not only in a picture.
        const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        EXPECT_TRUE(text.contains(QStringLiteral("Economical Growth Outlook")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Print Page"))) << text.toStdString();

        // The window as large as its shape allows: across the whole page
        // for a wide one, down the whole page for a tall one.
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
        const QImage picture(dir.filePath(QStringLiteral("page.png")));
        ASSERT_FALSE(picture.isNull());
        const QRect ink = inked(picture);
        const bool wide = c.size.width() > c.size.height();
        if (wide)
            EXPECT_GT(ink.width(), picture.width() * 0.85)
                << ink.width() << " of " << picture.width();
        else
            EXPECT_GT(ink.height(), picture.height() * 0.85)
                << ink.height() << " of " << picture.height();
        // Its shape kept.
        EXPECT_NEAR(double(ink.width()) / ink.height(), double(c.size.width()) / c.size.height(),
                    0.05);
        QFile::remove(pdf);
    }
}

TEST(PrintingPlace, TheWindowTakesThePageAsFarAsItsShapeAllows) {
    EXPECT_EQ(Printing::orientationFor({620, 441}), QPageLayout::Landscape);
    EXPECT_EQ(Printing::orientationFor({400, 560}), QPageLayout::Portrait);
    EXPECT_EQ(Printing::orientationFor({300, 300}), QPageLayout::Portrait);
    const QRectF page(100, 50, 1000, 800);
    EXPECT_EQ(Printing::placeOnPage({500, 200}, page), QRectF(100, 50, 1000, 400));
    EXPECT_EQ(Printing::placeOnPage({200, 400}, page), QRectF(400, 50, 400, 800));
    EXPECT_TRUE(Printing::placeOnPage({0, 100}, page).isEmpty());
}

}  // namespace

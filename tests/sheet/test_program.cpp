// The protocol end to end through the real valsorin-sheet program.
#include "support/patience.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <iterator>

namespace {

using vs::test::patienceMs;

struct SheetRun {
    QString out;
    QString err;
    int exitCode = -1;
    bool finished = false;
};

SheetRun runSheet(const QByteArray& input, bool closeInput = true) {
    QProcess p;
    p.start(QStringLiteral(VALSORIN_SHEET_PROGRAM), {});
    SheetRun r;
    if (!p.waitForStarted(patienceMs()))
        return r;
    p.write(input);
    if (closeInput)
        p.closeWriteChannel();
    r.finished = p.waitForFinished(patienceMs());
    if (!r.finished) {
        p.kill();
        p.waitForFinished(patienceMs());
    }
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    r.exitCode = p.exitCode();
    return r;
}

TEST(SheetProgram, AnswersEachRequestWithOneLineAndEndsOnTheCloseKeys) {
    const SheetRun r = runSheet(
        "keys {HOME}+%OCH1{DOWN}2{DOWN}3{DOWN}{RIGHT}{UP 3}30{DOWN}40{DOWN}50{DOWN}"
        "{@}Forecast{(}4{,}B1:B3{,}A1:A3{)}{DOWN}abc{DOWN}{@}Average{(}A1:A2{)}\n"
        "request R4C2\n"
        "request r5c2\n"
        "request R9C9\n"
        "request R6C2\n"   // the entry still being typed is not in its cell
        "keys {DOWN}\r\n"  // a CR before the line feed is no part of the line
        "request R6C2 \r\n"
        "keys +%FX\n"
        "keys N\n"
        "request R1C1\n",  // never read: the program has ended
        /*closeInput=*/false);
    ASSERT_TRUE(r.finished) << "the close keys did not end the program";
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "60\nabc\n\n\n1.5\n");
    EXPECT_EQ(r.err, "");
}

TEST(SheetProgram, ALineItCannotUnderstandGetsAnErrorAndChangesNothing) {
    const SheetRun r = runSheet(
        "keys 7{DOWN}\n"
        "hello\n"
        "keys {DOWN}{UP 2\n"  // not typed at all
        "keys 8{DOWN}\n"
        "request R0C1\n"
        "request R1\n"
        "request R1C257\n"
        "request\n"
        "Keys 9\n"
        "request R1C1\n"
        "request R2C1\n");
    ASSERT_TRUE(r.finished) << "end of input did not end the program";
    EXPECT_EQ(r.exitCode, 0);
    // A request for no cell still gets its (empty) line.
    EXPECT_EQ(r.out, "\n\n\n\n7\n8\n");
    const QStringList lines = r.err.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 7) << r.err.toStdString();
    for (const QString& l : lines)
        EXPECT_TRUE(l.startsWith(QStringLiteral("error"))) << l.toStdString();
}

TEST(SheetProgram, ARequestForNoCellIsAnsweredWithAnEmptyLineAndReported) {
    const QByteArray bad[] = {"R0C0", "R99999999C1", "R-1C1", "garbage", "R1C1x", ""};
    QByteArray input = "keys 7{DOWN}\n";
    QString expected;
    for (const QByteArray& item : bad) {
        input += "request " + item + "\nrequest R1C1\n";
        expected += "\n7\n";
    }
    const SheetRun r = runSheet(input);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.out, expected);
    const QStringList lines = r.err.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), int(std::size(bad))) << r.err.toStdString();
    for (const QString& l : lines)
        EXPECT_TRUE(l.startsWith(QStringLiteral("error: no such cell item"))) << l.toStdString();
}

// Past the sheet's limits a line is refused in part, with an error line,
// and the program goes on answering.
TEST(SheetProgram, RefusesWhatIsPastItsLimitsAndGoesOn) {
    const QByteArray tooLong(32768, 'x');
    const QByteArray longest(32767, 'y');
    QByteArray presses = "1{DOWN}";  // 1,000,000 presses, then "2{DOWN}" is refused
    for (int k = 0; k < 15; ++k) presses += "{F1 65535}";
    presses += "{F1 16973}2{DOWN}";
    const SheetRun r = runSheet("keys 5{DOWN}{UP}" + tooLong + "{DOWN}\n" +  // R1C1 keeps 5
                                "keys " + longest + "{DOWN}\n" +             // R2C1 takes it
                                "keys {RIGHT}{UP 2}\n" + "keys " + presses + "\n" +  // R1C2
                                "keys 3{DOWN}\n" +  // the next line types in R2C2
                                "request R1C1\nrequest R2C1\nrequest R1C2\nrequest R2C2\n" +
                                "request R3C2\n" + "garbage " + QByteArray(100000, 'g') + "\n");
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.out, "5\n" + QString(longest) + "\n1\n3\n\n");
    const QStringList lines = r.err.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << r.err.left(500).toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("error: an entry longer than 32767 characters")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("error: the keys after the first 1000000")))
        << lines[1].toStdString();
    // A diagnostic echoes only the start of what it could not understand.
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("error: not understood: \"garbage g")));
    EXPECT_LT(lines[2].size(), 200);
}

TEST(SheetProgram, EndOfInputEndsAnUnsavedWorkbook) {
    const SheetRun r = runSheet("keys 1{DOWN}+%FX\nrequest R1C1\n");
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "1\n");
}

// A peer may wait for each answer before it writes on, and may hand a line
// over in pieces; the last line may end with the input.
TEST(SheetProgram, AnswersAPeerThatWaitsAndReadsLinesWhateverThePieces) {
    QProcess p;
    p.start(QStringLiteral(VALSORIN_SHEET_PROGRAM), {});
    ASSERT_TRUE(p.waitForStarted(patienceMs()));
    p.write("keys 7{DOWN}8{DOWN}\nreq");
    ASSERT_TRUE(p.waitForBytesWritten(patienceMs()));
    p.write("uest R1C1\n");
    ASSERT_TRUE(p.waitForReadyRead(patienceMs())) << "no answer while the input stays open";
    while (!p.canReadLine() && p.waitForReadyRead(patienceMs())) {
    }
    EXPECT_EQ(p.readLine(), "7\n");
    p.write("request R2C1");
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(patienceMs()));
    EXPECT_EQ(p.readAllStandardOutput(), "8\n");
    EXPECT_EQ(p.readAllStandardError(), "");
    EXPECT_EQ(p.exitCode(), 0);
}

TEST(SheetProgram, KeepsTextsInUtf8) {
    const SheetRun r = runSheet("keys naïve €{DOWN}\nrequest R1C1\n");
    EXPECT_EQ(r.out, QStringLiteral("naïve €\n"));
}

}  // namespace

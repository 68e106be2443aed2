// The protocol end to end through the real valsorin-sheet program.
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

namespace {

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
    if (!p.waitForStarted(5000))
        return r;
    p.write(input);
    if (closeInput)
        p.closeWriteChannel();
    r.finished = p.waitForFinished(closeInput ? 5000 : 1000);
    if (!r.finished) {
        p.kill();
        p.waitForFinished(1000);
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
    EXPECT_EQ(r.out, "7\n8\n");
    const QStringList lines = r.err.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 7) << r.err.toStdString();
    for (const QString& l : lines)
        EXPECT_TRUE(l.startsWith(QStringLiteral("error"))) << l.toStdString();
}

TEST(SheetProgram, EndOfInputEndsAnUnsavedWorkbook) {
    const SheetRun r = runSheet("keys 1{DOWN}+%FX\nrequest R1C1\n");
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "1\n");
}

TEST(SheetProgram, KeepsTextsInUtf8) {
    const SheetRun r = runSheet("keys naïve €{DOWN}\nrequest R1C1\n");
    EXPECT_EQ(r.out, QStringLiteral("naïve €\n"));
}

}  // namespace

/*
 * Checks how dates and times turn into display text: the fixed clock text, pattern-driven
 * formatting, the test that tells date and time patterns from number patterns, and the display of
 * stored strings. Expected day and month names are mostly taken from the system locale at run
 * time, so those cases hold in whichever language the machine uses.
 */
#include "platform/datetimefmt.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace vs;

namespace {

TEST(Clock, TwelveHourWithLiteralAmPm) {
    // Hour 0 shows as 12 AM and hour 12 stays 12 PM; from 13 on, 12 is subtracted, so 15 becomes a
    // zero-padded 03.
    EXPECT_EQ(clockText(QTime(0, 0, 5)), "12:00:05 AM");
    EXPECT_EQ(clockText(QTime(15, 7, 9)), "03:07:09 PM");
    EXPECT_EQ(clockText(QTime(12, 30, 0)), "12:30:00 PM");
    EXPECT_EQ(clockText(QTime(11, 59, 59)), "11:59:59 AM");
    EXPECT_EQ(clockText(QTime(23, 59, 59)), "11:59:59 PM");
}

TEST(Dates, OriginalPatternsWithLocaleNames) {
    const QDate d(2000, 11, 2);  // a Thursday
    const QLocale l = QLocale::system();
    // Qt numbers weekdays from Monday as 1, so 4 is Thursday.
    const QString ddd = l.dayName(4, QLocale::ShortFormat);
    const QString dddd = l.dayName(4, QLocale::LongFormat);
    const QString mmm = l.monthName(11, QLocale::ShortFormat);
    EXPECT_EQ(formatDate(d, "ddd,mmm-dd-yyyy"), ddd + "," + mmm + "-02-2000");
    EXPECT_EQ(formatDate(d, "MMM DD, YYYY"), mmm + " 02, 2000");
    EXPECT_EQ(formatDate(d, "MMM-DD-YYYY"), mmm + "-02-2000");
    EXPECT_EQ(formatDate(d, "DDDD"), dddd);
    EXPECT_EQ(formatDate(d, "DDD-MMM-YYYY"), ddd + "-" + mmm + "-2000");
    EXPECT_EQ(formatDate(d, "MMM-YYYY"), mmm + "-2000");
}

TEST(Dates, EnglishNamesUnderAnEnglishLocale) {
    // The C locale passes too, because Qt gives it English names.
    if (QLocale::system().language() != QLocale::English &&
        QLocale::system().language() != QLocale::C)
        GTEST_SKIP() << "system locale is not English";
    EXPECT_EQ(formatDate(QDate(2000, 11, 2), "ddd,mmm-dd-yyyy"), "Thu,Nov-02-2000");
}

TEST(Times, OriginalTimePatterns) {
    struct Case {
        QTime time;
        const char* pattern;
        const char* shown;
    };
    // With an AM/PM marker hours run on 12, without one on 24. A single letter drops the padding,
    // so 21:07 under h:m gives 21:7.
    const Case cases[] = {
        {QTime(14, 5, 9), "hh:mm AM/PM", "02:05 PM"},
        {QTime(0, 0, 5), "hh:mm AM/PM", "12:00 AM"},
        {QTime(12, 30, 0), "hh:mm AM/PM", "12:30 PM"},
        {QTime(9, 7, 3), "h:nn:ss am/pm", "9:07:03 am"},
        {QTime(21, 7, 3), "hh:mm:ss", "21:07:03"},
        {QTime(21, 7, 3), "h:m", "21:7"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatTime(c.time, c.pattern), c.shown) << c.pattern;
}

TEST(DateTimePatterns, TellDatesAndTimesFromNumbers) {
    for (const char* yes : {"hh:mm AM/PM", "dd-mmm-yyyy", "DDDD", "h"})
        EXPECT_TRUE(isDateTimePattern(yes)) << yes;
    // Separators and number placeholders alone don't count; a single h above does.
    for (const char* no : {"", "###,###,###.##", "##.##", "0", "---"})
        EXPECT_FALSE(isDateTimePattern(no)) << no;
}

TEST(DateTimePatterns, StoredTextsShowThroughThePatterns) {
    const QString mar = QLocale::system().monthName(3, QLocale::ShortFormat);
    EXPECT_EQ(formatDateTimeText("23:59:59", "hh:mm AM/PM"), "11:59 PM");
    EXPECT_EQ(formatDateTimeText("08:15", "hh:mm AM/PM"), "08:15 AM");
    EXPECT_EQ(formatDateTimeText("2024-03-07", "dd-mmm-yyyy"), "07-" + mar + "-2024");
    // Not what the program stores: shown as it is.
    for (const char* other : {"", "25:00:00", "2:05 PM", "7.3.2024", "2024-02-30", "hello"}) {
        // Text that can't be read as a stored value comes back unchanged, including 2024-02-30, a
        // day that doesn't exist.
        EXPECT_EQ(formatDateTimeText(other, "hh:mm AM/PM"), other) << other;
        EXPECT_EQ(formatDateTimeText(other, "dd-mmm-yyyy"), other) << other;
    }
}

}  // namespace

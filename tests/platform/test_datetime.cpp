#include "platform/datetimefmt.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace vs;

namespace {

TEST(Clock, TwelveHourWithLiteralAmPm) {
    EXPECT_EQ(clockText(QTime(0, 0, 5)), "12:00:05 AM");
    EXPECT_EQ(clockText(QTime(15, 7, 9)), "03:07:09 PM");
    EXPECT_EQ(clockText(QTime(12, 30, 0)), "12:30:00 PM");
    EXPECT_EQ(clockText(QTime(11, 59, 59)), "11:59:59 AM");
    EXPECT_EQ(clockText(QTime(23, 59, 59)), "11:59:59 PM");
}

TEST(Dates, OriginalPatternsWithLocaleNames) {
    const QDate d(2000, 11, 2);  // a Thursday
    const QLocale l = QLocale::system();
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
    if (QLocale::system().language() != QLocale::English &&
        QLocale::system().language() != QLocale::C)
        GTEST_SKIP() << "system locale is not English";
    EXPECT_EQ(formatDate(QDate(2000, 11, 2), "ddd,mmm-dd-yyyy"), "Thu,Nov-02-2000");
}

}  // namespace

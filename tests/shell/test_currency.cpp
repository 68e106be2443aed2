/*
 * Pins the country-to-currency table and the seed script that must agree with it. Lookup is by
 * exact name, and an unknown name gives a null string. The table is then read by index to prove
 * its names distinct, and the names in phone.sql are gathered into a set and compared with it.
 */
#include "platform/paths.h"
#include "shell/currencytable.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace vs;

namespace {

TEST(CurrencyTable, LooksUpWholeNamesWithCaseDistinct) {
    EXPECT_EQ(currencyCode("USA"), "US$");
    EXPECT_EQ(currencyCode("Japan"), "JPY");
    EXPECT_EQ(currencyCode("Singapore"), "SIN$");
    EXPECT_EQ(currencyCode("El Salvadore"), "ESK");
    EXPECT_EQ(currencyCode("Zimbabwe"), "ZB$");
    EXPECT_TRUE(currencyCode("japan").isNull());
    EXPECT_TRUE(currencyCode("Japan ").isNull());
    EXPECT_TRUE(currencyCode("").isNull());
}

TEST(CurrencyTable, HundredSixteenUniqueRows) {
    ASSERT_EQ(currencyTableSize(), 116);
    QSet<QString> names;
    for (int i = 0; i < currencyTableSize(); ++i) names.insert(currencyTableCountry(i));
    // A repeated country would collapse in the set and leave fewer than 116 names.
    EXPECT_EQ(names.size(), 116);
}

TEST(CountrySeed, HoldsOneRowPerCountryOfTheTable) {
    QFile f(Paths::shareDir() + "/phone.sql");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    const QString sql = QString::fromUtf8(f.readAll());
    QSet<QString> seeded;
    // Inside a quoted value a doubled quote counts as text, so a name with an apostrophe is
    // captured whole; the replace below halves it again.
    QRegularExpression row("VALUES \\('((?:[^']|'')*)', '((?:[^']|'')*)'\\)");
    for (auto it = row.globalMatch(sql); it.hasNext();) {
        const auto m = it.next();
        seeded.insert(m.captured(1).replace("''", "'"));
        EXPECT_FALSE(m.captured(2).isEmpty()) << m.captured(1).toStdString();
    }
    // With 116 distinct names seeded and each table name found among them, neither side can hold a
    // country the other lacks.
    EXPECT_EQ(seeded.size(), 116);
    for (int i = 0; i < currencyTableSize(); ++i)
        EXPECT_TRUE(seeded.contains(currencyTableCountry(i)))
            << currencyTableCountry(i).toStdString();
}

}  // namespace

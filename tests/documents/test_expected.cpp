// The files of a fresh start and of a reset analysis, line for line as the
// layout gives them. The expected lines are written out here by hand.
#include "documents/documentreader.h"
#include "documents/documentstores.h"
#include "documents/documentwriter.h"
#include "documents_fixture.h"
#include "fundamental/catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vs;
using namespace vs::doc;
using vs::doc::test::fileLines;

namespace {

// n copies of item joined by commas.
std::string row(int n, const std::string& item) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + item;
    return s;
}

// The catalogue's weights as the fundamental lists carry them.
const std::vector<int> kGood = {100, 100, 100, 200, 100, 200, 100, 200};
const std::vector<int> kBad = {100, 100, 100, 200, 200, 200, 100,
                               100, 200, 200, 100, 400, 200, 200};
const std::vector<int> kAffair = {100, 200, 200};
const std::vector<int> kRisk = {400, 400, 400, 400, 400, 400, 400, 400,
                                400, 400, 400, 400, 200, 100, 400};

// One country's lines 3 to 48 (or 49 to 94): flags, records as pct, pct,
// weight, 0, the totals 0; codes as given.
void countryLines(std::vector<std::string>& out, const std::string& pct, const std::string& flag,
                  const std::string& codes) {
    auto records = [&](const std::vector<int>& weights, bool totalBehind) {
        for (std::size_t k = 0; k < weights.size(); ++k) {
            std::string line = pct + "," + pct + "," + std::to_string(weights[k]) + ",0";
            if (totalBehind && k + 1 == weights.size())
                line += ",0";
            out.push_back(line);
        }
    };
    out.push_back(row(7, flag) + ",0");
    records(kGood, true);
    out.push_back(row(13, flag) + ",0");
    records(kBad, true);
    out.push_back(row(2, flag) + ",0");
    records(kAffair, false);
    out.push_back(",,,,0");
    out.push_back(row(14, flag) + ",0");
    out.push_back(codes);
    records(kRisk, true);
}

// The window parts both scenarios share: the pair and the reference prices
// of a confirmed price.
AnalysisDocument confirmedPair(const QString& price) {
    AnalysisDocument d;
    d.main.price = price;
    d.main.priceFormat = QStringLiteral("###,###,###.####");
    d.main.currency1 = QStringLiteral("JPY");
    d.main.currency2 = QStringLiteral("USD");
    d.main.country1 = QStringLiteral("Japan");
    d.main.country2 = QStringLiteral("United States");
    d.main.FileCountryIndex = 5;
    d.main.FileRivalIndex = 12;
    return d;
}

Decval confirmedStores() {
    Decval decval;
    fund::applyCatalogueWeights(decval.Fund);
    decval.Curfactor = 10000;
    decval.LastOpen = TaggedValue::text(QStringLiteral("1.2340"));
    decval.LastClose = TaggedValue::text(QStringLiteral("1.2350"));
    decval.CurOpen = TaggedValue::text(QStringLiteral("1.2345"));
    return decval;
}

void expectLines(const QByteArray& file, const std::vector<std::string>& expected) {
    const QList<QByteArray> lines = fileLines(file);
    ASSERT_EQ(lines.size(), int(expected.size()));
    for (int l = 0; l < lines.size(); ++l)
        EXPECT_EQ(lines[l].toStdString(), expected[std::size_t(l)]) << "line " << l + 1;
}

// Saved right after the first price confirmation, before any reset: every
// store that nothing set is an empty item, the capture's flags 0, the codes
// of items never selected empty but the fifteenth, which is a number.
TEST(ExpectedFile, FreshStart) {
    AnalysisDocument d = confirmedPair(QStringLiteral("1.2345"));
    captureStores(d, confirmedStores());
    for (FundSide side : kFundSideOrder)
        for (FundKind kind : kFundKindOrder) {
            MarkRow& flags = d.marks.flags(side, kind);
            for (int k = 0; k < flags.size(); ++k) flags.store(k, 0);
        }
    d.economic[econ::EconBox::CurPR] = QStringLiteral("1.2345");
    d.economic.caption = QStringLiteral("Japan   Analysis");
    d.economic.country = QStringLiteral("Japan");
    for (auto& entry : d.summary.country1) entry = TaggedValue::text(QString());
    for (auto& entry : d.summary.country2) entry = TaggedValue::text(QString());
    d.techPeriodIndex = 0;
    d.trendPeriodIndex = 0;

    std::vector<std::string> expected = {
        R"("1.2345","###,###,###.####",10000,"JPY","USD")",
        R"("Japan","United States",5,12)",
    };
    countryLines(expected, "", "0", ",,,,,,,,,,,,,,0");
    countryLines(expected, "", "0", ",,,,,,,,,,,,,,0");
    expected.push_back(",,,");                                       // 95
    expected.push_back(",,,,,,,,,,");                                // 96
    for (int k = 0; k < 10; ++k) expected.push_back(",,,,,,,,,,0");  // 97-106
    expected.push_back(",,,,,,,,0");                                 // 107
    for (int k = 0; k < 10; ++k) expected.push_back(",,,,,,,,0");
    expected.push_back(",,,,0");  // 118
    for (int k = 0; k < 10; ++k) expected.push_back(",,,,0");
    expected.push_back(",0");  // 129
    for (int k = 0; k < 10; ++k) expected.push_back(",,,0");
    for (int k = 0; k < 10; ++k) expected.push_back(",,,,,,0");  // 140-149
    for (int k = 0; k < 10; ++k) expected.push_back(",,0");
    for (int k = 0; k < 10; ++k) expected.push_back(",,,,,,0");
    expected.push_back(row(10, R"("")"));  // 170
    expected.push_back(R"("","","","","","","1.2345","","","")");
    expected.push_back(R"("Japan   Analysis")");
    expected.push_back(R"("Japan")");
    expected.push_back(R"("")");
    expected.push_back(R"("")");
    expected.push_back(R"("","","")");  // 176
    for (int k = 0; k < 4; ++k) expected.push_back(row(10, R"("")"));
    expected.push_back("0,0");  // 181
    expected.push_back(",");
    expected.push_back(R"("1.2340","1.2350","1.2345")");

    const QByteArray file = writeDocument(d);
    expectLines(file, expected);
    // Opened and saved again, it is the same file.
    const DocumentRead read = readDocument(file);
    ASSERT_TRUE(read.ok()) << describe(read.failure).toStdString();
    EXPECT_EQ(writeDocument(*read.document), file);
}

// Saved after an analysis reset: the reset's 16-bit 100 in every percentage,
// its 0 in every tagged value and its 32-bit 0 in every whole number, all
// bare; the window parts cleared.
TEST(ExpectedFile, ResetAnalysis) {
    Decval decval = confirmedStores();
    resetFundamental(decval.Fund);
    resetTechnical(decval.Tech);
    resetTrend(decval.Trend);
    decval.SpareValue = TaggedValue::int16(0);
    AnalysisDocument d = confirmedPair(QStringLiteral("0"));
    captureStores(d, decval);
    resetRiskCodes(d.marks);
    resetSpareValues(d.spares);
    for (FundSide side : kFundSideOrder)
        for (FundKind kind : kFundKindOrder) {
            MarkRow& flags = d.marks.flags(side, kind);
            for (int k = 0; k < flags.size(); ++k) flags.store(k, 0);
        }
    d.economic.caption = QStringLiteral("   Analysis");
    for (auto& entry : d.summary.country1) entry = TaggedValue::text(QString());
    for (auto& entry : d.summary.country2) entry = TaggedValue::text(QString());

    std::vector<std::string> expected = {
        R"("0","###,###,###.####",10000,"JPY","USD")",
        R"("Japan","United States",5,12)",
    };
    countryLines(expected, "100", "0", row(15, "0"));
    countryLines(expected, "100", "0", row(15, "0"));
    expected.push_back(row(4, "0"));  // 95
    expected.push_back(row(11, "0"));
    for (int k = 0; k < 10; ++k) expected.push_back(row(11, "0"));  // 97-106
    expected.push_back(row(9, "0"));                                // 107
    for (int k = 0; k < 10; ++k) expected.push_back(row(9, "0"));
    expected.push_back(row(5, "0"));  // 118
    for (int k = 0; k < 10; ++k) expected.push_back(row(5, "0"));
    expected.push_back("0,0");  // 129
    for (int k = 0; k < 10; ++k) expected.push_back(row(4, "0"));
    for (int k = 0; k < 10; ++k) expected.push_back(row(7, "0"));  // 140-149
    for (int k = 0; k < 10; ++k) expected.push_back(row(3, "0"));
    for (int k = 0; k < 10; ++k) expected.push_back(row(7, "0"));
    expected.push_back(row(10, R"("")"));  // 170
    expected.push_back(row(10, R"("")"));
    expected.push_back(R"("   Analysis")");
    for (int k = 0; k < 3; ++k) expected.push_back(R"("")");
    expected.push_back(R"("","","")");  // 176
    for (int k = 0; k < 4; ++k) expected.push_back(row(10, R"("")"));
    expected.push_back("-1,-1");  // 181: no period selected after the reset
    expected.push_back(",");
    expected.push_back(R"("1.2340","1.2350","1.2345")");

    const QByteArray file = writeDocument(d);
    expectLines(file, expected);
    const DocumentRead read = readDocument(file);
    ASSERT_TRUE(read.ok()) << describe(read.failure).toStdString();
    EXPECT_EQ(writeDocument(*read.document), file);
    // Every store comes back in the reset's kinds.
    Decval opened = confirmedStores();
    applyStores(*read.document, opened);
    EXPECT_EQ(opened.Fund, decval.Fund);
    EXPECT_EQ(opened.Tech, decval.Tech);
    EXPECT_EQ(opened.Trend, decval.Trend);
    EXPECT_EQ(opened.SpareValue, TaggedValue::int16(0));
    EXPECT_EQ(read.document->marks, d.marks);
    EXPECT_EQ(read.document->spares, d.spares);
}

}  // namespace

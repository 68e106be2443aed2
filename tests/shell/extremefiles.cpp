/*
 * Builds analysis files full of edge values, each from one seed. One random engine makes all the
 * choices: Filler first gives values to the places the document layout visits, then the pair of
 * countries, the selection lists and the percentages and weights are partly overwritten with
 * combinations that plain chance would rarely give. The document is written to bytes and read
 * back, and the read copy is what callers get. Since these steps share the engine, adding,
 * removing or moving a draw changes what later draws give for a seed.
 */
#include "extremefiles.h"

#include "documents/documentlayout.h"
#include "documents/documentreader.h"
#include "documents/documentwriter.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

namespace vs::test {
namespace {

using Limits = std::numeric_limits<double>;
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();

const std::vector<double>& doubles() {
    // 9007199254740993 is 2 to the 53rd plus 1, which a double cannot hold, so it is stored as
    // 9007199254740992. 2147483647.5 and -2147483648.5 lie half a unit outside the 32-bit whole
    // numbers.
    static const std::vector<double> d = {
        Limits::max(),
        -Limits::max(),
        Limits::denorm_min(),
        -Limits::denorm_min(),
        Limits::min(),
        -Limits::min(),
        0.0,
        -0.0,
        1e300,
        -1e300,
        1e-300,
        9007199254740993.0,
        2147483647.5,
        -2147483648.5,
        0.5,
        122.45,
    };
    return d;
}

const std::vector<std::int16_t>& int16s() {
    static const std::vector<std::int16_t> v = {-32768, -32767, -1, 0, 1, 2, 32767};
    return v;
}

const std::vector<std::int32_t>& int32s() {
    static const std::vector<std::int32_t> v = {kInt32Min, kInt32Min + 1, -1,       0,
                                                1,         10000,         kInt32Max};
    return v;
}

// Texts a box or a text place can hold: numbers at and past the edges of a
// double, numbers of which the leading-number rule reads only the start,
// error values, markup, and items as long as the file allows.
const std::vector<QString>& texts() {
    static const std::vector<QString> t = [] {
        // The long items are built to come out at exactly n characters: the sign and n - 1 nines,
        // 1e and n - 2 nines, 0. with n - 3 zeros and a final 1.
        const int n = doc::kMaxItemChars;
        std::vector<QString> v = {"1.7976931348623157e308",
                                  "-1.7976931348623157e308",
                                  "4.9406564584124654e-324",
                                  "-2.2250738585072014e-308",
                                  "1e400",
                                  "-1e-400",
                                  "1" + QString(308, u'0'),
                                  "0." + QString(323, u'0') + "49",
                                  "32767",
                                  "-32768",
                                  "2147483647",
                                  "-2147483649",
                                  "1,234,567.89",
                                  "9,999,999,999,999,999,999",
                                  "0",
                                  "-0",
                                  "",
                                  " 12 ",
                                  "1.25x",
                                  "50%",
                                  "6O",
                                  "1,2345",
                                  "#VALUE!",
                                  "#DIV/0!",
                                  "<b>Bold</b>land",
                                  "Zürich € 東京",
                                  "+%^~{ENTER}()",
                                  "@SUM(A1:A2)",
                                  "=1/0",
                                  QString(n, u'9'),
                                  "-" + QString(n - 1, u'9'),
                                  "1e" + QString(n - 2, u'9'),
                                  "0." + QString(n - 3, u'0') + "1",
                                  QString(n, u'x'),
                                  QString(n, u'#'),
                                  QString(n, u',')};
        return v;
    }();
    return t;
}

const std::vector<QString>& patterns() {
    static const std::vector<QString> p = {"###,###,###.####",
                                           "###,###,###.##",
                                           "###,###,###",
                                           "0",
                                           "##.##",
                                           "",
                                           QString(doc::kMaxItemChars, u'#'),
                                           "###,###,###." + QString(200, u'#'),
                                           "0.0000",
                                           "abc"};
    return p;
}

// All draws go through one engine, so their order is part of what a seed stands for. The standard
// leaves the distributions' algorithms to the library, so another library may build another file
// from the same seed.
class Picker {
public:
    explicit Picker(std::uint32_t seed) : m_rng(seed) {}

    template <class T>
    const T& of(const std::vector<T>& v) {
        // Both bounds are inclusive, hence the - 1; v must not be empty, or size() - 1 wraps
        // round.
        return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(m_rng)];
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_rng); }
    // Gives 0 to n with both ends included, so upTo(4) has five outcomes; n must not be negative.
    int upTo(int n) { return std::uniform_int_distribution<int>(0, n)(m_rng); }

    // Picks the kind first and the value second, so the five kinds come up equally often however
    // long their lists are.
    TaggedValue value() {
        switch (upTo(4)) {
            case 0:
                return TaggedValue();
            case 1:
                return TaggedValue::int16(of(int16s()));
            case 2:
                return TaggedValue::int32(of(int32s()));
            case 3:
                return TaggedValue::real(of(doubles()));
            default:
                return TaggedValue::text(of(texts()));
        }
    }

private:
    std::mt19937 m_rng;
};

// Fills every place of the layout, each from the extremes of its kind.
class Filler {
public:
    explicit Filler(Picker& pick) : m_pick(pick) {}

    void text(QString& s) {
        ++m_item;
        s = m_line == 1 && m_item == 2 ? m_pick.of(patterns()) : m_pick.of(texts());
    }
    void box(QString& s) { text(s); }
    void int16(std::int16_t& i) {
        ++m_item;
        i = m_pick.of(int16s());
    }
    void int32(std::int32_t& i) {
        ++m_item;
        i = m_pick.of(int32s());
    }
    void value(TaggedValue& v) {
        ++m_item;
        v = m_pick.value();
    }
    void wholeValue(TaggedValue& v) {
        ++m_item;
        v = TaggedValue::int32(m_pick.of(int32s()));
    }
    void priceValue(TaggedValue& v) {
        ++m_item;
        v = m_pick.chance(0.5) ? TaggedValue::int32(m_pick.of(int32s()))
                               : TaggedValue::real(m_pick.of(doubles()));
    }
    void price(double& d) {
        ++m_item;
        d = m_pick.of(doubles());
    }
    // Nothing is drawn for such a place, but it still takes up a position in the line.
    void dropped() { ++m_item; }
    void endLine() {
        ++m_line;
        m_item = 0;
    }

private:
    Picker& m_pick;
    int m_line = 1;
    int m_item = 0;
};

// Kinds 0 to 6 name two different listed countries, 7 names none, 8 only the first, and 9 leaves
// what the filler wrote. Must run after the walk, which would otherwise overwrite the pair.
void choosePair(doc::MainWindowValues& main, Picker& pick) {
    const QStringList lists = extremeCountryLists();
    const int listed = int(lists.size()) - 1;
    const int kind = pick.upTo(9);
    if (kind == 9)
        return;  // the filler's texts and indexes: mostly no country known
    main.FileCountryIndex = pick.of(int16s());
    main.FileRivalIndex = pick.of(int16s());
    const int a = 1 + pick.upTo(listed - 1);
    // Never gives a: with four listed countries the draw adds 0 to 2, and it would take 3 to lead
    // back to a. For a = 4 the results are 1, 2 and 3. At least two countries must be listed.
    const int b = 1 + (a + pick.upTo(listed - 2)) % listed;
    main.country1 = kind == 7 ? QString() : lists[a];
    main.country2 = kind >= 7 ? QString() : lists[b];
    // A list that showed nothing wrote the empty entry or none.
    if (kind == 7)
        main.FileCountryIndex = std::int16_t(pick.upTo(1) - 1);
    if (kind >= 7)
        main.FileRivalIndex = std::int16_t(pick.upTo(1) - 1);
}

// Every list full, as selected as a flag can say it, and every risk of both
// countries declared Good or Bad.
void fillLists(doc::AnalysisDocument& d, Picker& pick) {
    // Different ways to say a flag is set: numbers other than 0, down to the smallest subnormal,
    // and a number held as text.
    const std::vector<TaggedValue> selected = {TaggedValue::int16(1),
                                               TaggedValue::int16(32767),
                                               TaggedValue::int16(-32768),
                                               TaggedValue::real(1e300),
                                               TaggedValue::real(-Limits::denorm_min()),
                                               TaggedValue::text("1")};
    const std::vector<std::int16_t> selectedLast = {1, 32767, -32768};
    // Both are drawn once for the whole file, so either all the lists are filled here or none is,
    // and likewise the risks; where a draw fails, the filler's values stay.
    const bool full = pick.chance(0.75);
    const bool declared = pick.chance(0.8);
    for (FundSide side : kFundSideOrder) {
        for (FundKind kind : kFundKindOrder) {
            doc::MarkRow& flags = d.marks.flags(side, kind);
            if (full) {
                // The last flag of a row is a plain 16-bit number and not a tagged value, so the
                // loop stops short of it and it is set from a list of its own.
                for (int k = 0; k < flags.size() - 1; ++k) flags.tagged(k) = pick.of(selected);
                flags.last() = pick.of(selectedLast);
            }
        }
        doc::MarkRow& codes = d.marks.codes(side);
        if (declared) {
            for (int k = 0; k < codes.size() - 1; ++k)
                codes.tagged(k) = TaggedValue::int16(std::int16_t(1 + pick.upTo(1)));
            codes.last() = std::int16_t(1 + pick.upTo(1));
        }
    }
}

// Percentages and weights at their limits: most files keep every entry's
// points within 32 bits, at their very edge, some of them with one entry
// just past it; the others take any value a file can hold.
void fillRecords(doc::AnalysisDocument& d, Picker& pick) {
    const std::vector<TaggedValue> weights = {TaggedValue::int16(-32768),
                                              TaggedValue::int16(32767),
                                              TaggedValue::int16(0),
                                              TaggedValue::int16(200),
                                              TaggedValue(),
                                              TaggedValue::text("32767"),
                                              TaggedValue::real(0.5)};
    // 65536 times -32768 is the smallest 32-bit number, -65535 times -32768
    // within 32768 of the largest.
    const std::vector<TaggedValue> percentages = {TaggedValue::int32(65536),
                                                  TaggedValue::int32(-65535),
                                                  TaggedValue::int16(0),
                                                  TaggedValue::int16(100),
                                                  TaggedValue(),
                                                  TaggedValue::text("65536"),
                                                  TaggedValue::text("abc"),
                                                  TaggedValue::real(Limits::denorm_min()),
                                                  TaggedValue::real(Limits::min()),
                                                  TaggedValue::text("100 %")};
    // Decided once per file, so a file kept within the limits has no entry from pick.value(),
    // which could take its points past 32 bits.
    const bool within = pick.chance(0.7);
    for (FundSide side : kFundSideOrder)
        for (FundKind kind : kFundKindOrder)
            for (FundItem& item : d.fund.bank(side, kind)) {
                item.PctText = within ? pick.of(percentages) : pick.value();
                item.Weight = within ? pick.of(weights) : pick.value();
            }
    // About one file in five: 0.7 times 0.3. 65536.5 times -32768 is -2147500032, which is 16384
    // below the smallest 32-bit number.
    if (within && pick.chance(0.3)) {
        const FundSide side = pick.chance(0.5) ? FundSide::First : FundSide::Rival;
        const FundKind kind = kFundKindOrder[std::size_t(pick.upTo(2))];
        auto bank = d.fund.bank(side, kind);
        FundItem& past = bank[pick.upTo(bank.size() - 1)];
        past.PctText = TaggedValue::real(65536.5);
        past.Weight = TaggedValue::int16(-32768);
    }
}

// Aborts the whole run instead of failing one test, since extremeFile has no document to return;
// the seed in the message is what is needed to build the same file again.
[[noreturn]] void broken(const char* what, std::uint32_t seed) {
    std::fprintf(stderr, "extreme file %u: %s\n", unsigned(seed), what);
    std::abort();
}

}  // namespace

QStringList extremeCountryLists() {
    return {QString(), "Germany", "Japan", "USA", "Atlantis"};
}

ExtremeFile extremeFile(std::uint32_t seed) {
    Picker pick(seed);
    doc::AnalysisDocument d;
    Filler filler(pick);
    // The walk comes first because it writes to the places that the three calls after it refine.
    doc::walkDocument(d, filler);
    choosePair(d.main, pick);
    fillLists(d, pick);
    fillRecords(d, pick);

    ExtremeFile f;
    try {
        f.bytes = doc::writeDocument(d);
    } catch (const doc::DocumentWriteError& e) {
        broken(e.what(), seed);
    }
    // The file as the reader gives it back (quotes and line breaks in texts
    // are the writer's to change).
    doc::DocumentRead read = doc::readDocument(f.bytes);
    if (!read.ok())
        broken(doc::describe(read.failure).toUtf8().constData(), seed);
    f.document = std::move(*read.document);
    // The answers to the prompts are drawn last, so changing these draws leaves the file of a seed
    // as it was.
    f.digits = QString::number(pick.upTo(4));
    f.confirm = pick.chance(0.75);
    return f;
}

}  // namespace vs::test

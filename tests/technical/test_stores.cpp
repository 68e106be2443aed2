// The technical stores: their start and reset values, kind by kind, and
// their part in DECVAL's comparison.
#include "platform/errors.h"
#include "state/decval.h"
#include "state/technical.h"

#include <gtest/gtest.h>

using namespace vs;

namespace {

using Kind = TaggedValue::Kind;

// Gathers the eight input fields so that a test can check them in one loop. The list holds
// pointers into the record passed in, so that record must outlive it. Targets and distances are
// left out because their start or reset kinds can differ.
std::vector<const TaggedValue*> inputsOf(const TechPeriod& r) {
    return {&r.CurPrize,   &r.CurRsi,       &r.LastPrize,  &r.LastRsi,
            &r.LastTopRsi, &r.LastTopPrize, &r.LastBtmRsi, &r.LastBtmPrize};
}
// TechLastInput is a separate type with the same eight field names, so it needs an overload of its
// own.
std::vector<const TaggedValue*> inputsOf(const TechLastInput& r) {
    return {&r.CurPrize,   &r.CurRsi,       &r.LastPrize,  &r.LastRsi,
            &r.LastTopRsi, &r.LastTopPrize, &r.LastBtmRsi, &r.LastBtmPrize};
}

// A new store holds two kinds of start value: most fields are empty, while the down distance, the
// down targets, LinestValue and the target of the last input are a Long 0. The kind matters
// because the comparison tells an Integer 0, a Long 0 and an empty value apart.
TEST(TechStores, StartEmptyWithThePriceFiguresAtZero) {
    const Technical s;
    for (int k = 0; k < kPeriodCount; ++k) {
        for (const TaggedValue* v : inputsOf(s.period(k))) EXPECT_TRUE(v->isEmpty());
        EXPECT_TRUE(s.period(k).Target.isEmpty());
        EXPECT_TRUE(s.period(k).UpDistance.isEmpty());
        EXPECT_EQ(s.period(k).DownDistance, TaggedValue::int32(0));
        EXPECT_EQ(s.lastInput(k).Target, TaggedValue::int32(0));
        EXPECT_TRUE(s.estimate(k).Forecast.isEmpty());
        EXPECT_EQ(s.estimate(k).LinestValue, TaggedValue::int32(0));
        EXPECT_TRUE(s.target(k).UpTarget.isEmpty());
        EXPECT_EQ(s.target(k).DownTarget, TaggedValue::int32(0));
    }
    EXPECT_TRUE(s.WorkUpDistance.isEmpty());
    EXPECT_TRUE(s.WorkDownDistance.isEmpty());
    EXPECT_TRUE(s.WorkDownHigh.isEmpty());
    EXPECT_EQ(s.WorkDownTarget, TaggedValue::int32(0));
}

// Resetting is not the same as making a new store: fields that start empty become an Integer 0,
// while those that start as a Long 0 return to it. Code that tests isEmpty therefore sees a
// difference between a new store and a reset one.
TEST(TechStores, ResetGivesTheIntegerAndLongZeros) {
    Technical s;
    // A text, a double and a spare record are changed first, so the checks below show that old
    // contents are replaced, whatever their kind.
    s.period(3).CurRsi = TaggedValue::text("60");
    s.period(3).DownDistance = TaggedValue::real(0.5);
    s.SpareEstimate.Linest = TaggedValue::text("x");
    resetTechnical(s);
    const TaggedValue integer0 = TaggedValue::int16(0);
    const TaggedValue long0 = TaggedValue::int32(0);
    for (int k = 0; k < kPeriodCount; ++k) {
        const TechPeriod& p = s.period(k);
        for (const TaggedValue* v : inputsOf(p)) EXPECT_EQ(*v, integer0);
        EXPECT_EQ(p.Target, integer0);
        EXPECT_EQ(p.UpDistance, integer0);
        EXPECT_EQ(p.DownDistance, long0);
        for (const TaggedValue* v : inputsOf(s.lastInput(k))) EXPECT_EQ(*v, integer0);
        EXPECT_EQ(s.lastInput(k).Target, long0);
        const TechEstimate& e = s.estimate(k);
        for (const TaggedValue* v : {&e.Forecast, &e.Trend, &e.Linest, &e.Average})
            EXPECT_EQ(*v, integer0);
        EXPECT_EQ(e.LinestValue, long0);
        const TechTarget& t = s.target(k);
        for (const TaggedValue* v : {&t.UpTarget, &t.UpLow, &t.DownHigh}) EXPECT_EQ(*v, integer0);
        EXPECT_EQ(t.DownTarget, long0);
    }
    // The spare records cannot be reached through a period index, so the loop above misses them
    // and they need their own checks.
    for (const TaggedValue* v : inputsOf(s.SpareLastInput)) EXPECT_EQ(*v, integer0);
    EXPECT_EQ(s.SpareLastInput.Target, long0);
    EXPECT_EQ(s.SpareEstimate.Linest, integer0);
    EXPECT_EQ(s.SpareEstimate.LinestValue, long0);
    EXPECT_EQ(s.WorkUpDistance, integer0);
    EXPECT_EQ(s.WorkDownDistance, integer0);
    EXPECT_EQ(s.WorkDownHigh, integer0);
    EXPECT_EQ(s.WorkDownTarget, long0);
    // A reset store reads 0 and shows "0"; its file items are bare.
    EXPECT_EQ(s.period(0).Target.toText(), "0");
    EXPECT_EQ(s.period(0).Target.fileItem(), "0");
    EXPECT_EQ(s.target(0).DownTarget.fileItem(), "0");
}

// A copy must not turn a text into a number on the way: "1.2500" would lose its last zeros and a
// later display would change.
TEST(TechStores, CopiesKeepTheKind) {
    Technical s;
    s.period(2).LastTopPrize = TaggedValue::text("1.2500");
    s.period(2).DownDistance = TaggedValue::real(0.00823);
    const Technical copy = s;
    EXPECT_EQ(copy.period(2).LastTopPrize.kind(), Kind::Text);
    EXPECT_EQ(copy.period(2).LastTopPrize.toText(), "1.2500");
    EXPECT_EQ(copy.period(2).DownDistance.kind(), Kind::Double);
    EXPECT_EQ(copy, s);
    // The original is copied again and one field is altered, to show that copies do not share
    // their values and that a single field makes two stores unequal.
    Technical other = s;
    other.period(2).DownDistance = TaggedValue::int32(0);
    EXPECT_NE(other, s);
}

TEST(TechStores, EveryFieldCountsInDecvalsComparison) {
    // The test guard sees a test that leaves any technical field changed.
    std::vector<std::function<void(Technical&)>> writes{
        [](Technical& s) { s.period(9).LastBtmPrize = TaggedValue::text("1"); },
        [](Technical& s) { s.period(0).DownDistance = TaggedValue::real(0); },
        [](Technical& s) { s.lastInput(4).LastPrize = TaggedValue::text("1"); },
        [](Technical& s) { s.lastInput(4).Target = TaggedValue::real(0); },
        [](Technical& s) { s.estimate(5).Average = TaggedValue::text("1"); },
        [](Technical& s) { s.estimate(5).LinestValue = TaggedValue::real(1); },
        [](Technical& s) { s.target(6).UpLow = TaggedValue::real(1); },
        [](Technical& s) { s.target(6).DownTarget = TaggedValue::real(1); },
        [](Technical& s) { s.SpareLastInput.CurRsi = TaggedValue::text("1"); },
        [](Technical& s) { s.SpareEstimate.Trend = TaggedValue::text("1"); },
        [](Technical& s) { s.WorkUpDistance = TaggedValue::real(1); },
        [](Technical& s) { s.WorkDownDistance = TaggedValue::real(1); },
        [](Technical& s) { s.WorkDownHigh = TaggedValue::real(1); },
        [](Technical& s) { s.WorkDownTarget = TaggedValue::real(0); },
    };
    for (std::size_t i = 0; i < writes.size(); ++i) {
        // The state is made anew in each round; otherwise the first change would keep the states
        // unequal and hide a later field that the comparison ignores.
        Decval d;
        writes[i](d.Tech);
        EXPECT_NE(d, Decval{}) << i;
    }
}

// Valid indexes run from 0 to 9. The test takes the first one past the end and the first one below
// zero, then shows that 9 itself is accepted.
TEST(TechStores, APeriodOutsideTheTenIsABug) {
    Technical s;
    EXPECT_THROW(s.period(10), PreconditionError);
    EXPECT_THROW(s.target(-1), PreconditionError);
    EXPECT_NO_THROW(s.estimate(9));
}

}  // namespace

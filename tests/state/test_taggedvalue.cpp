/*
 * Tests that a tagged value keeps the kind it was made with and writes itself as a file item, text
 * in quotes and numbers bare, and that assigning a fresh Decval empties the global DECVAL.
 */
#include "state/decval.h"
#include "state/taggedvalue.h"

#include <gtest/gtest.h>

using namespace vs;

namespace {

TEST(TaggedValue, KeepsItsKindAndWritesFileItems) {
    const TaggedValue e;
    const TaggedValue t = TaggedValue::text("1.25");
    const TaggedValue i = TaggedValue::int16(100);
    const TaggedValue d = TaggedValue::real(1.2357);
    EXPECT_TRUE(e.isEmpty());
    EXPECT_EQ(e.fileItem(), "");
    EXPECT_EQ(t.kind(), TaggedValue::Kind::Text);
    EXPECT_EQ(t.fileItem(), "\"1.25\"");
    EXPECT_DOUBLE_EQ(t.toNumber(), 1.25);
    EXPECT_EQ(i.fileItem(), "100");
    EXPECT_EQ(d.fileItem(), "1.2357");
    TaggedValue copy = i;
    EXPECT_EQ(copy.kind(), TaggedValue::Kind::Int16);
    // The kind counts in a comparison: both hold 100 and still differ.
    EXPECT_NE(TaggedValue::int16(100), TaggedValue::int32(100));
}

TEST(Decval, ResetsToEmpty) {
    DECVAL.ExcelPath = TaggedValue::text("/usr/bin/valsorin-sheet");
    DECVAL.Curfactor = 100;
    DECVAL = Decval{};
    EXPECT_TRUE(DECVAL.ExcelPath.isEmpty());
    EXPECT_EQ(DECVAL.Curfactor, 0);
}

}  // namespace

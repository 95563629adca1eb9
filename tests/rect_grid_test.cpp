// The grid that tells which rectangles meet another, checked against the
// plain answer of looking at every rectangle.
#include <gtest/gtest.h>

#include <vector>

#include "engine/rect_grid.h"
#include "kit/engine_fixture.h"

namespace {

// Checks RectGrid against a linear search that tests each rectangle with IntersectRect. Both the
// search and the grid wrapper return a vector of indices into the same input, and the search's are
// ascending, so a plain vector comparison checks membership, order and duplicates at once. Each
// test reserves capacity first, then builds from the rectangles, then queries.
std::vector<int> EveryMeeting(const std::vector<RECT>& rects, const RECT& rc)
{
    std::vector<int> found;
    for (size_t i = 0; i < rects.size(); ++i) {
        RECT common;
        if (IntersectRect(&common, &rects[i], &rc))
            found.push_back(static_cast<int>(i));
    }
    return found;
}

std::vector<int> Found(RectGrid& grid, const RECT& rc)
{
    // One element more than the count, so data() points at real storage even for a grid that holds
    // nothing. Find returns how many indices it wrote, and the resize drops the unused tail.
    std::vector<int> found(static_cast<size_t>(grid.Count()) + 1);
    const int n = grid.Find(rc, found.data());
    found.resize(static_cast<size_t>(n));
    return found;
}

TEST(RectGrid, FindsWhatSharesAreaAndNothingElse)
{
    const std::vector<RECT> rects = {
        MakeRect(0, 0, 10, 10), MakeRect(10, 0, 20, 10),     // touching edges share no area
        MakeRect(5, 5, 6, 6), MakeRect(0, 0, 0, 50),          // no width: never found
        MakeRect(30, 30, 20, 20),                             // inverted: never found
        MakeRect(-1000, -1000, 1000, 1000),                   // over everything
        MakeRect(400, 400, 410, 410),
    };
    RectGrid grid;
    ASSERT_TRUE(grid.Reserve(static_cast<int>(rects.size())));
    grid.Build(rects.data(), static_cast<int>(rects.size()));
    // Expected indices are worked out by hand. The query (9, 0, 11, 1) shares x 9 to 10 with index
    // 0 and 10 to 11 with index 1, while index 2 starts lower, at y 5. Index 5 covers them all.
    struct Case { RECT query; std::vector<int> found; } const cases[] = {
        { MakeRect(0, 0, 10, 10), { 0, 2, 5 } },
        { MakeRect(9, 0, 11, 1), { 0, 1, 5 } },
        { MakeRect(10, 10, 400, 400), { 5 } },
        { MakeRect(405, 405, 406, 406), { 5, 6 } },
        { MakeRect(2000, 2000, 2001, 2001), {} },
        { MakeRect(0, 0, 0, 100), {} },                       // a query without area
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.found, Found(grid, c.query)) << DescribeRect(c.query);
        EXPECT_EQ(EveryMeeting(rects, c.query), Found(grid, c.query)) << DescribeRect(c.query);
    }
}

// A dialog's worth of rectangles of every size, queried at many places:
// the grid answers as the plain search does, each index once, in order.
TEST(RectGrid, AgreesWithLookingAtEveryRectangle)
{
    std::vector<RECT> rects;
    // A fixed seed repeats the same sequence on each run, so a failure can be reproduced. The
    // unsigned arithmetic wraps by definition, and the shift skips the low bits, which vary least.
    unsigned seed = 12345;
    const auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
    };
    for (int i = 0; i < 1000; ++i) {
        const int x = next(2000) - 100, y = next(1500) - 100;
        // Every fiftieth rectangle may reach 799 units a side, the others 59. A side may also come
        // out as 0, which mixes in rectangles without area.
        const int big = i % 50 == 0 ? 800 : 60;
        rects.push_back(MakeRect(x, y, x + next(big), y + next(big)));
    }
    // The full int range: its width does not fit in an int, so this catches overflow in size
    // arithmetic.
    rects.push_back(MakeRect(-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647));
    RectGrid grid;
    ASSERT_TRUE(grid.Reserve(static_cast<int>(rects.size())));
    grid.Build(rects.data(), static_cast<int>(rects.size()));
    for (int q = 0; q < 300; ++q) {
        const int x = next(2200) - 200, y = next(1700) - 200;
        // The added 1 keeps each query at least one unit wide and high.
        const RECT query = MakeRect(x, y, x + next(300) + 1, y + next(300) + 1);
        ASSERT_EQ(EveryMeeting(rects, query), Found(grid, query)) << DescribeRect(query);
    }
}

TEST(RectGrid, BuildsAgainFromNewPlacesAndStaysWithinItsCapacity)
{
    std::vector<RECT> rects = { MakeRect(0, 0, 10, 10), MakeRect(100, 100, 110, 110) };
    RectGrid grid;
    ASSERT_TRUE(grid.Reserve(2));
    grid.Build(rects.data(), 2);
    EXPECT_EQ(std::vector<int>{ 1 }, Found(grid, MakeRect(105, 105, 106, 106)));
    rects[1] = MakeRect(500, 0, 510, 10);
    grid.Build(rects.data(), 2);
    EXPECT_EQ(std::vector<int>{}, Found(grid, MakeRect(105, 105, 106, 106)));
    EXPECT_EQ(std::vector<int>{ 1 }, Found(grid, MakeRect(505, 5, 506, 6)));

    rects.push_back(MakeRect(0, 0, 1000, 1000));
    grid.Build(rects.data(), 3);        // one more than reserved: cut to two
    EXPECT_EQ(2, grid.Count());
    // Index 2 would meet this query too, so its absence shows that the third rectangle was
    // dropped.
    EXPECT_EQ(std::vector<int>{ 0 }, Found(grid, MakeRect(0, 0, 100, 1)));
}

}  // namespace

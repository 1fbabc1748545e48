// The solver's clock: it counts only while it runs, goes on from where it stopped or from
// the time a puzzle kept, and says each new second.
#include <gtest/gtest.h>

#include <QTest>

#include "grid/SolvingClock.h"

namespace plenk {
namespace {

TEST(SolvingClockTest, CountsOnlyWhileItRuns) {
    std::int64_t now = 10'000;
    SolvingClock clock([] {}, [&] { return now; });
    clock.Reset(95);  // a puzzle whose file kept a minute and 35 seconds
    now += 5'000;
    EXPECT_EQ(clock.Seconds(), 95u) << "stopped until told to run";
    clock.Run(true);
    now += 2'500;
    EXPECT_EQ(clock.Seconds(), 97u);
    clock.Run(false);
    now += 60'000;  // another program had the focus
    EXPECT_EQ(clock.Seconds(), 97u);
    clock.Run(true);
    clock.Run(true);  // told twice: nothing counted twice
    now += 600;
    EXPECT_EQ(clock.Seconds(), 98u) << "the half second before the pause counts too";
    EXPECT_TRUE(clock.Running());
    clock.Reset(0);
    EXPECT_FALSE(clock.Running());
    EXPECT_EQ(clock.Seconds(), 0u);
}

TEST(SolvingClockTest, SaysEachNewSecondWhileItRuns) {
    int ticks = 0;
    std::uint32_t said = 0;
    SolvingClock clock([&] {
        ++ticks;
        said = clock.Seconds();
    });
    clock.Run(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 1; }, 5000));
    EXPECT_EQ(said, 1u) << "told as the first second turned over";
    clock.Run(false);
    const int stopped = ticks;
    QTest::qWait(1200);
    EXPECT_EQ(ticks, stopped) << "a stopped clock says nothing";
}

TEST(SolvingClockTest, ShowsMinutesAndSecondsAndHoursOnlyWhenThereAreAny) {
    const struct {
        std::uint32_t seconds;
        const char* text;
    } cases[] = {{0, "0:00"}, {9, "0:09"}, {65, "1:05"}, {754, "12:34"}, {3599, "59:59"}, {3723, "1:02:03"},
                 {36000, "10:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(ClockText(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace plenk

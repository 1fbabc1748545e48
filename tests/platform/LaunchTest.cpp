/*
 * Checks that a command line is split into words by spaces and quotes, without a shell, and that a
 * started program can be followed until it ends.
 */
#include <gtest/gtest.h>

#include <QThread>

#include "platform/Launch.h"

namespace plenk {
namespace {

TEST(Launch, CommandLinesSplitAsTheLoaderSplitsThem) {
    const struct { const char* line; std::vector<std::string> words; } cases[] = {
        {"dict", {"dict"}},
        {"  dict   -a  b ", {"dict", "-a", "b"}},
        {"\"/opt/my dict/run\" \"two words\" x", {"/opt/my dict/run", "two words", "x"}},
        {"echo \\\"quoted\\\"", {"echo", "\"quoted\""}},
        {"a;rm -rf x", {"a;rm", "-rf", "x"}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.words) << c.line;
}

TEST(Launch, AStartedProgramIsTrackedUntilItEnds) {
    ProgramLaunch launch;
    // A failed start leaves the object unstarted and usable, so the same one can start sleep next.
    EXPECT_FALSE(launch.Start("/nonexistent/program"));
    EXPECT_FALSE(launch.HasStarted());
    ASSERT_TRUE(launch.Start("sleep 0.3"));
    EXPECT_TRUE(launch.Running());
    // Polls for at least 2 seconds (100 times 20 ms) before giving up, ample for a 0.3 second
    // sleep.
    for (int i = 0; i < 100 && launch.Running(); ++i) QThread::msleep(20);
    EXPECT_FALSE(launch.Running());
}

TEST(Launch, NoShellInterpretsTheLine) {
    ProgramLaunch launch;
    EXPECT_FALSE(launch.Start("sh;true")) << "no program of that name: the ';' is not a separator";
}

}  // namespace
}  // namespace plenk

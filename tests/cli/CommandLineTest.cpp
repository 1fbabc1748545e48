// The command-line parser as the programs use it: options with values in both spellings,
// operands, "--", and the exact words of each usage error.
#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <stdexcept>

#include "cli/CommandLine.h"

namespace plenk {
namespace {

// A program in the manner of plenkfill: two options with values and two operands.
struct Program {
    std::string Words;
    double Seconds = 10;
    CommandLine Line{"prog", "Does what prog does."};

    Program() {
        Line.Option("words", "FILE", "add the words of FILE\none a line",
                    [this](const std::string& v) -> ValueProblem {
                        Words = v;
                        return std::nullopt;
                    })
            .Option("seconds", "N", "stop after N seconds", [this](const std::string& v) { return ReadNumber(v, Seconds); })
            .Operands({"IN", "OUT"});
    }

    struct ProgramRun {
        std::optional<int> Exit;
        std::vector<std::string> Operands;
        std::string Out, Err;
    };
    ProgramRun Parse(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "prog");
        std::vector<char*> argv;
        for (std::string& a : arguments) argv.push_back(a.data());
        std::ostringstream out, err;
        const CommandLine::Parsed parsed = Line.Parse(static_cast<int>(argv.size()), argv.data(), out, err);
        return {parsed.Exit, parsed.Operands, out.str(), err.str()};
    }
};

const std::string Usage = "usage: prog [--words FILE] [--seconds N] IN OUT\n";

TEST(CommandLine, TakesOptionsInEitherSpellingAndOperandsInOrder) {
    const struct {
        std::vector<std::string> arguments;
        std::vector<std::string> operands;
        double seconds;
        std::string words;
    } cases[] = {
        {{"a", "b"}, {"a", "b"}, 10, ""},
        {{"--seconds", "2.5", "a", "--words", "w.txt", "b"}, {"a", "b"}, 2.5, "w.txt"},
        {{"--seconds=1e3", "--words=", "a", "b"}, {"a", "b"}, 1000, ""},
        {{"--words", "--seconds", "a", "b"}, {"a", "b"}, 10, "--seconds"},  // a value may start with dashes
        {{"--", "--seconds", "-"}, {"--seconds", "-"}, 10, ""},             // "--" ends the options
        {{"-", "b"}, {"-", "b"}, 10, ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::PrintToString(k.arguments));
        Program program;
        const Program::ProgramRun run = program.Parse(k.arguments);
        EXPECT_EQ(run.Exit, std::nullopt) << run.Err;
        EXPECT_EQ(run.Operands, k.operands);
        EXPECT_EQ(program.Seconds, k.seconds);
        EXPECT_EQ(program.Words, k.words);
        EXPECT_EQ(run.Out + run.Err, "");
    }
}

TEST(CommandLine, NamesWhatIsWrongOnStandardErrorAndExitsTwo) {
    const struct {
        std::vector<std::string> arguments;
        std::string problem;
    } cases[] = {
        {{"--seconds", "abc", "a", "b"}, "--seconds: 'abc' is not a number"},
        {{"--seconds=", "a", "b"}, "--seconds: '' is not a number"},
        {{"a", "b", "--seconds"}, "--seconds needs a value N"},
        {{"--bogus", "a", "b"}, "unknown option '--bogus'"},
        {{"-x", "a", "b"}, "unknown option '-x'"},
        {{"--bogus=1", "a", "b"}, "unknown option '--bogus'"},
        {{"--help=yes"}, "--help takes no value"},
        {{}, "IN and OUT are missing"},
        {{"a"}, "OUT is missing"},
        {{"a", "b", "c"}, "'c' is one argument too many"},
        {{"a", "b", "c", "d"}, "too many arguments, from 'c' on"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::PrintToString(k.arguments));
        const Program::ProgramRun run = Program().Parse(k.arguments);
        EXPECT_EQ(run.Exit, ExitUsage);
        EXPECT_EQ(run.Err, "prog: " + k.problem + "\n" + Usage);
        EXPECT_EQ(run.Out, "");
    }
}

TEST(CommandLine, AnswersHelpAndVersionOnStandardOutput) {
    Program program;
    const Program::ProgramRun help = program.Parse({"a", "--help", "--bogus"});
    EXPECT_EQ(help.Exit, 0);
    EXPECT_EQ(help.Err, "");
    EXPECT_EQ(help.Out, Usage +
                            "Does what prog does.\n"
                            "\n"
                            "  --words FILE   add the words of FILE\n"
                            "                 one a line\n"
                            "  --seconds N    stop after N seconds\n"
                            "  --help         show this help and exit\n"
                            "  --version      show the version and exit\n");
    const Program::ProgramRun version = program.Parse({"--version"});
    EXPECT_EQ(version.Exit, 0);
    EXPECT_EQ(version.Out, "prog (Plenwick) " PLENK_VERSION "\n");
    // After "--" they are file names like any other.
    EXPECT_EQ(program.Parse({"--", "--help", "--version"}).Exit, std::nullopt);
}

// plenkapp answers these two before its toolkit has seen the line, whose own options the
// parser does not know.
TEST(CommandLine, AnswersHelpOrVersionAloneAmongOptionsItDoesNotKnow) {
    const CommandLine line("prog", "Does what prog does.");
    const auto answer = [&](std::vector<std::string> arguments, std::string& out) {
        arguments.insert(arguments.begin(), "prog");
        std::vector<char*> argv;
        for (std::string& a : arguments) argv.push_back(a.data());
        std::ostringstream stream;
        const auto exit = line.AnswerHelpOrVersion(static_cast<int>(argv.size()), argv.data(), stream);
        out = stream.str();
        return exit;
    };
    std::string out;
    EXPECT_EQ(answer({"-style", "fusion", "--version"}, out), 0);
    EXPECT_EQ(out, "prog (Plenwick) " PLENK_VERSION "\n");
    EXPECT_EQ(answer({"-platform", "offscreen", "--help"}, out), 0);
    EXPECT_TRUE(out.starts_with("usage: prog\nDoes what prog does.\n")) << out;
    EXPECT_EQ(answer({"-platform", "offscreen", "x.plz"}, out), std::nullopt);
    EXPECT_EQ(answer({"--", "--help"}, out), std::nullopt);
    EXPECT_EQ(out, "");
}

TEST(CommandLine, ReadsANumberFromAllOfItsTextOrSaysWhyNot) {
    const struct {
        std::string text;
        std::optional<double> value;
    } decimals[] = {{"2.5", 2.5}, {"1e3", 1000}, {"-4", -4}, {"abc", {}}, {"", {}}, {" 5", {}}, {"5s", {}}, {"5 ", {}}};
    for (const auto& k : decimals) {
        double value = 7;
        const ValueProblem problem = ReadNumber(k.text, value);
        EXPECT_EQ(value, k.value.value_or(7)) << k.text;
        EXPECT_EQ(problem, k.value ? std::nullopt : std::optional("'" + k.text + "' is not a number")) << k.text;
    }
    const struct {
        std::string text;
        std::optional<std::uint64_t> value;
    } wholes[] = {{"0", 0}, {"18446744073709551615", UINT64_MAX}, {"-1", {}}, {"18446744073709551616", {}}, {"1.5", {}}};
    for (const auto& k : wholes) {
        std::uint64_t value = 7;
        const ValueProblem problem = ReadNumber(k.text, value);
        EXPECT_EQ(value, k.value.value_or(7)) << k.text;
        EXPECT_EQ(problem, k.value ? std::nullopt
                                   : std::optional("'" + k.text + "' is not a whole number from 0 to 18446744073709551615"))
            << k.text;
    }
}

// Whatever the work throws ends the program with exit 2 and a message, never an abort;
// work that returns gives its own exit code.
TEST(CommandLine, AGuardedRunEndsWithExitTwoAndAMessageOnAnyException) {
    const CommandLine line("prog", "Does what prog does.");
    const struct {
        const char* what;
        std::function<int()> work;
        int exit;
        std::string err;
    } cases[] = {
        {"returns", [] { return 1; }, 1, ""},
        {"runtime error", []() -> int { throw std::runtime_error("the disk went away"); }, 2,
         "prog: the disk went away\n"},
        {"out of memory", []() -> int { throw std::bad_alloc(); }, 2, "prog: std::bad_alloc\n"},
        {"anything", []() -> int { throw 42; }, 2, "prog: stopped by an unexpected failure\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream err;
        EXPECT_EQ(line.Guarded(c.work, err), c.exit) << c.what;
        EXPECT_EQ(err.str(), c.err) << c.what;
    }
}

}  // namespace
}  // namespace plenk

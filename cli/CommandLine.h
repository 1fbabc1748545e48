#pragma once
// A program's command line as its users expect it: "--help" on standard output and
// "--version", each exiting 0; every error on standard error, naming what was wrong, and
// exit 2. A program lists its options once, each with what it does with its value; the
// usage line, the help and the parsing all follow from that list.
#include <cstdint>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace plenk {

inline constexpr int ExitUsage = 2;

// What is wrong with an option's value, or nothing when it was taken.
using ValueProblem = std::optional<std::string>;

class CommandLine {
public:
    // `program` as it names itself in messages; `about`, one line on what it does.
    CommandLine(std::string program, std::string about);

    // --NAME VALUE (or --NAME=VALUE); `take` stores the value or says what is wrong with it.
    CommandLine& Option(std::string name, std::string valueName, std::string help,
                        std::function<ValueProblem(const std::string&)> take);
    // --NAME alone, without a value: `take` is called when it is given, and may refuse it.
    CommandLine& Flag(std::string name, std::string help, std::function<ValueProblem()> take);
    // The arguments that are not options, in order: `required` of them must be given, and
    // up to `optional` more may follow.
    CommandLine& Operands(std::vector<std::string> required, std::vector<std::string> optional = {});
    // Lines printed at the end of the help, after the options.
    CommandLine& Notes(std::string text);

    struct Parsed {
        std::optional<int> Exit;  // when the program is to end at once, with this code
        std::vector<std::string> Operands;
    };
    // Reads the arguments after the program's name. Answers --help and --version on `out`,
    // reports a usage error on `err`. "--" ends the options.
    Parsed Parse(int argc, char** argv, std::ostream& out = std::cout, std::ostream& err = std::cerr) const;

    // Only --help and --version, for a program that must answer them before anything else
    // of its command line can be read; any other argument is left for later.
    std::optional<int> AnswerHelpOrVersion(int argc, char** argv, std::ostream& out = std::cout) const;

    // "plenkconv: PROBLEM" and where to find help, on `err`; returns ExitUsage.
    int UsageError(const std::string& problem, std::ostream& err = std::cerr) const;

    // Runs the program's work, whose result is the exit code. An exception that reaches
    // this far ends it with its message on `err` and ExitUsage: never an abort.
    int Guarded(const std::function<int()>& work, std::ostream& err = std::cerr) const;

    std::string Usage() const;  // "usage: plenkfill [--seconds N] IN OUT"
    std::string Help() const;
    std::string Version() const;  // "plenkfill (Plenwick) 1.0.0"

private:
    struct DeclaredOption {
        std::string Name;  // with its dashes
        std::string ValueName;  // empty for a flag, which takes none
        std::string Help;
        std::function<ValueProblem(const std::string&)> Take;
    };
    const DeclaredOption* Find(const std::string& name) const;
    static std::string Spelt(const DeclaredOption& o);
    std::optional<std::string> OperandProblem(const std::vector<std::string>& operands) const;

    std::string program_;
    std::string about_;
    std::vector<DeclaredOption> options_;
    std::vector<std::string> required_;
    std::vector<std::string> optional_;
    std::string notes_;
};

// An option's value read as a number, all of its text or nothing: what is wrong with it
// ("'abc' is not a number") when it is none, and `value` left as it was. 2.5 and 1e3 are
// numbers; blanks around one are not.
ValueProblem ReadNumber(const std::string& text, double& value);
ValueProblem ReadNumber(const std::string& text, std::uint64_t& value);

}  // namespace plenk

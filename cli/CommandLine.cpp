/*
 * Turns a list of declared options and operand names into parsing, usage and help. The declaring
 * calls fill that list and return the object, so they chain; the other methods are const and only
 * read it. Parse walks the arguments once from left to right, hands each option's value to its
 * callback at once and gathers the operands, whose number it checks last. A set Exit in its result
 * means that help, version or an error has already been printed and the caller should end with
 * that code.
 */
#include "cli/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <sstream>

namespace plenk {

namespace {

constexpr const char* HelpOption = "--help";
constexpr const char* VersionOption = "--version";
constexpr const char* EndOfOptions = "--";

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// "IN", "IN and OUT", "A, B and C".
std::string Listed(const std::vector<std::string>& names) {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i)
        list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return list;
}

// Whether `text` is all of one number; the value is kept only then.
template <class Number>
bool ReadAll(const std::string& text, Number& value) {
    // from_chars skips no blanks and takes no leading plus sign. For "12abc" it succeeds but stops
    // at "a", so comparing the stop with the end is what refuses trailing text.
    const char* end = text.data() + text.size();
    Number read{};
    const auto [stop, error] = std::from_chars(text.data(), end, read);
    if (error != std::errc{} || stop != end || text.empty()) return false;
    value = read;
    return true;
}

}  // namespace

CommandLine::CommandLine(std::string program, std::string about)
    : program_(std::move(program)), about_(std::move(about)) {}

CommandLine& CommandLine::Option(std::string name, std::string valueName, std::string help,
                                 std::function<ValueProblem(const std::string&)> take) {
    // The dashes are stored with the name, so Find can compare it directly with what was typed.
    options_.push_back({"--" + std::move(name), std::move(valueName), std::move(help), std::move(take)});
    return *this;
}

CommandLine& CommandLine::Flag(std::string name, std::string help, std::function<ValueProblem()> take) {
    // The empty value name is what marks a flag for Parse and Spelt. The wrapper drops the unused
    // value so that flags and options share one callback type.
    options_.push_back({"--" + std::move(name), "", std::move(help),
                        [take = std::move(take)](const std::string&) { return take(); }});
    return *this;
}

CommandLine& CommandLine::Operands(std::vector<std::string> required, std::vector<std::string> optional) {
    // A second call replaces the names, where Option and Flag add to theirs.
    required_ = std::move(required);
    optional_ = std::move(optional);
    return *this;
}

CommandLine& CommandLine::Notes(std::string text) {
    notes_ = std::move(text);
    return *this;
}

// "--seconds N", "--only".
std::string CommandLine::Spelt(const DeclaredOption& o) {
    return o.ValueName.empty() ? o.Name : o.Name + " " + o.ValueName;
}

const CommandLine::DeclaredOption* CommandLine::Find(const std::string& name) const {
    // The first match wins, so a later declaration of the same name is never reached. The pointer
    // holds only until another option is declared, which may move the vector's elements.
    const auto found = std::find_if(options_.begin(), options_.end(), [&](const DeclaredOption& o) { return o.Name == name; });
    return found == options_.end() ? nullptr : &*found;
}

std::optional<std::string> CommandLine::OperandProblem(const std::vector<std::string>& operands) const {
    if (operands.size() < required_.size()) {
        // Operands fill the required names in order, so the missing ones are the tail: with IN and
        // OUT required and one operand given, "OUT is missing".
        const std::vector<std::string> missing(required_.begin() + static_cast<long>(operands.size()), required_.end());
        return Listed(missing) + (missing.size() == 1 ? " is missing" : " are missing");
    }
    const std::size_t most = required_.size() + optional_.size();
    if (operands.size() > most)
        return operands.size() == most + 1 ? Quoted(operands[most]) + " is one argument too many"
                                           : "too many arguments, from " + Quoted(operands[most]) + " on";
    return std::nullopt;
}

CommandLine::Parsed CommandLine::Parse(int argc, char** argv, std::ostream& out, std::ostream& err) const {
    Parsed parsed;
    const auto fail = [&](const std::string& problem) {
        parsed.Exit = UsageError(problem, err);
        return parsed;
    };
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A lone "-" is an operand. "-5" is looked up as an option, so as an operand it must
        // follow "--".
        if (optionsEnded || arg == "-" || !arg.starts_with("-")) {
            parsed.Operands.push_back(arg);
            continue;
        }
        if (arg == EndOfOptions) {
            optionsEnded = true;
            continue;
        }
        // Only the first "=" splits: "--name=a=b" gives the value "a=b". Without one, substr up to
        // npos keeps the whole argument as the name.
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        // Answered where it stands: an error in an earlier argument is reported first, and later
        // arguments are not read.
        if (name == HelpOption || name == VersionOption) {
            if (equals != std::string::npos) return fail(name + " takes no value");
            out << (name == HelpOption ? Help() : Version() + "\n");
            parsed.Exit = 0;
            return parsed;
        }
        const DeclaredOption* option = Find(name);
        if (!option) return fail("unknown option " + Quoted(name));
        // Stays empty for a flag. "--name=" passes an empty value on to the callback, while the
        // separate form takes the next argument whatever it looks like, even "--help".
        std::string value;
        if (option->ValueName.empty()) {
            if (equals != std::string::npos) return fail(name + " takes no value");
        } else if (equals != std::string::npos) value = arg.substr(equals + 1);
        else if (i + 1 < argc) value = argv[++i];
        else return fail(name + " needs a value " + option->ValueName);
        // Values taken before a later error stay stored, and an option given twice calls its
        // callback twice.
        if (const ValueProblem problem = option->Take(value)) return fail(name + ": " + *problem);
    }
    if (const auto problem = OperandProblem(parsed.Operands)) return fail(*problem);
    return parsed;
}

std::optional<int> CommandLine::AnswerHelpOrVersion(int argc, char** argv, std::ostream& out) const {
    // Knows nothing of the declared options, so a "--help" meant as an option's value is answered
    // here too. "--help=x" is passed over.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == EndOfOptions) break;
        if (arg == HelpOption) out << Help();
        else if (arg == VersionOption) out << Version() << "\n";
        else continue;
        return 0;
    }
    return std::nullopt;
}

int CommandLine::UsageError(const std::string& problem, std::ostream& err) const {
    err << program_ << ": " << problem << "\n" << Usage() << "\n";
    return ExitUsage;
}

int CommandLine::Guarded(const std::function<int()>& work, std::ostream& err) const {
    try {
        return work();
    } catch (const std::exception& e) {
        err << program_ << ": " << e.what() << "\n";
    } catch (...) {
        err << program_ << ": stopped by an unexpected failure\n";
    }
    // Reached from both handlers, after the message.
    return ExitUsage;
}

std::string CommandLine::Usage() const {
    std::string usage = "usage: " + program_;
    for (const DeclaredOption& o : options_) usage += " [" + Spelt(o) + "]";
    for (const std::string& name : required_) usage += " " + name;
    for (const std::string& name : optional_) usage += " [" + name + "]";
    return usage;
}

std::string CommandLine::Help() const {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const DeclaredOption& o : options_) rows.emplace_back(Spelt(o), o.Help);
    rows.emplace_back(HelpOption, "show this help and exit");
    rows.emplace_back(VersionOption, "show the version and exit");
    std::size_t width = 0;
    for (const auto& row : rows) width = std::max(width, row.first.size());

    std::ostringstream help;
    help << Usage() << "\n" << about_ << "\n\n";
    for (const auto& [left, text] : rows) {
        // A help text of several lines keeps them under one another.
        std::istringstream lines(text);
        std::string line;
        bool first = true;
        // A help text without lines yields no row at all, not even the option's name.
        while (std::getline(lines, line)) {
            // With a width of 11, "--help" is followed by 11 - 6 + 3 = 8 blanks and a continuation
            // line starts with 14, so both texts begin after 16 columns.
            help << "  " << (first ? left : "") << std::string(width - (first ? left.size() : 0) + 3, ' ') << line << "\n";
            first = false;
        }
    }
    if (!notes_.empty()) help << "\n" << notes_ << (notes_.ends_with('\n') ? "" : "\n");
    return help.str();
}

std::string CommandLine::Version() const { return program_ + " (Plenwick) " + PLENK_VERSION; }

ValueProblem ReadNumber(const std::string& text, double& value) {
    if (ReadAll(text, value)) return std::nullopt;
    return Quoted(text) + " is not a number";
}

ValueProblem ReadNumber(const std::string& text, std::uint64_t& value) {
    // A minus sign and a number above the maximum both fail here, which is why the message names
    // the range.
    if (ReadAll(text, value)) return std::nullopt;
    return Quoted(text) + " is not a whole number from 0 to " + std::to_string(UINT64_MAX);
}

}  // namespace plenk

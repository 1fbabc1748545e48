#include "platform/ProgramManager.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPointer>
#include <QSaveFile>
#include <algorithm>
#include <cctype>
#include <map>
#include <new>
#include <optional>
#include <unistd.h>

#include "model/NoCase.h"

namespace plenk {

// ---- The desktop's directories ----------------------------------------------------------

namespace {

std::string BaseDirectory(const char* variable, const char* fallback) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value)) return QDir::cleanPath(value).toStdString();
    return (QDir::homePath() + '/' + fallback).toStdString();
}

}  // namespace

std::string XdgDataHome() { return BaseDirectory("XDG_DATA_HOME", ".local/share"); }
std::string XdgConfigHome() { return BaseDirectory("XDG_CONFIG_HOME", ".config"); }

// ---- Program Manager's commands ---------------------------------------------------------

namespace {

struct Command {
    std::string name;  // lower case
    std::vector<std::string> args;
};

// "[Name(arg,arg)][Name]...": an argument is quoted ("" inside stands for one quote) or
// runs to the next comma or closing parenthesis, blanks around it dropped. Control
// characters are refused anywhere, so nothing odd reaches the files written from it.
class CommandParser {
public:
    explicit CommandParser(std::string_view text) : text_(text) {}

    std::optional<std::vector<Command>> Parse() {
        if (std::ranges::any_of(text_, [](unsigned char c) { return c < 0x20 || c == 0x7F; })) return std::nullopt;
        std::vector<Command> commands;
        SkipBlanks();
        while (!AtEnd()) {
            auto command = ParseCommand();
            if (!command) return std::nullopt;
            commands.push_back(std::move(*command));
            SkipBlanks();
        }
        return commands;
    }

private:
    std::optional<Command> ParseCommand() {
        if (!Take('[')) return std::nullopt;
        SkipBlanks();
        Command command;
        while (!AtEnd() && std::isalpha(static_cast<unsigned char>(Peek())))
            command.name += static_cast<char>(std::tolower(static_cast<unsigned char>(text_[pos_++])));
        if (command.name.empty()) return std::nullopt;
        SkipBlanks();
        if (Take('(')) {
            do {
                auto arg = ParseArgument();
                if (!arg) return std::nullopt;
                command.args.push_back(std::move(*arg));
            } while (Take(','));
            if (!Take(')')) return std::nullopt;
            SkipBlanks();
        }
        if (!Take(']')) return std::nullopt;
        return command;
    }

    std::optional<std::string> ParseArgument() {
        SkipBlanks();
        std::string arg;
        if (Take('"')) {
            for (;;) {
                if (AtEnd()) return std::nullopt;
                const char c = text_[pos_++];
                if (c != '"') arg += c;
                else if (Take('"')) arg += '"';
                else break;
            }
            SkipBlanks();
            return arg;
        }
        while (!AtEnd() && Peek() != ',' && Peek() != ')') {
            if (Peek() == '[' || Peek() == ']' || Peek() == '"') return std::nullopt;
            arg += text_[pos_++];
        }
        while (!arg.empty() && arg.back() == ' ') arg.pop_back();
        return arg;
    }

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return text_[pos_]; }
    bool Take(char c) {
        if (AtEnd() || Peek() != c) return false;
        ++pos_;
        return true;
    }
    void SkipBlanks() {
        while (!AtEnd() && Peek() == ' ') ++pos_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

std::optional<int> ToInt(const std::string& s) {
    bool ok = false;
    const int value = QString::fromStdString(s).toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

bool IsUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toUtf8() == QByteArray::fromStdString(s);
}

// ---- Desktop entries ----------------------------------------------------------------------

// A name as it may stand in a file name: lower-case letters and digits kept, every other
// byte written as "_" and two hex digits, so different names never share a file.
std::string FileId(std::string_view name) {
    static const char hex[] = "0123456789abcdef";
    std::string id;
    for (unsigned char c : name) {
        if (std::isalnum(c) && c < 0x80) id += static_cast<char>(std::tolower(c));
        else id += {'_', hex[c >> 4], hex[c & 15]};
    }
    return id;
}

std::string GroupId(std::string_view group) { return "progman-" + FileId(group); }
std::string GroupCategory(std::string_view group) { return "X-Progman-" + FileId(group); }

// A value of type string: backslash escaped, a leading blank kept.
std::string EntryValue(std::string_view value) {
    std::string out;
    for (char c : value) out += c == '\\' ? std::string("\\\\") : std::string(1, c);
    if (!out.empty() && out.front() == ' ') out.replace(0, 1, "\\s");
    return out;
}

// One argument of Exec: quoted when it holds a reserved character, '%' doubled so it is
// never taken for a field code.
std::string ExecArgument(std::string_view arg) {
    static const std::string_view reserved = " \t\n\"'\\><~|&;$*?#()`";
    std::string out;
    for (char c : arg) out += c == '%' ? std::string("%%") : std::string(1, c);
    if (!arg.empty() && arg.find_first_of(reserved) == std::string_view::npos) return out;
    std::string quoted = "\"";
    for (char c : out) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

std::string XmlText(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}

bool WriteFile(const std::string& path, const std::string& content) {
    if (!QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath())) return false;
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(content.data(), static_cast<qint64>(content.size()));
    return file.commit();
}

std::string Absolute(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
}

// An item's command line as arguments: the whole line if it names a file (a path may hold
// blanks), else split at blanks outside double quotes.
std::vector<std::string> ItemArguments(const std::string& line) {
    if (QFileInfo(QString::fromStdString(line)).isFile()) return {line};
    std::vector<std::string> args;
    std::string arg;
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == ' ' && !quoted) {
            if (any) args.push_back(arg);
            arg.clear();
            any = false;
            continue;
        }
        if (c == '"') quoted = !quoted;
        else arg += c;
        any = true;
    }
    if (any) args.push_back(arg);
    return args;
}

// ---- Icons ----------------------------------------------------------------------------------

std::uint64_t ReadLe(const uchar* p, int bytes) {
    std::uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | p[i];
    return value;
}

bool InRange(std::uint64_t offset, std::uint64_t size, std::uint64_t total) {
    return offset <= total && size <= total - offset;
}

// The bytes of a named section of a 64-bit little-endian ELF file; empty if there is none.
// Every offset is checked against the file, so a damaged program reads as one without.
QByteArray ElfSection(const uchar* p, std::uint64_t n, std::string_view name) {
    if (n < 64 || p[0] != 0x7F || p[1] != 'E' || p[2] != 'L' || p[3] != 'F' || p[4] != 2 || p[5] != 1) return {};
    const std::uint64_t shoff = ReadLe(p + 0x28, 8), entsize = ReadLe(p + 0x3A, 2);
    const std::uint64_t count = ReadLe(p + 0x3C, 2), strIndex = ReadLe(p + 0x3E, 2);
    if (entsize < 64 || strIndex >= count || !InRange(shoff, count * entsize, n)) return {};
    const uchar* strings = p + shoff + strIndex * entsize;
    const std::uint64_t strOffset = ReadLe(strings + 24, 8), strSize = ReadLe(strings + 32, 8);
    if (!InRange(strOffset, strSize, n)) return {};
    for (std::uint64_t i = 0; i < count; ++i) {
        const uchar* header = p + shoff + i * entsize;
        const std::uint64_t nameOffset = ReadLe(header, 4);
        const std::uint64_t offset = ReadLe(header + 24, 8), size = ReadLe(header + 32, 8);
        if (nameOffset + name.size() >= strSize) continue;
        const char* sectionName = reinterpret_cast<const char*>(p + strOffset + nameOffset);
        const bool match = std::string_view(sectionName, name.size()) == name && sectionName[name.size()] == '\0';
        if (match && ReadLe(header + 4, 4) != 8 /* SHT_NOBITS */ && InRange(offset, size, n))
            return QByteArray(reinterpret_cast<const char*>(p + offset), static_cast<qsizetype>(size));
    }
    return {};
}

QImage ReadIcon(QIODevice& device, int index) {
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    if (index > 0 && !reader.jumpToImage(index)) return {};
    return reader.read();
}

// Icon `index` of a file: an image file holds its icons itself; a program carries its
// icon in the ELF section ".icon", where the file set's build binds it.
QImage IconOf(const std::string& path, int index) {
    QFile file(QString::fromStdString(path));
    if (index < 0 || !file.open(QIODevice::ReadOnly)) return {};
    if (const uchar* p = file.map(0, file.size())) {
        QByteArray section = ElfSection(p, static_cast<std::uint64_t>(file.size()), ".icon");
        if (!section.isEmpty()) {
            QBuffer buffer(&section);
            buffer.open(QIODevice::ReadOnly);
            return ReadIcon(buffer, index);
        }
    }
    return ReadIcon(file, index);
}

// The Icon value: the extracted icon saved beside the user's icon theme, or the
// desktop's generic program icon.
std::string InstallIcon(const std::string& iconFile, int index, const std::string& id) {
    const QImage icon = IconOf(iconFile, index);
    if (icon.isNull()) return "application-x-executable";
    const QString dir = QStringLiteral("%1/icons/hicolor/%2x%2/apps")
                            .arg(QString::fromStdString(XdgDataHome())).arg(icon.width());
    const QString path = dir + '/' + QString::fromStdString(id) + ".png";
    if (!QDir().mkpath(dir) || !icon.save(path, "PNG")) return "application-x-executable";
    return path.toStdString();
}

}  // namespace

// ---- The stand-in ---------------------------------------------------------------------------

namespace {

bool CanWriteMenus() {
    const QString apps = QString::fromStdString(XdgDataHome()) + "/applications";
    return QDir().mkpath(apps) && QFileInfo(apps).isDir() && ::access(QFile::encodeName(apps).constData(), W_OK) == 0;
}

// Atom names compare without regard to case.
bool NamesProgman(ATOM atom) {
    const std::string name = GlobalGetAtomName(atom);
    return atom == 0 || EqualsNoCase(name, "progman");
}

bool GroupExists(std::string_view group) {
    return QFileInfo::exists(QString::fromStdString(ProgramManager::GroupDirectoryPath(group)));
}

bool CreateGroup(const std::vector<std::string>& args) {
    if (args.empty() || args[0].empty() || !IsUtf8(args[0])) return false;
    const std::string& group = args[0];
    const std::string directory = "[Desktop Entry]\nType=Directory\nName=" + EntryValue(group) + "\nIcon=folder\n";
    const std::string menu =
        "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
        "<Menu>\n"
        "  <Name>Applications</Name>\n"
        "  <Menu>\n"
        "    <Name>" + XmlText(group) + "</Name>\n"
        "    <Directory>" + GroupId(group) + ".directory</Directory>\n"
        "    <Include>\n"
        "      <Category>" + GroupCategory(group) + "</Category>\n"
        "    </Include>\n"
        "  </Menu>\n"
        "</Menu>\n";
    return WriteFile(ProgramManager::GroupDirectoryPath(group), directory) &&
           WriteFile(ProgramManager::GroupMenuPath(group), menu);
}

// AddItem(command line [, title [, icon file [, icon index [, x, y [, working directory]]]]]);
// the position in a group window has no counterpart in a menu.
bool AddItem(const std::string& group, std::vector<std::string> args) {
    args.resize(std::max<std::size_t>(args.size(), 7));
    std::vector<std::string> command = ItemArguments(args[0]);
    if (command.empty() || !std::ranges::all_of(args, IsUtf8)) return false;
    if (command[0].find('/') != std::string::npos) command[0] = Absolute(command[0]);
    if (command[0].find('=') != std::string::npos) return false;  // Exec forbids it in the program
    const std::string title = !args[1].empty() ? args[1] : QFileInfo(QString::fromStdString(command[0])).fileName().toStdString();
    const std::optional<int> index = args[3].empty() ? std::optional(0) : ToInt(args[3]);
    if (title.empty() || !index) return false;
    const std::string iconFile = !args[2].empty() ? Absolute(args[2]) : command[0];

    std::string exec;
    for (const auto& arg : command) exec += (exec.empty() ? "" : " ") + ExecArgument(arg);
    std::string entry = "[Desktop Entry]\nType=Application\nVersion=1.0\nName=" + EntryValue(title) +
                        "\nExec=" + EntryValue(exec) + "\n";
    if (!args[6].empty()) entry += "Path=" + EntryValue(Absolute(args[6])) + "\n";
    const std::string id = GroupId(group) + '-' + FileId(title);
    entry += "Icon=" + EntryValue(InstallIcon(iconFile, *index, id)) + "\nTerminal=false\n";
    entry += "Categories=" + GroupCategory(group) + ";\n";
    return WriteFile(ProgramManager::ItemEntryPath(group, title), entry);
}

}  // namespace

std::string ProgramManager::GroupMenuPath(std::string_view group) {
    return XdgConfigHome() + "/menus/applications-merged/" + GroupId(group) + ".menu";
}

std::string ProgramManager::GroupDirectoryPath(std::string_view group) {
    return XdgDataHome() + "/desktop-directories/" + GroupId(group) + ".directory";
}

std::string ProgramManager::ItemEntryPath(std::string_view group, std::string_view title) {
    return XdgDataHome() + "/applications/" + GroupId(group) + '-' + FileId(title) + ".desktop";
}

ProgramManager::ProgramManager() = default;

ProgramManager::~ProgramManager() {
    for (HWND client : clients_) PostMessage(client, WM_DDE_TERMINATE, Handle(), 0);
}

void ProgramManager::DdeMessage(unsigned message, HWND wParam, LPARAM lParam) {
    switch (message) {
    case WM_DDE_INITIATE: Initiate(wParam, lParam); break;
    case WM_DDE_EXECUTE: Execute(wParam, HIWORD(lParam)); break;
    case WM_DDE_TERMINATE: Terminate(wParam); break;
    default: break;
    }
}

void ProgramManager::Initiate(HWND client, LPARAM names) {
    if (client == Handle() || !NamesProgman(LOWORD(names)) || !NamesProgman(HIWORD(names)) || !CanWriteMenus()) return;
    clients_.insert(client);
    // The atoms of the acknowledgement are the client's to delete.
    SendMessage(client, WM_DDE_ACK, Handle(), MAKELPARAM(GlobalAddAtom("PROGMAN"), GlobalAddAtom("PROGMAN")));
}

void ProgramManager::Execute(HWND client, HGLOBAL commands) {
    bool done = false;
    if (clients_.contains(client)) {
        const char* text = GlobalLock(commands);
        const std::size_t size = GlobalSize(commands);
        const std::string command(text, std::find(text, text + size, '\0'));
        GlobalUnlock(commands);
        executed_.push_back(command);
        done = Run(command);
    }
    // The block goes back with the acknowledgement; if that cannot be posted it is ours.
    if (!PostMessage(client, WM_DDE_ACK, Handle(), MAKELPARAM(done ? DDE_FACK : 0, commands))) GlobalFree(commands);
}

void ProgramManager::Terminate(HWND client) {
    if (clients_.erase(client) == 1) PostMessage(client, WM_DDE_TERMINATE, Handle(), 0);
}

// Carries the commands out in order, stopping at the first that fails.
bool ProgramManager::Run(std::string_view commands) {
    const auto parsed = CommandParser(commands).Parse();
    if (!parsed) return false;
    for (const Command& command : *parsed) {
        const auto& args = command.args;
        if (command.name == "creategroup") {
            if (!CreateGroup(args)) return false;
            activeGroup_ = args[0];
        } else if (command.name == "showgroup") {
            // A menu has no window to show: the group only becomes the active one.
            if (args.size() != 2 || !GroupExists(args[0]) || !ToInt(args[1])) return false;
            activeGroup_ = args[0];
        } else if (command.name == "additem") {
            if (activeGroup_.empty() || args.empty() || !AddItem(activeGroup_, args)) return false;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace plenk

#include "formats/Ipuz.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>

#include "model/Markup.h"

namespace plenk {

namespace {

const QString CrosswordKind = QStringLiteral("http://ipuz.org/crossword");
const QString WrittenKind = QStringLiteral("http://ipuz.org/crossword#1");
const QString WrittenVersion = QStringLiteral("http://ipuz.org/v2");
constexpr int LargestSide = 1000;  // far beyond any crossword; keeps a hostile file small

std::string Std(const QString& s) { return s.toStdString(); }
QString Qt(const std::string& s) { return QString::fromStdString(s); }

// A ClueNum or a cell's label: a number, or text that starts with one ("12", "12-14").
std::optional<int> LeadingNumber(const QJsonValue& v) {
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (d >= 0 && d < 1e6 && d == static_cast<int>(d)) return static_cast<int>(d);
        return std::nullopt;
    }
    if (!v.isString()) return std::nullopt;
    const QString s = v.toString().trimmed();
    qsizetype digits = 0;
    while (digits < s.size() && digits < 6 && s[digits].isDigit() && s[digits].unicode() < 128) ++digits;
    if (digits == 0) return std::nullopt;
    return s.left(digits).toInt();
}

// A direction's name before any ":label": "Across", "Down", or another the record has no
// room for.
std::optional<Dir> DirectionOf(const QString& key) {
    const QString name = key.section(QLatin1Char(':'), 0, 0).trimmed();
    if (name.compare(QLatin1String("Across"), Qt::CaseInsensitive) == 0) return Dir::Across;
    if (name.compare(QLatin1String("Down"), Qt::CaseInsensitive) == 0) return Dir::Down;
    return std::nullopt;
}

class IpuzReader {
public:
    explicit IpuzReader(std::span<const std::uint8_t> bytes)
        : bytes_(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                         static_cast<qsizetype>(bytes.size()))) {}

    CrosswordRead Read() {
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(bytes_, &error);
        if (error.error != QJsonParseError::NoError) return Bad("not JSON: " + Std(error.errorString()));
        if (!doc.isObject()) return Bad("not an .ipuz file");
        root_ = doc.object();
        if (!IsCrossword()) return Bad("not an .ipuz crossword");
        if (IsKind(QLatin1String("diagramless"))) return NotPlain("a diagramless puzzle");
        if (!TakeDimensions()) return Bad("its dimensions are missing or out of range");
        block_ = CellText(root_.value(QLatin1String("block")), QStringLiteral("#"));
        empty_ = CellText(root_.value(QLatin1String("empty")), QStringLiteral("0"));
        if (!TakeGrid(QLatin1String("puzzle"), &IpuzReader::TakePuzzleCell, Presence::Required))
            return Bad("its puzzle grid is not " + Shape());
        if (!TakeGrid(QLatin1String("solution"), &IpuzReader::TakeSolutionCell, Presence::Optional))
            return Bad("its solution grid is not " + Shape());
        if (!TakeGrid(QLatin1String("saved"), &IpuzReader::TakeSavedCell, Presence::Optional))
            return Bad("its saved grid is not " + Shape());
        if (barred_) return NotPlain("a barred grid");
        if (!TakeClues()) return Bad("it has a clue in a form the format does not allow");
        TakeText();
        return result_;
    }

private:
    enum class Presence { Required, Optional };
    using CellTaker = void (IpuzReader::*)(const QJsonValue&, CrosswordSquare&);

    CrosswordRead Bad(std::string why) { return CrosswordRead::Failed(ReadOutcome::BadFile, std::move(why)); }
    // Its entries run by rules of their own: read as a plain crossword it would be wrong.
    static CrosswordRead NotPlain(const std::string& what) {
        return CrosswordRead::Failed(ReadOutcome::CannotHold, "it is " + what + "; a puzzle here is a plain crossword");
    }
    Crossword& Puzzle() { return result_.Puzzle; }
    std::string Shape() const {
        return std::to_string(result_.Puzzle.Width) + " x " + std::to_string(result_.Puzzle.Height);
    }

    QJsonArray Kinds() const {
        const QJsonValue kind = root_.value(QLatin1String("kind"));
        return kind.isArray() ? kind.toArray() : QJsonArray{kind};
    }
    bool IsCrossword() const {
        const QJsonArray kinds = Kinds();
        return std::any_of(kinds.begin(), kinds.end(),
                           [](const QJsonValue& k) { return k.toString().startsWith(CrosswordKind); });
    }
    bool IsKind(QLatin1String part) const {
        const QJsonArray kinds = Kinds();
        return std::any_of(kinds.begin(), kinds.end(),
                           [part](const QJsonValue& k) { return k.toString().contains(part, Qt::CaseInsensitive); });
    }

    bool TakeDimensions() {
        const QJsonObject d = root_.value(QLatin1String("dimensions")).toObject();
        const auto width = LeadingNumber(d.value(QLatin1String("width")));
        const auto height = LeadingNumber(d.value(QLatin1String("height")));
        if (!width || !height || *width < 1 || *height < 1 || *width > LargestSide || *height > LargestSide)
            return false;
        Puzzle().Resize(*width, *height);
        return true;
    }

    static QString CellText(const QJsonValue& v, const QString& fallback) {
        if (v.isString()) return v.toString();
        if (v.isDouble()) return QString::number(v.toDouble());
        return fallback;
    }

    bool TakeGrid(QLatin1String name, CellTaker take, Presence presence) {
        if (!root_.contains(name)) return presence == Presence::Optional;
        const QJsonValue grid = root_.value(name);
        if (!grid.isArray() || grid.toArray().size() != Puzzle().Height) return false;
        const QJsonArray rows = grid.toArray();
        for (int row = 1; row <= Puzzle().Height; ++row) {
            const QJsonValue line = rows.at(row - 1);
            if (!line.isArray() || line.toArray().size() != Puzzle().Width) return false;
            const QJsonArray cells = line.toArray();
            for (int col = 1; col <= Puzzle().Width; ++col) (this->*take)(cells.at(col - 1), Puzzle().At(col, row));
        }
        return true;
    }

    // A labelled cell: a number, the block, the empty mark, null for no square, or an
    // object with the cell under "cell" and its look under "style".
    void TakePuzzleCell(const QJsonValue& v, CrosswordSquare& s) {
        if (v.isObject()) {
            const QJsonObject cell = v.toObject();
            TakePuzzleCell(cell.value(QLatin1String("cell")), s);
            TakeStyle(cell.value(QLatin1String("style")), s);
            return;
        }
        if (v.isNull() || v.isUndefined()) {
            s.Kind = v.isNull() ? SquareKind::Null : SquareKind::White;
            return;
        }
        const QString text = CellText(v, QString());
        if (text == block_) s.Kind = SquareKind::Block;
        else if (text != empty_) s.Number = LeadingNumber(v).value_or(0);
    }

    void TakeStyle(const QJsonValue& v, CrosswordSquare& s) {
        const QJsonObject style = v.isString()
            ? root_.value(QLatin1String("styles")).toObject().value(v.toString()).toObject()
            : v.toObject();
        if (style.value(QLatin1String("shapebg")).toString() == QLatin1String("circle")) s.Circled = true;
        if (style.value(QLatin1String("highlight")).toBool()) s.Shade = HighlightShade;
        for (const char* name : {"color", "colour"})
            if (style.contains(QLatin1String(name))) s.Shade = ColorOf(style.value(QLatin1String(name)));
        if (!style.value(QLatin1String("barred")).toString().isEmpty()) barred_ = true;
    }

    // "#rrggbb" or "rrggbb"; a number names a colour of the reading program's choosing.
    static std::uint32_t ColorOf(const QJsonValue& v) {
        QString hex = v.toString().trimmed();
        if (hex.startsWith(QLatin1Char('#'))) hex.remove(0, 1);
        bool ok = false;
        const std::uint32_t rgb = hex.toUInt(&ok, 16);
        return ok && hex.size() == 6 ? rgb : HighlightShade;
    }

    // A letter (or several), or an object with the letter under "value", taken as it
    // stands even when it looks like the block mark. The block, "" and null give nothing.
    std::optional<std::string> Letters(const QJsonValue& v) const {
        const bool literal = v.isObject();
        const QJsonValue value = literal ? v.toObject().value(QLatin1String("value")) : v;
        if (!value.isString()) return std::nullopt;
        const QString text = value.toString();
        if (text.isEmpty() || (!literal && text == block_)) return std::nullopt;
        return Std(text.toUpper());
    }

    // Only a white square has an answer or a solver's letter.
    void TakeSolutionCell(const QJsonValue& v, CrosswordSquare& s) {
        if (s.Kind != SquareKind::White) return;
        if (const auto letters = Letters(v)) s.Answer = *letters;
    }

    void TakeSavedCell(const QJsonValue& v, CrosswordSquare& s) {
        if (s.Kind != SquareKind::White) return;
        if (const auto letters = Letters(v)) s.Guess = *letters;
    }

    bool TakeClues() {
        const QJsonObject lists = root_.value(QLatin1String("clues")).toObject();
        const auto entries = Entries(Puzzle());
        for (auto list = lists.begin(); list != lists.end(); ++list) {
            const auto direction = DirectionOf(list.key());
            if (!direction) {
                result_.Notes.push_back("the clues listed as " + Std(list.key()));
                continue;
            }
            std::vector<int> numbers;  // the direction's entries, for clues given without one
            for (const Entry& e : entries)
                if (e.Direction == *direction) numbers.push_back(e.Number);
            const QJsonArray clues = list.value().toArray();
            for (qsizetype i = 0; i < clues.size(); ++i) {
                const int byPlace = i < static_cast<qsizetype>(numbers.size()) ? numbers[static_cast<std::size_t>(i)] : 0;
                auto clue = ClueOf(clues.at(i), byPlace);
                if (!clue) return false;
                clue->Direction = *direction;
                Puzzle().Clues.push_back(std::move(*clue));
            }
        }
        // Across before Down, whatever order the lists came in.
        std::stable_partition(Puzzle().Clues.begin(), Puzzle().Clues.end(),
                              [](const CrosswordClue& c) { return c.Direction == Dir::Across; });
        return true;
    }

    // "text", [number, "text"], or {"number": n, "clue": "text"} (or "numbers": [n, ...]
    // for a clue that runs over several entries: it goes with the first).
    static std::optional<CrosswordClue> ClueOf(const QJsonValue& v, int byPlace) {
        if (v.isString()) return CrosswordClue{byPlace, Dir::Across, Std(v.toString())};
        if (v.isArray()) {
            const QJsonArray pair = v.toArray();
            const auto number = LeadingNumber(pair.at(0));
            if (pair.size() < 2 || !number || !pair.at(1).isString()) return std::nullopt;
            return CrosswordClue{*number, Dir::Across, Std(pair.at(1).toString())};
        }
        if (!v.isObject()) return std::nullopt;
        const QJsonObject clue = v.toObject();
        auto number = LeadingNumber(clue.value(QLatin1String("number")));
        if (!number) number = LeadingNumber(clue.value(QLatin1String("numbers")).toArray().at(0));
        if (!number) return std::nullopt;
        return CrosswordClue{*number, Dir::Across, Std(clue.value(QLatin1String("clue")).toString())};
    }

    void TakeText() {
        Crossword& c = Puzzle();
        c.Form = TextForm::Markup;
        const std::pair<const char*, std::string*> fields[] = {
            {"title", &c.Title}, {"author", &c.Author}, {"copyright", &c.Copyright}, {"notes", &c.Notes}};
        for (const auto& [name, field] : fields) *field = Std(root_.value(QLatin1String(name)).toString());
    }

    QByteArray bytes_;
    QJsonObject root_;
    QString block_, empty_;
    bool barred_ = false;
    CrosswordRead result_;
};

QString MarkupText(const Crossword& c, const std::string& text) {
    return Qt(c.Form == TextForm::Markup ? text : MarkupFromPlain(text));
}

QJsonValue PuzzleCell(const CrosswordSquare& s) {
    const QJsonValue cell = s.Kind == SquareKind::Null    ? QJsonValue(QJsonValue::Null)
                            : s.Kind == SquareKind::Block ? QJsonValue(QStringLiteral("#"))
                                                          : QJsonValue(s.Number);
    if (!s.Circled && !s.Shade) return cell;
    QJsonObject style;
    if (s.Circled) style.insert(QLatin1String("shapebg"), QStringLiteral("circle"));
    if (s.Shade == HighlightShade) style.insert(QLatin1String("highlight"), true);
    else if (s.Shade) style.insert(QLatin1String("color"), QStringLiteral("#%1").arg(*s.Shade, 6, 16, QLatin1Char('0')));
    return QJsonObject{{QLatin1String("cell"), cell}, {QLatin1String("style"), style}};
}

// An answer that reads like the block mark goes in the object form, which is taken as it
// stands.
QJsonValue ValueCell(const CrosswordSquare& s, const std::string& letters) {
    if (s.Kind == SquareKind::Null) return QJsonValue::Null;
    if (s.Kind == SquareKind::Block) return QStringLiteral("#");
    if (letters == "#") return QJsonObject{{QLatin1String("value"), Qt(letters)}};
    return Qt(letters);
}

template <typename Cell>
QJsonArray Rows(const Crossword& c, Cell cell) {
    QJsonArray rows;
    for (int row = 1; row <= c.Height; ++row) {
        QJsonArray line;
        for (int col = 1; col <= c.Width; ++col) line.append(cell(c.At(col, row)));
        rows.append(line);
    }
    return rows;
}

QJsonArray ClueList(const Crossword& c, Dir direction) {
    QJsonArray list;
    for (const CrosswordClue& clue : c.Clues)
        if (clue.Direction == direction) list.append(QJsonArray{clue.Number, MarkupText(c, clue.Text)});
    return list;
}

}  // namespace

CrosswordRead ReadIpuz(std::span<const std::uint8_t> bytes) { return IpuzReader(bytes).Read(); }

std::string WriteIpuz(const Crossword& c) {
    QJsonObject root{
        {QLatin1String("version"), WrittenVersion},
        {QLatin1String("kind"), QJsonArray{WrittenKind}},
        {QLatin1String("dimensions"), QJsonObject{{QLatin1String("width"), c.Width}, {QLatin1String("height"), c.Height}}},
        {QLatin1String("block"), QStringLiteral("#")},
        {QLatin1String("empty"), 0},
        {QLatin1String("puzzle"), Rows(c, PuzzleCell)},
        {QLatin1String("solution"), Rows(c, [](const CrosswordSquare& s) { return ValueCell(s, s.Answer); })},
        {QLatin1String("clues"), QJsonObject{{QLatin1String("Across"), ClueList(c, Dir::Across)},
                                             {QLatin1String("Down"), ClueList(c, Dir::Down)}}},
    };
    const bool saved = std::any_of(c.Squares.begin(), c.Squares.end(), [](const CrosswordSquare& s) { return !s.Guess.empty(); });
    if (saved) root.insert(QLatin1String("saved"), Rows(c, [](const CrosswordSquare& s) { return ValueCell(s, s.Guess); }));
    const std::pair<const char*, const std::string*> fields[] = {
        {"title", &c.Title}, {"author", &c.Author}, {"copyright", &c.Copyright}, {"notes", &c.Notes}};
    for (const auto& [name, field] : fields)
        if (!field->empty()) root.insert(QLatin1String(name), MarkupText(c, *field));
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

}  // namespace plenk

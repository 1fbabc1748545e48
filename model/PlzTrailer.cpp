#include "model/PlzTrailer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "model/RecordConversion.h"
#include "model/WindowsAnsi.h"

namespace plenk {

namespace {

constexpr std::array<char, 4> Magic{'P', 'L', 'Z', 'T'};
constexpr std::uint16_t Version = 1;

using Tag = std::array<char, 4>;
constexpr Tag TagOf(const char (&s)[5]) { return {s[0], s[1], s[2], s[3]}; }
constexpr Tag Circles = TagOf("CIRC"), Nulls = TagOf("NULL"), Pencils = TagOf("PENC"), Shades = TagOf("SHAD"),
              Rebuses = TagOf("RBUS"), RebusGuesses = TagOf("RGUS"), FullClues = TagOf("CLUE"),
              TitleTag = TagOf("TITL"), AuthorTag = TagOf("AUTH"), CopyrightTag = TagOf("COPY"),
              NotesTag = TagOf("NOTE"), MadeFromTag = TagOf("FROM"), TimeTag = TagOf("TIME");

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const std::uint8_t b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// ---- writing ----

class Writer {
public:
    void Bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        out_.insert(out_.end(), p, p + n);
    }
    void U8(std::uint8_t v) { out_.push_back(v); }
    void U16(std::uint16_t v) {
        U8(static_cast<std::uint8_t>(v & 0xFF));
        U8(static_cast<std::uint8_t>(v >> 8));
    }
    void U32(std::uint32_t v) {
        U16(static_cast<std::uint16_t>(v & 0xFFFF));
        U16(static_cast<std::uint16_t>(v >> 16));
    }
    void Text(std::string_view s) { Bytes(s.data(), s.size()); }
    // A section whose body `fill` writes; nothing for an empty body.
    template <class Fill>
    void Section(const Tag& tag, Fill fill) {
        Writer body;
        fill(body);
        if (body.out_.empty()) return;
        Bytes(tag.data(), tag.size());
        U32(static_cast<std::uint32_t>(body.out_.size()));
        Bytes(body.out_.data(), body.out_.size());
    }
    std::vector<std::uint8_t> Take() { return std::move(out_); }

private:
    std::vector<std::uint8_t> out_;
};

template <class Visit>
void ForEachSquare(const PuzzleExtras& e, Visit visit) {
    for (int y = 1; y <= GridMax; ++y)
        for (int x = 1; x <= GridMax; ++x) visit(Square{x, y}, e.At({x, y}));
}

void SquareSection(Writer& w, const Tag& tag, const PuzzleExtras& e, bool SquareExtras::*flag) {
    w.Section(tag, [&](Writer& body) {
        ForEachSquare(e, [&](Square s, const SquareExtras& sq) {
            if (!(sq.*flag)) return;
            body.U8(static_cast<std::uint8_t>(s.x));
            body.U8(static_cast<std::uint8_t>(s.y));
        });
    });
}

void TextsSection(Writer& w, const Tag& tag, const PuzzleExtras& e, std::string SquareExtras::*text) {
    w.Section(tag, [&](Writer& body) {
        ForEachSquare(e, [&](Square s, const SquareExtras& sq) {
            const std::string& t = sq.*text;
            if (t.empty()) return;
            const std::size_t n = std::min<std::size_t>(t.size(), 0xFFFF);
            body.U8(static_cast<std::uint8_t>(s.x));
            body.U8(static_cast<std::uint8_t>(s.y));
            body.U16(static_cast<std::uint16_t>(n));
            body.Text(std::string_view(t).substr(0, n));
        });
    });
}

// ---- reading ----

// A cursor over bytes that never reads past their end: a short read gives false.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::size_t Left() const { return bytes_.size() - at_; }
    bool U8(std::uint8_t& v) {
        if (Left() < 1) return false;
        v = bytes_[at_++];
        return true;
    }
    bool U16(std::uint16_t& v) {
        std::uint8_t lo = 0, hi = 0;
        if (Left() < 2 || !U8(lo) || !U8(hi)) return false;
        v = static_cast<std::uint16_t>(lo | (hi << 8));
        return true;
    }
    bool U32(std::uint32_t& v) {
        std::uint16_t lo = 0, hi = 0;
        if (Left() < 4 || !U16(lo) || !U16(hi)) return false;
        v = static_cast<std::uint32_t>(lo) | (static_cast<std::uint32_t>(hi) << 16);
        return true;
    }
    bool Take(std::size_t n, std::span<const std::uint8_t>& out) {
        if (Left() < n) return false;
        out = bytes_.subspan(at_, n);
        at_ += n;
        return true;
    }
    bool Text(std::size_t n, std::string& out) {
        std::span<const std::uint8_t> s;
        if (!Take(n, s)) return false;
        out.assign(reinterpret_cast<const char*>(s.data()), s.size());
        return true;
    }
    bool AtEnd() const { return Left() == 0; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

class TrailerReader {
public:
    TrailerReader(const PuzzleRecord& record, TrailerRead& out) : record_(record), out_(out) {}

    void Read(std::span<const std::uint8_t> bytes) {
        Reader r(bytes);
        std::span<const std::uint8_t> magic;
        std::uint16_t version = 0, flags = 0;
        std::uint32_t checksum = 0, length = 0;
        if (!r.Take(Magic.size(), magic) || !std::equal(magic.begin(), magic.end(), Magic.begin())) {
            return Note("the bytes after the puzzle are not this program's and were left out");
        }
        if (!r.U16(version) || !r.U16(flags) || !r.U32(checksum) || !r.U32(length))
            return Note("a damaged trailer was left out");
        if (version != Version) return Note("a trailer of a later version was left out");
        gridIsCurrent_ = checksum == GridChecksum(record_);
        std::span<const std::uint8_t> sections;
        if (!r.Take(length, sections)) {  // cut short: what is there is read
            NoteDamagedEnd();
            r.Take(r.Left(), sections);
        }
        Sections(sections);
        if (!gridIsCurrent_ && squareDataDropped_)
            Note("the grid was changed by a program that keeps only its classic part: circles, shading, rebus and "
                 "null squares and pencil marks left out");
        if (cluesDropped_ > 0) Note(std::to_string(cluesDropped_) + " rewritten clues kept as the puzzle has them");
    }

private:
    void Sections(std::span<const std::uint8_t> bytes) {
        Reader r(bytes);
        while (!r.AtEnd()) {
            Tag tag{};
            std::span<const std::uint8_t> tagBytes, body;
            std::uint32_t length = 0;
            if (!r.Take(tag.size(), tagBytes) || !r.U32(length) || !r.Take(length, body)) {
                NoteDamagedEnd();
                return;
            }
            std::copy(tagBytes.begin(), tagBytes.end(), tag.begin());
            Section(tag, body);
        }
    }

    void Note(std::string note) { out_.Notes.push_back(std::move(note)); }
    void NoteDamagedEnd() {
        if (!damageNoted_) Note("the damaged end of the trailer was left out");
        damageNoted_ = true;
    }

    // Square data counts only for the grid it was written for, and only inside it.
    SquareExtras* SquareAt(std::uint8_t x, std::uint8_t y) {
        if (!gridIsCurrent_) {
            squareDataDropped_ = true;
            return nullptr;
        }
        if (!record_.Inside(x, y)) return nullptr;
        return &out_.Extras.At({x, y});
    }

    void Section(const Tag& tag, std::span<const std::uint8_t> body) {
        Reader r(body);
        if (tag == Circles) return Flags(r, &SquareExtras::Circled);
        if (tag == Nulls) return Flags(r, &SquareExtras::Null);
        if (tag == Pencils) return Flags(r, &SquareExtras::Pencil);
        if (tag == Shades) return ShadeSquares(r);
        if (tag == Rebuses) return Texts(r, &SquareExtras::Rebus);
        if (tag == RebusGuesses) return Texts(r, &SquareExtras::RebusGuess);
        if (tag == FullClues) return Clues(r);
        if (tag == TitleTag) return Whole(r, out_.Extras.Title);
        if (tag == AuthorTag) return Whole(r, out_.Extras.Author);
        if (tag == CopyrightTag) return Whole(r, out_.Extras.Copyright);
        if (tag == NotesTag) return Whole(r, out_.Extras.Notes);
        if (tag == MadeFromTag) return Whole(r, out_.Extras.MadeFrom);
        if (tag == TimeTag) {
            std::uint32_t seconds = 0;
            if (r.U32(seconds)) out_.Extras.SolvingSeconds = seconds;
            return;
        }
        out_.Extras.Kept.push_back({tag, std::vector<std::uint8_t>(body.begin(), body.end())});
    }

    void Flags(Reader& r, bool SquareExtras::*flag) {
        std::uint8_t x = 0, y = 0;
        while (r.U8(x) && r.U8(y))
            if (SquareExtras* s = SquareAt(x, y)) s->*flag = true;
    }
    void ShadeSquares(Reader& r) {
        std::uint8_t x = 0, y = 0, red = 0, green = 0, blue = 0;
        while (r.U8(x) && r.U8(y) && r.U8(red) && r.U8(green) && r.U8(blue))
            if (SquareExtras* s = SquareAt(x, y)) s->Shade = (std::uint32_t{red} << 16) | (green << 8) | blue;
    }
    void Texts(Reader& r, std::string SquareExtras::*text) {
        std::uint8_t x = 0, y = 0;
        std::uint16_t n = 0;
        std::string t;
        while (r.U8(x) && r.U8(y) && r.U16(n) && r.Text(n, t)) {
            SquareExtras* s = SquareAt(x, y);
            if (!s) continue;
            // The grid's checksum leaves out the solver's letters: an entry counts only
            // while the record's letter is still its first.
            if (text == &SquareExtras::RebusGuess && record_.Guess(x, y) != RecordLetterOf(t)) continue;
            s->*text = t;
        }
    }
    // A whole clue counts only while the record still holds the classic form it was cut
    // to: a program that knows only the record may have rewritten the clue since.
    void Clues(Reader& r) {
        std::uint8_t slot = 0;
        std::uint32_t n = 0;
        std::string text;
        while (r.U8(slot) && r.U32(n) && r.Text(n, text)) {
            if (!PuzzleRecord::IsSlot(slot)) continue;
            if (ClassicClue(text) == record_.Clue(slot).Str()) out_.Extras.Clue(slot) = text;
            else ++cluesDropped_;
        }
    }
    static void Whole(Reader& r, std::string& text) { r.Text(r.Left(), text); }

    const PuzzleRecord& record_;
    TrailerRead& out_;
    bool gridIsCurrent_ = false;
    bool squareDataDropped_ = false;
    bool damageNoted_ = false;
    int cluesDropped_ = 0;
};

}  // namespace

std::uint32_t GridChecksum(const PuzzleRecord& record) {
    const RecordBytes bytes = Serialize(record);
    return Crc32(std::span<const std::uint8_t>(bytes.data(), GuessesOffset));
}

bool IsOwnTrailer(std::span<const std::uint8_t> head) {
    if (head.size() < Magic.size() + 2 || !std::equal(Magic.begin(), Magic.end(), head.begin())) return false;
    const auto version = static_cast<std::uint16_t>(head[4] | head[5] << 8);
    return version <= Version;
}

std::vector<std::uint8_t> WriteTrailer(const PuzzleRecord& record, const PuzzleExtras& extras) {
    if (extras.Empty()) return {};
    Writer w;
    w.Bytes(Magic.data(), Magic.size());
    w.U16(Version);
    w.U16(0);
    w.U32(GridChecksum(record));
    Writer s;  // the sections, whose length the header gives
    SquareSection(s, Circles, extras, &SquareExtras::Circled);
    s.Section(Shades, [&](Writer& body) {
        ForEachSquare(extras, [&](Square at, const SquareExtras& sq) {
            if (!sq.Shade) return;
            body.U8(static_cast<std::uint8_t>(at.x));
            body.U8(static_cast<std::uint8_t>(at.y));
            body.U8(static_cast<std::uint8_t>(*sq.Shade >> 16));
            body.U8(static_cast<std::uint8_t>(*sq.Shade >> 8));
            body.U8(static_cast<std::uint8_t>(*sq.Shade));
        });
    });
    SquareSection(s, Nulls, extras, &SquareExtras::Null);
    SquareSection(s, Pencils, extras, &SquareExtras::Pencil);
    TextsSection(s, Rebuses, extras, &SquareExtras::Rebus);
    TextsSection(s, RebusGuesses, extras, &SquareExtras::RebusGuess);
    s.Section(FullClues, [&](Writer& body) {
        for (int k = 1; k <= ClueSlotCount; ++k) {
            const std::string& clue = extras.Clue(k);
            if (clue.empty()) continue;
            body.U8(static_cast<std::uint8_t>(k));
            body.U32(static_cast<std::uint32_t>(clue.size()));
            body.Text(clue);
        }
    });
    s.Section(TitleTag, [&](Writer& body) { body.Text(extras.Title); });
    s.Section(AuthorTag, [&](Writer& body) { body.Text(extras.Author); });
    s.Section(CopyrightTag, [&](Writer& body) { body.Text(extras.Copyright); });
    s.Section(NotesTag, [&](Writer& body) { body.Text(extras.Notes); });
    s.Section(MadeFromTag, [&](Writer& body) { body.Text(extras.MadeFrom); });
    if (extras.SolvingSeconds > 0) s.Section(TimeTag, [&](Writer& body) { body.U32(extras.SolvingSeconds); });
    for (const KeptSection& kept : extras.Kept) {
        s.Bytes(kept.Tag.data(), kept.Tag.size());
        s.U32(static_cast<std::uint32_t>(kept.Bytes.size()));
        s.Bytes(kept.Bytes.data(), kept.Bytes.size());
    }
    const std::vector<std::uint8_t> sections = s.Take();
    w.U32(static_cast<std::uint32_t>(sections.size()));
    w.Bytes(sections.data(), sections.size());
    return w.Take();
}

TrailerRead ReadTrailer(const PuzzleRecord& record, std::span<const std::uint8_t> bytes) {
    TrailerRead read;
    if (!bytes.empty()) TrailerReader(record, read).Read(bytes);
    return read;
}

}  // namespace plenk

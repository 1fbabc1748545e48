#include "model/PuzzleDocument.h"

#include <algorithm>

#include "model/Answers.h"
#include "model/RecordConversion.h"
#include "model/WindowsAnsi.h"

namespace plenk {

namespace {

bool SameBytes(const ClueString& a, const ClueString& b) {
    return a.Length() == b.Length() && a.RawChars() == b.RawChars();
}

// Taking a step back draws again what doing it drew, but for a check: its squares are
// drawn plain again, without their crosses.
DocumentChange UndoneShown(const DocumentChange& done) {
    DocumentChange undone = done;
    undone.History = true;
    if (!done.Crossed.empty()) {
        undone.Letters = ShortList<Square, 2>(done.Crossed);
        undone.Crossed.clear();
    }
    return undone;
}

}  // namespace

PuzzleDocument::PuzzleDocument() = default;
PuzzleDocument::~PuzzleDocument() = default;

void PuzzleDocument::Open(const PuzzleRecord& record, const PuzzleExtras& extras) {
    record_ = record;
    extras_ = extras;
    steps_.clear();
    done_ = 0;
    savedAt_ = 0;
    changed_ = false;
    savedSeconds_ = extras.SolvingSeconds;
    tally_.Recount(record_, extras_);
}

std::int32_t PuzzleDocument::Get(Field field, Square at) const {
    switch (field) {
    case Field::Size: return record_.Size;
    case Field::Solution: return record_.Sol(at.x, at.y);
    case Field::Guess: return record_.Guess(at.x, at.y);
    case Field::AcrossRef: return record_.Refs(at.x, at.y).AcrossClue;
    case Field::DownRef: return record_.Refs(at.x, at.y).DownClue;
    case Field::Circled: return extras_.At(at).Circled;
    case Field::Shade: return extras_.At(at).Shade ? static_cast<std::int32_t>(*extras_.At(at).Shade) : -1;
    case Field::Null: return extras_.At(at).Null;
    case Field::Pencil: return extras_.At(at).Pencil;
    }
    return 0;
}

void PuzzleDocument::Put(Field field, Square at, std::int32_t value) {
    switch (field) {
    case Field::Size: record_.Size = static_cast<std::int16_t>(value); break;
    case Field::Solution: record_.Sol(at.x, at.y) = static_cast<std::uint8_t>(value); break;
    case Field::Guess: record_.Guess(at.x, at.y) = static_cast<std::uint8_t>(value); break;
    case Field::AcrossRef: record_.Refs(at.x, at.y).AcrossClue = static_cast<std::int16_t>(value); break;
    case Field::DownRef: record_.Refs(at.x, at.y).DownClue = static_cast<std::int16_t>(value); break;
    case Field::Circled: extras_.At(at).Circled = value != 0; break;
    case Field::Shade:
        extras_.At(at).Shade = value < 0 ? std::nullopt : std::optional<std::uint32_t>(static_cast<std::uint32_t>(value));
        break;
    case Field::Null: extras_.At(at).Null = value != 0; break;
    case Field::Pencil: extras_.At(at).Pencil = value != 0; break;
    }
}

// Only what differs is kept: setting a square to what it holds is no step.
void PuzzleDocument::Set(Step& step, Field field, Square at, std::int32_t value) {
    const std::int32_t before = Get(field, at);
    if (before == value) return;
    Put(field, at, value);
    step.fields.push_back({field, at, before, value});
}

std::string& PuzzleDocument::TextOf(Text text, Square at, int slot) {
    switch (text) {
    case Text::Rebus: return extras_.At(at).Rebus;
    case Text::RebusGuess: return extras_.At(at).RebusGuess;
    case Text::Clue: return extras_.Clue(slot);
    case Text::Title: return extras_.Title;
    case Text::Author: return extras_.Author;
    case Text::Copyright: return extras_.Copyright;
    case Text::Notes: break;
    }
    return extras_.Notes;
}

void PuzzleDocument::SetText(Step& step, Text text, Square at, int slot, const std::string& value) {
    std::string& now = TextOf(text, at, slot);
    if (now == value) return;
    step.texts.push_back({text, at, slot, now, value});
    now = value;
}

void PuzzleDocument::SetClueString(Step& step, int slot, const ClueString& text) {
    ClueString& clue = record_.Clue(slot);
    if (SameBytes(clue, text)) return;
    step.clues.push_back({slot, clue, text});
    clue = text;
}

void PuzzleDocument::Replace(Step& step, const PuzzleRecord& record, const PuzzleExtras* extras) {
    Set(step, Field::Size, {}, record.Size);
    for (int x = 1; x <= GridMax; ++x)
        for (int y = 1; y <= GridMax; ++y) {
            const Square s{x, y};
            Set(step, Field::Solution, s, record.Sol(x, y));
            Set(step, Field::Guess, s, record.Guess(x, y));
            Set(step, Field::AcrossRef, s, record.Refs(x, y).AcrossClue);
            Set(step, Field::DownRef, s, record.Refs(x, y).DownClue);
            if (!extras) continue;
            const SquareExtras& e = extras->At(s);
            Set(step, Field::Circled, s, e.Circled);
            Set(step, Field::Shade, s, e.Shade ? static_cast<std::int32_t>(*e.Shade) : -1);
            Set(step, Field::Null, s, e.Null);
            Set(step, Field::Pencil, s, e.Pencil);
            SetText(step, Text::Rebus, s, 0, e.Rebus);
            SetText(step, Text::RebusGuess, s, 0, e.RebusGuess);
        }
    for (int k = 1; k <= ClueSlotCount; ++k) {
        SetClueString(step, k, record.Clue(k));
        if (extras) SetText(step, Text::Clue, {}, k, extras->Clue(k));
    }
    if (!extras) return;
    SetText(step, Text::Title, {}, 0, extras->Title);
    SetText(step, Text::Author, {}, 0, extras->Author);
    SetText(step, Text::Copyright, {}, 0, extras->Copyright);
    SetText(step, Text::Notes, {}, 0, extras->Notes);
    // The solving time, the file the puzzle was made from and the sections of other
    // programs are no step of the user's.
    extras_.SolvingSeconds = extras->SolvingSeconds;
    extras_.MadeFrom = extras->MadeFrom;
    extras_.Kept = extras->Kept;
}

void PuzzleDocument::CarrySquare(Step& step, const PuzzleEdit::SquareSet& set, bool pencil) {
    const Square s = set.at;
    switch (set.op) {
    case PuzzleEdit::SquareOp::Guess:
        Set(step, Field::Guess, s, set.value);
        Set(step, Field::Pencil, s, pencil && set.value != 0);
        SetText(step, Text::RebusGuess, s, 0, {});  // one letter typed over a rebus entry
        step.shown.Letters.push_back(s);
        break;
    case PuzzleEdit::SquareOp::Solution:
        Set(step, Field::Solution, s, set.value);
        SetText(step, Text::Rebus, s, 0, {});
        step.shown.Letters.push_back(s);
        break;
    case PuzzleEdit::SquareOp::Block:
    case PuzzleEdit::SquareOp::Null: {
        // A null square reads as black to a program that knows only the record.
        const bool on = set.value != 0;
        Set(step, Field::Solution, s, on ? BlackSquare : 0);
        Set(step, Field::AcrossRef, s, 0);
        Set(step, Field::DownRef, s, 0);
        Set(step, Field::Null, s, set.op == PuzzleEdit::SquareOp::Null && on);
        SetText(step, Text::Rebus, s, 0, {});
        SetText(step, Text::RebusGuess, s, 0, {});
        step.shown.Blocks.push_back(s);
        break;
    }
    case PuzzleEdit::SquareOp::Circle:
        Set(step, Field::Circled, s, set.value);
        step.shown.Marks.push_back(s);
        break;
    case PuzzleEdit::SquareOp::Shade:
        Set(step, Field::Shade, s, set.value);
        step.shown.Marks.push_back(s);
        break;
    case PuzzleEdit::SquareOp::Pencil:
        Set(step, Field::Pencil, s, set.value);
        step.shown.Marks.push_back(s);
        break;
    }
}

void PuzzleDocument::CarryText(Step& step, const PuzzleEdit::TextSet& set, bool pencil) {
    const Square s = set.at;
    switch (set.op) {
    case PuzzleEdit::TextOp::Rebus:
        if (!record_.Inside(s.x, s.y)) return;
        Set(step, Field::Solution, s, RecordLetterOf(set.text));
        SetText(step, Text::Rebus, s, 0, IsRebusText(set.text) ? set.text : std::string());
        step.shown.Letters.push_back(s);
        return;
    case PuzzleEdit::TextOp::RebusGuess:
        if (!record_.Inside(s.x, s.y)) return;
        Set(step, Field::Guess, s, RecordLetterOf(set.text));
        Set(step, Field::Pencil, s, pencil && RecordLetterOf(set.text) != 0);
        SetText(step, Text::RebusGuess, s, 0, IsRebusText(set.text) ? set.text : std::string());
        step.shown.Letters.push_back(s);
        return;
    case PuzzleEdit::TextOp::Clue:
    case PuzzleEdit::TextOp::ClueText: {
        if (!PuzzleRecord::IsSlot(set.slot) || !record_.Inside(s.x, s.y)) return;
        Set(step, set.dir == Dir::Across ? Field::AcrossRef : Field::DownRef, s, set.slot);
        const bool whole = set.op == PuzzleEdit::TextOp::ClueText;
        const std::string classic = whole ? ClassicClue(set.text) : set.text;
        ClueString text = record_.Clue(set.slot);
        text.Assign(classic);
        SetClueString(step, set.slot, text);
        if (whole) SetText(step, Text::Clue, {}, set.slot, Utf8FromAnsi(classic) == set.text ? std::string() : set.text);
        step.shown.Clues.push_back(set.slot);
        return;
    }
    case PuzzleEdit::TextOp::Info:
        SetText(step, static_cast<Text>(static_cast<int>(Text::Title) + set.slot), {}, 0, set.text);
        step.shown.Info = true;
        return;
    }
}

PuzzleDocument::Step PuzzleDocument::Carry(const PuzzleEdit& edit) {
    Step step;
    for (const PuzzleEdit::SquareSet& set : edit.squares_)
        if (record_.Inside(set.at.x, set.at.y)) CarrySquare(step, set, edit.pencil_);
    for (const PuzzleEdit::TextSet& set : edit.texts_) CarryText(step, set, edit.pencil_);
    if (edit.whole_) {
        Replace(step, *edit.whole_, edit.wholeExtras_.get());
        step.shown.Whole = true;
        step.shown.Info = edit.wholeExtras_ != nullptr;
    }
    step.shown.Crossed = edit.crossed_;
    step.content = edit.crossed_.empty();
    return step;
}

void PuzzleDocument::Apply(const PuzzleEdit& edit) {
    Step step = Carry(edit);
    DropStaleRevealMarks(step.shown);
    UpdateTally(step.shown);
    if (step.content && !edit.quiet_) changed_ = true;
    if (!step.Alters()) return Tell(step.shown);
    // The steps that could have been redone would no longer meet the record they left.
    DropRedoSteps();
    if (edit.quiet_) return Tell(step.shown);
    Keep(std::move(step));
    Tell(steps_.back().shown);
}

// With them goes the saved state, if it was among them.
void PuzzleDocument::DropRedoSteps() {
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    if (savedAt_ && *savedAt_ > done_) savedAt_.reset();
}

// The oldest steps go beyond the most the history keeps.
void PuzzleDocument::Keep(Step step) {
    steps_.push_back(std::move(step));
    ++done_;
    if (steps_.size() > MaxSteps) {
        steps_.pop_front();
        --done_;
        if (savedAt_) savedAt_ = *savedAt_ == 0 ? std::nullopt : std::optional<std::size_t>(*savedAt_ - 1);
    }
}

bool PuzzleDocument::Undo() {
    if (!CanUndo()) return false;
    const Step& step = steps_[--done_];
    for (auto it = step.texts.rbegin(); it != step.texts.rend(); ++it) TextOf(it->text, it->at, it->slot) = it->before;
    for (auto it = step.clues.rbegin(); it != step.clues.rend(); ++it) record_.Clue(it->slot) = it->before;
    for (auto it = step.fields.rbegin(); it != step.fields.rend(); ++it) Put(it->field, it->at, it->before);
    changed_ = DiffersFromSaved();
    DropStaleRevealMarks(step.shown);
    UpdateTally(step.shown);
    Tell(UndoneShown(step.shown));
    return true;
}

bool PuzzleDocument::Redo() {
    if (!CanRedo()) return false;
    const Step& step = steps_[done_++];
    for (const FieldChange& f : step.fields) Put(f.field, f.at, f.after);
    for (const ClueChange& c : step.clues) record_.Clue(c.slot) = c.after;
    for (const TextChange& t : step.texts) TextOf(t.text, t.at, t.slot) = t.after;
    changed_ = DiffersFromSaved();
    DropStaleRevealMarks(step.shown);
    UpdateTally(step.shown);
    DocumentChange redone = step.shown;
    redone.History = true;
    Tell(redone);
    return true;
}

void PuzzleDocument::MarkSaved() {
    savedAt_ = done_;
    changed_ = false;
    savedSeconds_ = extras_.SolvingSeconds;
}

bool PuzzleDocument::DiffersFromSaved() const {
    if (!savedAt_) return true;
    const std::size_t from = std::min(*savedAt_, done_), to = std::max(*savedAt_, done_);
    return std::any_of(steps_.begin() + static_cast<std::ptrdiff_t>(from), steps_.begin() + static_cast<std::ptrdiff_t>(to),
                       [](const Step& s) { return s.content; });
}

// A revealed square's mark says the answer was shown there: once its letter is changed to
// anything else, erased included, the mark would tell the solver wrong. Done before the
// views hear of the change, so that they draw the square without it.
void PuzzleDocument::DropStaleRevealMarks(const DocumentChange& change) {
    const auto drop = [this](Square s) {
        bool& mark = run_.RevealMarks[s.x - 1][s.y - 1];
        if (mark && !IsRightGuess(record_, extras_, s)) mark = false;
    };
    for (const Square s : change.Letters) drop(s);
    if (change.Whole) record_.ForEachSquare([&](int x, int y) { drop({x, y}); });
}

// Every change to a square's letter or answer lists the square among its letters or its
// blocks, or is a change of the whole.
void PuzzleDocument::UpdateTally(const DocumentChange& change) {
    if (change.Whole) return tally_.Recount(record_, extras_);
    for (const Square s : change.Letters) tally_.Update(record_, extras_, s);
    for (const Square s : change.Blocks) tally_.Update(record_, extras_, s);
}

void PuzzleDocument::Tell(const DocumentChange& change) const {
    if (listener_) listener_(change);
}

}  // namespace plenk

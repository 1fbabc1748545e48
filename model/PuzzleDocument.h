#pragma once
// The one puzzle of the program: its record, what the record cannot hold (its extras),
// the state of the run that belongs to it, and the history of its changes. Every change
// comes through Apply, which keeps what the change replaced (Undo and Redo walk that
// history), says whether the puzzle differs from its file, and tells the views what to
// draw again.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/GridTally.h"
#include "model/PuzzleEdit.h"
#include "model/PuzzleExtras.h"
#include "model/PuzzleRecord.h"
#include "model/RunState.h"

namespace plenk {

// What a change, an undo or a redo did, for the views.
struct DocumentChange {
    ShortList<Square, 2> Letters;  // letters set, each square drawn again on its own, in order
    ShortList<Square, 2> Blocks;   // squares made black, white or null, drawn again together
    ShortList<Square, 2> Marks;    // squares circled, shaded or pencilled, drawn again together
    std::vector<Square> Crossed;   // a check's crosses, drawn over their squares
    std::vector<int> Clues;        // clue slots whose text was set
    bool Info = false;             // the title, author, copyright or notes
    bool Whole = false;            // anything may have changed: the grid is drawn afresh
    bool History = false;          // an undo or a redo, not an edit of the user's
};

class PuzzleDocument {
public:
    using Listener = std::function<void(const DocumentChange&)>;
    // More than any session of solving or building needs to take back.
    static constexpr std::size_t MaxSteps = 2000;

    PuzzleDocument();
    ~PuzzleDocument();
    PuzzleDocument(const PuzzleDocument&) = delete;
    PuzzleDocument& operator=(const PuzzleDocument&) = delete;

    const PuzzleRecord& Record() const { return record_; }
    const PuzzleExtras& Extras() const { return extras_; }
    RunState& Run() { return run_; }
    const RunState& Run() const { return run_; }
    // The empty and the wrong squares of the solver's letters, as the record holds them now.
    const GridTally& Tally() const { return tally_; }

    // A puzzle as its file holds it: no history, nothing changed. Tells no view: the
    // caller shows the new puzzle as a whole.
    void Open(const PuzzleRecord& record, const PuzzleExtras& extras = {});
    // Carries the edit out and tells the listener. Every edit counts as a change to save,
    // as every accepted key does, even one that sets what was there; one that did alter
    // something is a step to undo, the steps that could be redone are gone.
    void Apply(const PuzzleEdit& edit);

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    // The last step taken back, or the last taken back done again; false when there is none.
    bool Undo();
    bool Redo();

    // Whether the record holds changes not yet in its file. Undoing or redoing back to the
    // state last saved clears it.
    bool Changed() const { return changed_; }
    // The record is as its file has it now (a save), or the changes are settled without
    // being kept: the close check has nothing more to ask about them.
    void MarkSaved();

    // The solver's time on the puzzle, kept with it in its file and written with it, but no
    // step to undo and, alone, no change that asks for a save.
    void SetSolvingSeconds(std::uint32_t seconds) { extras_.SolvingSeconds = seconds; }
    // Whether the time differs from what the file was last given: the puzzle is written
    // for it, without a question, when it is left.
    bool SolvingTimeUnsaved() const { return extras_.SolvingSeconds != savedSeconds_; }

    // Who draws the changes: the window that shows the puzzle.
    void SetListener(Listener listener) { listener_ = std::move(listener); }

private:
    // One square's field, or the grid's side, as it was and as the step left it.
    enum class Field : std::uint8_t { Size, Solution, Guess, AcrossRef, DownRef, Circled, Shade, Null, Pencil };
    struct FieldChange {
        Field field;
        Square at;
        std::int32_t before;
        std::int32_t after;
    };
    struct ClueChange {
        int slot;
        ClueString before;  // byte for byte, as the file holds the slot
        ClueString after;
    };
    // A text of the extras: a square's rebus answer or entry, a slot's whole clue, or one of
    // the puzzle's own texts.
    enum class Text : std::uint8_t { Rebus, RebusGuess, Clue, Title, Author, Copyright, Notes };
    struct TextChange {
        Text text;
        Square at;
        int slot;
        std::string before;
        std::string after;
    };
    struct Step {
        ShortList<FieldChange, 3> fields;  // a letter, or a black square's answer and references
        std::vector<ClueChange> clues;
        std::vector<TextChange> texts;
        DocumentChange shown;  // what the views draw again when it is done or redone
        bool content = true;   // false for a check, which changes nothing to save
        bool Alters() const {
            return !fields.empty() || !clues.empty() || !texts.empty() || !shown.Crossed.empty();
        }
    };

    std::int32_t Get(Field field, Square at) const;
    void Put(Field field, Square at, std::int32_t value);
    void Set(Step& step, Field field, Square at, std::int32_t value);
    std::string& TextOf(Text text, Square at, int slot);
    void SetText(Step& step, Text text, Square at, int slot, const std::string& value);
    void SetClueString(Step& step, int slot, const ClueString& text);
    void CarrySquare(Step& step, const PuzzleEdit::SquareSet& set, bool pencil);
    void CarryText(Step& step, const PuzzleEdit::TextSet& set, bool pencil);
    void Replace(Step& step, const PuzzleRecord& record, const PuzzleExtras* extras);
    Step Carry(const PuzzleEdit& edit);
    void DropRedoSteps();
    void Keep(Step step);
    bool DiffersFromSaved() const;
    void DropStaleRevealMarks(const DocumentChange& change);
    void UpdateTally(const DocumentChange& change);
    void Tell(const DocumentChange& change) const;

    PuzzleRecord record_;
    PuzzleExtras extras_;
    RunState run_;
    GridTally tally_;
    std::deque<Step> steps_;
    std::size_t done_ = 0;                   // steps_[0 .. done_) are in the record
    std::optional<std::size_t> savedAt_ = 0;  // where the file stands in the history; none: beyond it
    bool changed_ = false;
    std::uint32_t savedSeconds_ = 0;  // the solving time the file was last given
    Listener listener_;
};

}  // namespace plenk

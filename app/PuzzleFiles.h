#pragma once
// Choosing, checking, loading, creating, writing and reloading the puzzle file, settling
// unsaved changes, setting a solved puzzle aside, and finding a puzzle's author.
#include <optional>
#include <string>

#include "model/PuzzleDocument.h"
#include "platform/FileNames.h"

namespace plenk {

enum class PuzzleCommand { Solve, ConstructOpen, ConstructNew };

// Runs the file dialog; on OK the chosen path is in DialogPath.
bool ChoosePuzzle(PuzzlePaths& paths, PuzzleCommand kind);
bool CheckPuzzleName(const std::string& path);
// The puzzle at DialogPath into the document, which then goes by that file and holds its
// lock. When another instance of the program has the file open, the user chooses between
// opening it here without the lock, read-only, and not opening it.
bool LoadPuzzle(PuzzleDocument& doc, PuzzlePaths& paths);
bool CreatePuzzle(PuzzleDocument& doc, PuzzlePaths& paths, int size);
// Writes the record and its extras (the trailer) into PuzzleFile, synced to the disk, after asking when another
// program has changed the file since this one read or wrote it; a failure is reported
// and returned, as is a No to that question.
bool WritePuzzle(PuzzleDocument& doc);
// Writes the record and its extras into PuzzleFile only where nothing needs asking: no other instance
// writes the file, and nobody else changed it. Why not, otherwise.
FileOutcome WritePuzzleWithoutQuestions(PuzzleDocument& doc);
// Whether Save cannot write PuzzleFile now: another instance of the program has it open,
// or this user may not write it. The caption says so.
bool PuzzleReadOnly(const RunState& state);
// A puzzle being solved whose solving time alone has changed is written for it without a
// word, as leaving a puzzle being solved always writes it: leaving it never asks, and a
// failure costs no letter.
void WriteSolvingTime(PuzzleDocument& doc);
// The record and its extras as the file holds them, in one step that Undo can take back.
bool ReloadPuzzle(PuzzleDocument& doc);
// After a write failed: asks whether to go on without saving; true for Yes.
bool GoOnWithoutSaving();
// Settles unsaved changes before another puzzle is chosen; false when a write failed and
// the user stays with this puzzle.
bool SettleChanges(PuzzleDocument& doc);
void RetirePuzzle(PuzzleDocument& doc, PuzzlePaths& paths);

// A puzzle under construction keeps a recovery copy beside its file (RecoveryCopy), and
// where nobody can be asked (the program is being ended from outside) its file is never
// written over: the record goes into the copy.
std::string RecoveryPath(const std::string& puzzleFile);
// Writes the record and its extras into the copy at `copy`, in place when there is one,
// so that no new room on the disk is needed for the record.
FileOutcome WriteRecoveryCopy(const std::string& copy, const PuzzleRecord& record, const PuzzleExtras& extras);
// When the puzzle just opened for construction has a recovery copy newer than itself that
// holds another record, offers to open the copy instead; the puzzle file keeps its place
// until it is saved. Not where another instance writes the puzzle: the copy is its own.
void OfferRecoveryCopy(PuzzleDocument& doc);
// At most this many characters of an author follow the byline's "by ".
inline constexpr std::size_t BylineAuthorLength = 22;
// "by " and at most 22 characters of the author, when the bylines file beside the puzzle
// has a line for it.
std::optional<std::string> LookUpByline(const std::string& puzzlePath);

}  // namespace plenk

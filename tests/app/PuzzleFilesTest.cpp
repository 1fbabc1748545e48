/*
 * Tests the life of a puzzle file against real files on disk: choosing a name, loading, creating,
 * saving, retiring, recovering, and looking up its byline. A typical test queues the user's
 * answers in script first, makes the call that asks for them, then checks the questions asked, the
 * record in memory and the record read back from disk. DialogPath carries the chosen name in; a
 * successful load copies it to PuzzlePath and State.PuzzleFile, and later saves go to
 * State.PuzzleFile. The order matters, since an answer has to be queued before the call that needs
 * it.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fstream>
#include <unistd.h>

#include "AnotherUser.h"
#include "AppFixture.h"
#include "Fifo.h"
#include "FullDisk.h"
#include "app/PuzzleFiles.h"
#include "model/PuzzleFile.h"
#include "platform/FileDialog.h"

namespace plenk {
namespace {

using test::AppFixture;

// GoogleTest builds a new fixture object for each test, so paths starts out fresh and nothing set
// in one test reaches the next.
class PuzzleFilesTest : public AppFixture {
protected:
    // The letter in square (1, 1) is a marker: tests give the file and the document different
    // letters, and the one found later tells which record was kept. The size is not checked here,
    // so a test can also build a record that loading must refuse.
    PuzzleRecord Record(int size, char first = 'A') {
        PuzzleRecord r;
        r.Size = static_cast<std::int16_t>(size);
        r.Sol(1, 1) = static_cast<std::uint8_t>(first);
        return r;
    }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a lookup reads it. Binary mode keeps the \r\n line ends as given, and a second call replaces
    // the earlier text.
    void WriteBylines(const std::string& text) { std::ofstream(Path("plenk.bys"), std::ios::binary) << text; }
    PuzzlePaths paths;
};

TEST_F(PuzzleFilesTest, EachKindOfCommandAsksWithItsCaptionAndStartingName) {
    const struct { PuzzleCommand kind; const char* caption; const char* initial; const char* dialog; } cases[] = {
        {PuzzleCommand::Solve, "Solve puzzle", "*.PLZ", "Puzzle Open"},
        {PuzzleCommand::ConstructOpen, "Construct open puzzle", "*.PLZ", "Puzzle Open"},
        {PuzzleCommand::ConstructNew, "Construct new puzzle", "UNTITLED.PLZ", "Puzzle Save As"},
    };
    for (const auto& c : cases) {
        // The answer is queued before the call because ChoosePuzzle returns only once its dialog
        // has been answered.
        script.ThenFile(Path("x.plz"));
        ASSERT_TRUE(ChoosePuzzle(paths, c.kind));
        EXPECT_EQ(paths.DialogPath, Path("x.plz"));
        EXPECT_EQ(script.asked.back().caption, c.caption);
        EXPECT_EQ(script.asked.back().text, c.initial);
        EXPECT_EQ(script.asked.back().dialogName, c.dialog);
    }
    // No file stands for a dialog left without a choice; ChoosePuzzle then returns false, and the
    // caller must not go on to load or create.
    script.ThenFile(std::nullopt);
    EXPECT_FALSE(ChoosePuzzle(paths, PuzzleCommand::Solve));
}

TEST_F(PuzzleFilesTest, ANameTypedWithoutExtensionPassesTheCheck) {
    // The name typed below has no directory, so the current directory is moved to the test's own.
    // This holds for the whole process, not just this test.
    QDir::setCurrent(dir.path());
    // The callback works on the real dialog object instead of supplying a finished path, so the
    // dialog's own handling of the name is tested. The cast is unchecked and relies on
    // ConstructNew opening a FileDialog.
    script.Then({IDOK, std::nullopt, [](TemplateDialog& d) { static_cast<FileDialog&>(d).TypeAndAccept("quiz"); }});
    ASSERT_TRUE(ChoosePuzzle(paths, PuzzleCommand::ConstructNew));
    // The dialog adds the extension: "quiz" comes back as "quiz.plz", which is why the name check
    // on the next line passes.
    EXPECT_EQ(QFileInfo(QString::fromStdString(paths.DialogPath)).fileName(), "quiz.plz");
    EXPECT_TRUE(CheckPuzzleName(paths.DialogPath));
}

TEST_F(PuzzleFilesTest, OnlyPlzPathsAreAccepted) {
    EXPECT_FALSE(CheckPuzzleName(Path("notes.txt")));
    // Exactly one message, counted before the valid name is tried; index 0 below would be out of
    // range without this assertion.
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_EQ(script.asked[0].text, "Not a valid PLZ puzzle.");
    // The extension is compared without regard to case.
    EXPECT_TRUE(CheckPuzzleName(Path("MEADOW.PLZ")));
}

TEST_F(PuzzleFilesTest, ABadFileLeavesRecordAndPathsUntouched) {
    // A puzzle is already open, so that a failed load has something it could damage: size 15,
    // marker K, and both paths set.
    document.Open(Record(15, 'K'));
    State.PuzzleFile = "/old/k.plz";
    paths.PuzzlePath = "/old/k.plz";
    for (const char* bad : {"missing.plz", "size30.plz"}) {
        // Only the second file is made. The first case fails because there is no file, the second
        // because a file that can be read holds size 30, which loading refuses.
        if (std::string(bad) == "size30.plz") MakePuzzleFile(bad, Record(30));
        paths.DialogPath = Path(bad);
        EXPECT_FALSE(LoadPuzzle(document, paths)) << bad;
        EXPECT_EQ(script.asked.back().text, "Puzzle bad or not found.");
        EXPECT_EQ(Puzzle.Size, 15);
        EXPECT_EQ(Puzzle.Sol(1, 1), 'K');
        EXPECT_EQ(State.PuzzleFile, "/old/k.plz");
        EXPECT_EQ(paths.PuzzlePath, "/old/k.plz");
    }
    // The same document and paths now take a good file, which shows that the refusals above came
    // from the files and not from the setup.
    paths.DialogPath = MakePuzzleFile("good.plz", Record(13, 'G'));
    ASSERT_TRUE(LoadPuzzle(document, paths));
    EXPECT_EQ(Puzzle.Sol(1, 1), 'G');
    EXPECT_EQ(State.PuzzleFile, Path("good.plz"));
    EXPECT_EQ(paths.PuzzlePath, Path("good.plz"));
}

TEST_F(PuzzleFilesTest, CreatingOverAnExistingFileAsksFirst) {
    paths.DialogPath = MakePuzzleFile("old.plz", Record(11, 'O'));
    document.Open(Record(15, 'K'));
    // No must stop the creation before the open puzzle is touched: its size stays 15, not the 13
    // asked for.
    script.ThenId(IDNO);
    EXPECT_FALSE(CreatePuzzle(document, paths, 13));
    EXPECT_EQ(script.asked.back().text, "Do you want to overwrite?");
    EXPECT_EQ(script.asked.back().caption, "Puzzle already exists");
    EXPECT_EQ(Puzzle.Size, 15);
    script.ThenId(IDYES);
    ASSERT_TRUE(CreatePuzzle(document, paths, 13));
    EXPECT_EQ(Puzzle.Size, 13);
    // The new grid is blank: the marker is neither K from the document nor O from the file written
    // over.
    EXPECT_EQ(Puzzle.Sol(1, 1), 0);
    PuzzleRecord onDisk;
    ASSERT_TRUE(ReadPuzzleFile(paths.DialogPath, onDisk));
    EXPECT_EQ(onDisk.Size, 13);
    // The length is checked as well as the size field, since a file cut short could still begin
    // with a correct size.
    EXPECT_EQ(QFileInfo(QString::fromStdString(paths.DialogPath)).size(), 14156);
}

TEST_F(PuzzleFilesTest, ANewPuzzleOnAFullDiskLeavesNoFileAndTheOldOneWhole) {
    document.Open(Record(15, 'K'));
    const std::string old = MakePuzzleFile("old.plz", Record(11, 'O'));
    // Two rounds: a name not yet in use, where no partial file may remain, and an existing file,
    // whose old contents must survive the failed write.
    for (const std::string& path : {Path("new.plz"), old}) {
        paths.DialogPath = path;
        // Only the existing file brings up the overwrite question, so only that round needs a Yes
        // before the failure message.
        if (path == old) script.ThenId(IDYES);
        {
            // The shortage lasts only for this block, so the checks after it and the next round
            // run with the disk back to normal.
            test::FullDisk full(100);
            EXPECT_FALSE(CreatePuzzle(document, paths, 13));
        }
        // The disk here is full as a file size limit makes it: the system says so in its words.
        EXPECT_EQ(script.asked.back().text, "Cannot create the puzzle file: File too large.");
        // Creation fails before the document is replaced, so the user still has the puzzle that
        // was open.
        EXPECT_EQ(Puzzle.Sol(1, 1), 'K');
    }
    EXPECT_FALSE(FileExists(Path("new.plz")));
    PuzzleRecord onDisk;
    ASSERT_TRUE(ReadPuzzleFile(old, onDisk));
    EXPECT_EQ(onDisk.Sol(1, 1), 'O');
    EXPECT_EQ(QFileInfo(QString::fromStdString(old)).size(), 14156);
}

TEST_F(PuzzleFilesTest, SettlingWritesInSolveModeAndAsksInConstructMode) {
    // The file holds A and the document B, so the letter read back tells whether settling wrote.
    State.PuzzleFile = MakePuzzleFile("s.plz", Record(11, 'A'));
    document.Open(Record(11, 'B'));
    MarkChanged();
    SettleChanges(document);
    EXPECT_TRUE(script.asked.empty());
    EXPECT_FALSE(document.Changed());
    PuzzleRecord onDisk;
    ASSERT_TRUE(ReadPuzzleFile(State.PuzzleFile, onDisk));
    EXPECT_EQ(onDisk.Sol(1, 1), 'B');

    // From here the same file holds B and the document C; after a No the file must still say B.
    State.Mode = PuzzleMode::Construct;
    document.Open(Record(11, 'C'));
    MarkChanged();
    script.ThenId(IDNO);
    SettleChanges(document);
    EXPECT_EQ(script.asked.back().text, "Save current changes?");
    EXPECT_FALSE(document.Changed()) << "settled, though not written";
    ASSERT_TRUE(ReadPuzzleFile(State.PuzzleFile, onDisk));
    EXPECT_EQ(onDisk.Sol(1, 1), 'B') << "No leaves the file as it was";
}

TEST_F(PuzzleFilesTest, RetiringRenamesToPlBangAndLaterWritesGoThere) {
    paths.PuzzlePath = MakePuzzleFile("a.plz", Record(11, 'A'));
    State.PuzzleFile = paths.PuzzlePath;
    document.Open(Record(11, 'S'));
    MarkChanged();
    // The path to write to is in the run state, not in paths: State.PuzzleFile moves to the new
    // name while PuzzlePath keeps the old one, so code that uses either must know which it wants.
    RetirePuzzle(document, paths);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Path("a.plz"))));
    EXPECT_EQ(State.PuzzleFile, Path("a.PL!"));
    EXPECT_EQ(paths.PuzzlePath, Path("a.plz"));
    EXPECT_FALSE(document.Changed());
    // A later edit proves the move: T has to arrive in a.PL!, because WritePuzzle is given only
    // the document and takes the file name from its state.
    Rewrite([&](PuzzleRecord& p) { p.Sol(1, 1) = 'T'; });
    ASSERT_TRUE(WritePuzzle(document));
    PuzzleRecord onDisk;
    ASSERT_TRUE(ReadPuzzleFile(Path("a.PL!"), onDisk));
    EXPECT_EQ(onDisk.Sol(1, 1), 'T');
}

// The extension gives way, however long: a name the ".plz" check let through keeps its
// stem whole.
TEST_F(PuzzleFilesTest, RetiringReplacesTheExtensionWhateverItsLength) {
    // Only the part after the last dot is replaced: "c.plz.backup" loses ".backup" and becomes
    // "c.plz.PL!", not "c.PL!".
    paths.PuzzlePath = MakePuzzleFile("c.plz.backup", Record(11, 'A'));
    State.PuzzleFile = paths.PuzzlePath;
    document.Open(Record(11, 'S'));
    RetirePuzzle(document, paths);
    EXPECT_EQ(State.PuzzleFile, Path("c.plz.PL!"));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(Path("c.plz.PL!"))));
}

// Nothing is lost: the record goes into the file under its old name, without a word.
TEST_F(PuzzleFilesTest, ARenameOntoAnExistingFileIsSilentAndWritingGoesOn) {
    paths.PuzzlePath = MakePuzzleFile("b.plz", Record(11, 'A'));
    // The target name is taken, so the rename cannot go through and State.PuzzleFile has to stay
    // at b.plz.
    MakePuzzleFile("b.PL!", Record(11, 'X'));
    State.PuzzleFile = paths.PuzzlePath;
    document.Open(Record(11, 'S'));
    RetirePuzzle(document, paths);
    EXPECT_EQ(State.PuzzleFile, Path("b.plz"));
    EXPECT_TRUE(script.asked.empty());
    EXPECT_EQ(script.beeps, 0);
    PuzzleRecord onDisk;
    ASSERT_TRUE(ReadPuzzleFile(Path("b.plz"), onDisk));
    // The document was never marked changed, yet its S is in the file: retiring writes the record
    // whether or not there are changes pending.
    EXPECT_EQ(onDisk.Sol(1, 1), 'S');
}

TEST_F(PuzzleFilesTest, AFailedWriteIsReportedAndNeverClearsChanged) {
    // The directory "nowhere" is never made, so the write fails whatever rights the user has.
    State.PuzzleFile = Path("nowhere/x.plz");
    MarkChanged();
    // The OK closes the alert about the failed write; the No answers the question that follows it.
    script.ThenId(IDOK).ThenId(IDNO);
    EXPECT_FALSE(SettleChanges(document)) << "No: stay with this puzzle";
    EXPECT_TRUE(document.Changed());
    ASSERT_EQ(script.asked.size(), 2u);
    EXPECT_EQ(script.asked[0].caption, "Plenwick alert !");
    EXPECT_EQ(script.asked[1].text, "Go on without saving?");
    EXPECT_EQ(script.asked[1].caption, "Puzzle not saved");
    EXPECT_EQ(script.asked[1].flags, unsigned{MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2}) << "Enter says No";
    EXPECT_EQ(script.beeps, 2);
}

// Whichever way the write was chosen (solve mode, or Yes in construct mode), a failed one
// asks; Yes goes on without the changes, No stays with them.
TEST_F(PuzzleFilesTest, AfterAFailedWriteSettlingGoesOnOnlyWithTheUsersYes) {
    // The outcome follows goOn alone; the mode only changes how many questions come before it.
    const struct { bool construct; int goOn; bool settled; } cases[] = {
        {false, IDYES, true}, {false, IDNO, false}, {true, IDYES, true}, {true, IDNO, false}};
    for (const auto& c : cases) {
        State.Mode = c.construct ? PuzzleMode::Construct : PuzzleMode::Solve;
        State.PuzzleFile = Path("nowhere/x.plz");
        // Marked anew in each round, because a Yes in the round before has cleared the flag.
        MarkChanged();
        if (c.construct) script.ThenId(IDYES);  // "Save current changes?"
        script.ThenId(IDOK).ThenId(c.goOn);
        EXPECT_EQ(SettleChanges(document), c.settled) << c.construct << c.goOn;
        EXPECT_EQ(document.Changed(), !c.settled) << c.construct << c.goOn;
        EXPECT_EQ(script.asked.back().text, "Go on without saving?");
    }
    // The queued answers were enough: two for a solve round, three for a construct round.
    EXPECT_EQ(script.unanswered, 0);
}

// Two instances on one puzzle, as two documents: the second is told, and chooses between
// reading it without the lock and not opening it; while the first has it, the second
// neither saves into it nor makes it anew, and the first's letters stay.
TEST_F(PuzzleFilesTest, APuzzleOpenInAnotherInstanceOpensReadOnlyOrNotAtAll) {
    paths.DialogPath = MakePuzzleFile("m.plz", Record(11, 'A'));
    ASSERT_TRUE(LoadPuzzle(document, paths));
    EXPECT_TRUE(script.asked.empty()) << "the first opens it without a question";
    EXPECT_FALSE(PuzzleReadOnly(State));

    // Both documents live in one process, each with its own run state, so the lock has to tell
    // documents apart and not merely processes.
    PuzzleDocument second;
    PuzzlePaths secondPaths;
    secondPaths.DialogPath = paths.DialogPath;
    script.ThenId(IDNO);
    EXPECT_FALSE(LoadPuzzle(second, secondPaths));
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_EQ(script.asked[0].caption, "Puzzle is open elsewhere");
    EXPECT_EQ(script.asked[0].text, "m.plz is open in another Plenwick window. Open it here too, read-only? It cannot "
                                    "be saved from here while the other window has it open.");
    EXPECT_EQ(script.asked[0].flags, unsigned{MB_YESNO | MB_ICONQUESTION});
    EXPECT_TRUE(second.Run().PuzzleFile.empty()) << "No opens nothing";

    script.ThenId(IDYES);
    // The second document asks again on a new attempt; the earlier No is not remembered.
    ASSERT_TRUE(LoadPuzzle(second, secondPaths));
    EXPECT_EQ(second.Run().PuzzleFile, paths.DialogPath);
    EXPECT_TRUE(PuzzleReadOnly(second.Run()));

    // Both write to the same square with different letters, so the S found at the end can only
    // have come from the first document.
    second.Apply(PuzzleEdit().SetGuess({1, 1}, 'T'));
    document.Apply(PuzzleEdit().SetGuess({1, 1}, 'S'));
    script.ThenId(IDOK);
    EXPECT_FALSE(WritePuzzle(second));
    EXPECT_EQ(script.asked.back().text, "Cannot save the puzzle file: it is open in another Plenwick window.");
    // The variant for places where no dialog may appear gives the reason back in Problem, so no
    // answer is queued for it.
    EXPECT_EQ(WritePuzzleWithoutQuestions(second).Problem, "it is open in another Plenwick window");
    ASSERT_TRUE(WritePuzzle(document));
    // Yes agrees to overwrite, but the lock still wins, and OK closes the message that says so.
    // The size 11 read back below shows that no grid of 13 was written.
    script.ThenId(IDYES).ThenId(IDOK);
    // A copy, so that the failed creation works on its own paths and secondPaths stays as the load
    // left it.
    PuzzlePaths again = secondPaths;
    EXPECT_FALSE(CreatePuzzle(second, again, 13));
    EXPECT_EQ(script.asked.back().text, "Cannot create the puzzle file: it is open in another Plenwick window.");
    PuzzleRecord onDisk;
    ASSERT_TRUE(ReadPuzzleFile(paths.DialogPath, onDisk));
    EXPECT_EQ(onDisk.Guess(1, 1), 'S');
    EXPECT_EQ(onDisk.Size, 11);
    EXPECT_EQ(script.unanswered, 0);
}

// Another program wrote the file after it was read: Save asks first, Enter keeps the
// other program's work, and a No is no save at all.
TEST_F(PuzzleFilesTest, AFileChangedByAnotherProgramIsWrittenOverOnlyAfterAYes) {
    paths.DialogPath = MakePuzzleFile("c.plz", Record(11, 'A'));
    ASSERT_TRUE(LoadPuzzle(document, paths));
    document.Apply(PuzzleEdit().SetGuess({1, 1}, 'M'));
    // The replacement is as long as the file that was read, so its length alone cannot give the
    // change away.
    MakePuzzleFile("c.plz", Record(11, 'X'));  // written whole by another program
    script.ThenId(IDNO).ThenId(IDNO);
    EXPECT_FALSE(SettleChanges(document)) << "No, then No to going on without saving";
    EXPECT_EQ(script.asked[0].caption, "Puzzle file changed");
    EXPECT_EQ(script.asked[0].text, "c.plz has been changed by another program since Plenwick read it. Save over "
                                    "those changes?");
    EXPECT_EQ(script.asked[0].flags, unsigned{MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2}) << "Enter says No";
    EXPECT_EQ(script.asked[1].text, "Go on without saving?");
    EXPECT_TRUE(document.Changed());
    PuzzleRecord onDisk;
    ASSERT_TRUE(ReadPuzzleFile(paths.DialogPath, onDisk));
    EXPECT_EQ(onDisk.Sol(1, 1), 'X');
    EXPECT_EQ(WritePuzzleWithoutQuestions(document).Problem, "another program has changed it since it was read")
        << "where nobody can be asked, nothing is written over";

    // Yes replaces the file whole and merges nothing: the guess M arrives, and the other program's
    // X gives way to the A that was loaded.
    script.ThenId(IDYES);
    EXPECT_TRUE(WritePuzzle(document));
    ASSERT_TRUE(ReadPuzzleFile(paths.DialogPath, onDisk));
    EXPECT_EQ(onDisk.Guess(1, 1), 'M');
    EXPECT_EQ(onDisk.Sol(1, 1), 'A');
    // Saving must also renew what the document remembers of the file, or the second save would
    // take the first for another program's work.
    const std::size_t asked = script.asked.size();
    EXPECT_TRUE(WritePuzzle(document));
    EXPECT_EQ(script.asked.size(), asked) << "its own save is no change by another";
}

// A puzzle the user may only read (an installed sample) opens for solving; the caption
// says it is read-only, and a save says why it failed, as any failed save does.
TEST_F(PuzzleFilesTest, APuzzleTheUserMayOnlyReadOpensAndItsSaveSaysWhy) {
    paths.DialogPath = MakePuzzleFile("sample.plz", Record(11, 'A'));
    // The rights are set while the test still owns the files; after the switch of user below it
    // could no longer change them.
    QFile::setPermissions(QString::fromStdString(paths.DialogPath), QFileDevice::ReadOwner | QFileDevice::ReadOther);
    // Others may enter and list the directory but not write in it, so a save can neither change
    // the file nor put a new one in its place.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::ExeOther);
    test::AnotherUser nobody;  // root may write any file: the test reads as another user
    // Where the file is still writable after the switch, the failure to be tested cannot occur, so
    // the test is skipped instead of failing.
    if (::access(paths.DialogPath.c_str(), W_OK) == 0) GTEST_SKIP() << "this user may write any file";
    ASSERT_TRUE(LoadPuzzle(document, paths));
    EXPECT_EQ(Puzzle.Sol(1, 1), 'A');
    // Read-only here comes from the file's permissions; no other document has the puzzle open.
    EXPECT_TRUE(PuzzleReadOnly(State));
    document.Apply(PuzzleEdit().SetGuess({1, 1}, 'A'));
    // One OK is enough: WritePuzzle only reports the failure, while the question about going on
    // without saving belongs to SettleChanges.
    script.ThenId(IDOK);
    EXPECT_FALSE(WritePuzzle(document));
    EXPECT_EQ(script.asked.back().text, "Cannot save the puzzle file: Permission denied.");
    EXPECT_TRUE(document.Changed());
}

// A puzzle of today (circles, a rebus square, a title, pencil) goes through every file
// function whole: open, save, revert, the recovery copy, and a save once nothing is left
// beyond the record.
TEST_F(PuzzleFilesTest, WhatTheRecordCannotHoldIsOpenedSavedRevertedAndRecovered) {
    PuzzleRecord r = Record(11, 'S');
    PuzzleExtras extras;
    extras.At({2, 2}).Circled = true;
    extras.At({1, 1}).Rebus = "STAR";
    extras.At({3, 1}).Pencil = true;
    extras.Title = "Sunday";
    paths.DialogPath = Path("today.plz");
    ASSERT_TRUE(CreatePuzzleFile(paths.DialogPath, r, extras));
    ASSERT_TRUE(LoadPuzzle(document, paths));
    EXPECT_EQ(document.Extras(), extras);
    EXPECT_TRUE(script.asked.empty()) << "nothing to say about a trailer read whole";

    document.Apply(PuzzleEdit().SetCircle({4, 4}, true).SetGuess({5, 5}, 'Q'));
    ASSERT_TRUE(WritePuzzle(document));
    auto onDisk = ReadPuzzleContent(State.PuzzleFile);
    ASSERT_TRUE(onDisk);
    EXPECT_TRUE(onDisk->Extras.At({4, 4}).Circled);
    EXPECT_EQ(onDisk->Extras, document.Extras());
    EXPECT_EQ(onDisk->Record.Guess(5, 5), 'Q');

    // Taken by value after the save, so the edits on the next line do not reach it and it still
    // equals what the file holds.
    const PuzzleExtras saved = document.Extras();
    document.Apply(PuzzleEdit().SetCircle({2, 2}, false).SetInfo(PuzzleInfo::Title, "Monday"));
    ASSERT_TRUE(ReloadPuzzle(document));
    EXPECT_EQ(document.Extras(), saved) << "Revert brings back the circles and the title too";

    // A copy that differs from the file only beyond the record is offered all the same.
    PuzzleExtras recovered = saved;
    recovered.At({5, 5}).Circled = true;
    ASSERT_TRUE(WriteRecoveryCopy(RecoveryPath(State.PuzzleFile), Puzzle, recovered));
    QFile copy(QString::fromStdString(RecoveryPath(State.PuzzleFile)));
    ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
    // The copy is offered only if it is newer, and both files were written moments apart, so its
    // time is moved a minute ahead.
    ASSERT_TRUE(copy.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    copy.close();
    script.ThenId(IDYES);
    OfferRecoveryCopy(document);
    // The count covers the whole test: the load, the save and the revert before this asked
    // nothing.
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_EQ(script.asked[0].caption, "Recovery copy");
    EXPECT_EQ(document.Extras(), recovered);

    // Nothing left beyond the record: the file is the record again, as the classic program
    // writes it.
    document.Apply(PuzzleEdit::Replace(Puzzle, NoExtras()));
    ASSERT_TRUE(WritePuzzle(document));
    // The length is exactly the record's, so the trailer is gone altogether and not merely left
    // empty.
    EXPECT_EQ(QFileInfo(QString::fromStdString(State.PuzzleFile)).size(), RecordSize);
}

// A program that keeps only the record changed the grid: the squares' marks no longer fit
// it and are left out, which the user is told as the puzzle opens; the title stays.
TEST_F(PuzzleFilesTest, ATrailerWhoseGridWasChangedSinceIsOpenedWithoutItsSquaresAndSaysSo) {
    PuzzleRecord r = Record(11, 'S');
    PuzzleExtras extras;
    extras.At({2, 2}).Circled = true;
    extras.Title = "Sunday";
    paths.DialogPath = Path("edited.plz");
    ASSERT_TRUE(CreatePuzzleFile(paths.DialogPath, r, extras));
    {
        r.Sol(1, 1) = 'T';
        const RecordBytes bytes = Serialize(r);
        // Opening for both reading and writing keeps the existing contents; for writing alone the
        // file would be emptied. Only the record at the front is replaced, and the trailer after
        // it stays, still matching the grid with S.
        std::fstream file(paths.DialogPath, std::ios::in | std::ios::out | std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    script.ThenId(IDOK);
    ASSERT_TRUE(LoadPuzzle(document, paths));
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_EQ(script.asked[0].caption, "Puzzle opened");
    // Searching backwards from position 0 can match only at the start, so this tests the opening
    // words and leaves the rest of the message free.
    EXPECT_EQ(script.asked[0].text.rfind("edited.plz: the grid was changed by a program that keeps only its classic part", 0),
              0u)
        << script.asked[0].text;
    EXPECT_FALSE(document.Extras().At({2, 2}).Circled);
    EXPECT_EQ(document.Extras().Title, "Sunday");
    EXPECT_EQ(Puzzle.Sol(1, 1), 'T');
}

TEST_F(PuzzleFilesTest, TheRecoveryCopyIsOfferedOnlyWhenItIsNewer) {
    State.PuzzleFile = MakePuzzleFile("r.plz", Record(11, 'F'));
    const QString copy = QString::fromStdString(Path("r.plz~"));
    document.Open(Record(11, 'R'));
    ASSERT_TRUE(WriteRecoveryCopy(RecoveryPath(State.PuzzleFile), Puzzle, NoExtras()));
    EXPECT_EQ(RecoveryPath(State.PuzzleFile), Path("r.plz~"));
    // Ages are counted from the file's own time and not from the clock, so the cases come out the
    // same however slowly the test runs.
    const QDateTime fileTime = QFileInfo(QString::fromStdString(State.PuzzleFile)).lastModified();
    auto setCopyTime = [&](int secondsAfterTheFile) {
        // Opened for reading and writing so that the copy keeps its contents while its time is
        // set.
        QFile f(copy);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(fileTime.addSecs(secondsAfterTheFile), QFileDevice::FileModificationTime));
    };
    // Equal times count as not newer, so the copy is offered at 60 seconds but not at 0. F marks
    // the puzzle file and R the copy.
    const struct { int copyAge; int answer; bool asked; char loaded; } cases[] = {
        {-60, IDYES, false, 'F'},  // older: the file is the newer work
        {0, IDYES, false, 'F'},
        {60, IDNO, true, 'F'},
        {60, IDYES, true, 'R'},
    };
    for (const auto& c : cases) {
        setCopyTime(c.copyAge);
        PuzzleRecord read;
        // The file is read and opened again in each round, so the document starts from F with no
        // changes pending, whatever the round before loaded.
        ASSERT_TRUE(ReadPuzzleFile(State.PuzzleFile, read));
        document.Open(read);
        script.asked.clear();
        if (c.asked) script.ThenId(c.answer);
        OfferRecoveryCopy(document);
        ASSERT_EQ(script.asked.size(), c.asked ? 1u : 0u) << c.copyAge;
        if (c.asked) {
            EXPECT_EQ(script.asked[0].caption, "Recovery copy");
            EXPECT_EQ(script.asked[0].text, "This puzzle has a newer recovery copy. Open the copy instead?");
            EXPECT_EQ(script.asked[0].flags, unsigned{MB_YESNO | MB_ICONQUESTION});
        }
        EXPECT_EQ(Puzzle.Sol(1, 1), c.loaded) << c.copyAge << " " << c.answer;
        EXPECT_EQ(document.Changed(), c.loaded == 'R') << "the copy is not yet in the puzzle file";
        EXPECT_EQ(State.PuzzleFile, Path("r.plz")) << "saving still goes to the puzzle file";
    }
    // A newer copy that holds what the file holds (the program ended just after a save)
    // has nothing to offer.
    PuzzleRecord read;
    ASSERT_TRUE(ReadPuzzleFile(State.PuzzleFile, read));
    // The copy now has the file's own record, so although it is a minute newer, the contents
    // decide and no question comes.
    ASSERT_TRUE(WriteRecoveryCopy(copy.toStdString(), read, NoExtras()));
    setCopyTime(60);
    document.Open(read);
    script.asked.clear();
    OfferRecoveryCopy(document);
    EXPECT_TRUE(script.asked.empty());
}

TEST_F(PuzzleFilesTest, BylinesAreFoundByNamePrefixWithoutRegardToCase) {
    // The order of the lines matters, since the first match wins. For "ab", the name AB and one
    // separator are skipped, which leaves "Someone Else"; for "a", the B is skipped as the
    // separator and the space after it stays, hence the two spaces after "by".
    WriteBylines("AB Someone Else\r\nMEADOW Ann Example\r\nA J. Doe\r\n");
    EXPECT_EQ(LookUpByline(Path("meadow.plz")), std::optional<std::string>("by Ann Example"));
    EXPECT_EQ(LookUpByline(Path("ab.plz")), std::optional<std::string>("by Someone Else"));
    EXPECT_EQ(LookUpByline(Path("a.plz")), std::optional<std::string>("by  Someone Else"))
        << "the line for AB also matches A when it comes first; its B is taken for the separator";
    EXPECT_EQ(LookUpByline(Path("oak.plz")), std::nullopt);
    WriteBylines("A\r\nLONG 123456789012345678901234567890\r\n");
    // A line with nothing after the name still counts as found and gives "by " alone, unlike a
    // missing name or a missing file, which give no value.
    EXPECT_EQ(LookUpByline(Path("a.plz")), std::optional<std::string>("by "));
    // The text is cut at 22 characters: of the 30 digits, the first 22 remain after "by ".
    EXPECT_EQ(LookUpByline(Path("long.plz")), std::optional<std::string>("by 1234567890123456789012"));
    QFile::remove(QString::fromStdString(Path("plenk.bys")));
    EXPECT_EQ(LookUpByline(Path("a.plz")), std::nullopt);
}

// A FIFO named as the bylines file or a puzzle would wait for ever for a writer: it is
// passed over at once, and a regular file of the name in another case is found instead.
TEST_F(PuzzleFilesTest, OnlyRegularFilesAreOpened) {
    ASSERT_TRUE(test::MakeFifo(Path("plenk.bys")));
    const auto noByline = [&] { EXPECT_EQ(LookUpByline(Path("a.plz")), std::nullopt); };
    EXPECT_TRUE(test::ReturnsWithoutWaiting(Path("plenk.bys"), noByline));
    // The second name differs only in case, so the FIFO and this file lie side by side only where
    // file names are case-sensitive.
    std::ofstream(Path("PLENK.BYS"), std::ios::binary) << "A J. Doe\r\n";
    const auto byline = [&] { EXPECT_EQ(LookUpByline(Path("a.plz")), std::optional<std::string>("by J. Doe")); };
    EXPECT_TRUE(test::ReturnsWithoutWaiting(Path("plenk.bys"), byline));

    ASSERT_TRUE(test::MakeFifo(Path("fifo.plz")));
    paths.DialogPath = Path("fifo.plz");
    // The load runs inside the helper, so that a load waiting on the FIFO would show up as a
    // failed check.
    EXPECT_TRUE(test::ReturnsWithoutWaiting(Path("fifo.plz"), [&] { EXPECT_FALSE(LoadPuzzle(document, paths)); }));
    // A FIFO gets the same message as a missing or damaged puzzle.
    EXPECT_EQ(script.asked.back().text, "Puzzle bad or not found.");
}

}  // namespace
}  // namespace plenk

#pragma once
// A shown main window constructing a puzzle, letters typed into it as the user types them,
// and waits, bounded, for the recovery copy beside the puzzle to take them.
#include <QFileInfo>
#include <QTest>

#include "ConstructPanelFixture.h"
#include "app/RecoveryCopy.h"

namespace plenk::test {

class RecoveryCopyFixture : public ConstructPanelFixture {
protected:
    static PuzzleRecord Empty11() {
        PuzzleRecord r;
        r.Size = 11;
        return r;
    }
    // Construct Open of the puzzle file at `path`, as chosen in the file dialog.
    void ConstructOpen(const std::string& path) {
        puzzle = path;
        script.ThenFile(path);
        window->Command(CM_CONSTRUCT_OPEN);
        ASSERT_NE(window->ConstructPanel, nullptr);
        Settle();
    }
    std::string Copy() const { return puzzle + "~"; }
    bool CopyThere() const { return QFileInfo::exists(QString::fromStdString(Copy())); }
    static char LetterIn(const std::string& file, int x, int y) {
        PuzzleRecord r;
        EXPECT_TRUE(ReadPuzzleFile(file, r)) << file;
        return static_cast<char>(r.Sol(x, y));
    }
    // Letters typed from (x, y) across, with the keyboard on the grid.
    void TypeAt(int x, int y, const char* letters) {
        ClickSquare(x, y);
        for (const char* c = letters; *c; ++c) QTest::keyClick(&window->Client(), *c);
        Settle();
    }
    // Events handled until the copy holds `letter` at (x, y), for at most a few times the
    // quiet time after which it is written.
    bool CopyGets(char letter, int x, int y) const {
        for (int waited = 0; waited < 4 * RecoveryCopy::QuietMilliseconds; waited += 50) {
            if (CopyThere() && LetterIn(Copy(), x, y) == letter) return true;
            QTest::qWait(50);
        }
        return false;
    }

    std::string puzzle;  // the puzzle under construction
};

}  // namespace plenk::test

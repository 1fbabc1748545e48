#pragma once
// A main window with an open puzzle written as text, a recorder on its client area, and
// helpers to click, type and read pixels by square.
#include <QImage>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "common/GridPictureTerms.h"
#include "common/GridText.h"
#include "grid/GridGeometry.h"
#include "grid/GridPainter.h"
#include "platform/Dc.h"
#include "res/Layout.h"

namespace plenk::test {

using Mode = PuzzleMode;

class GridFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        window->show();  // lays out the client area at its full size
        window->Client().SetRecorder(&recorder);
        liveObjectsBefore = Dc::LiveObjects();
    }
    void TearDown() override {
        window->Client().SetRecorder(nullptr);
        AppFixture::TearDown();
    }

    // The puzzle open in a mode, no cursor, direction across, the picture fresh and the
    // recorder empty.
    void Open(const PuzzleRecord& record, Mode mode = Mode::Solve) {
        document.Open(record);
        State.Mode = mode;
        State.Direction = Dir::Across;
        State.HighlightDirection = Dir::Across;
        State.Cursor.reset();
        document.MarkSaved();
        window->PuzzleOpen = true;
        Repaint();
    }
    void Open(const std::vector<std::string>& rows, Mode mode = Mode::Solve) { Open(GridFromText(rows), mode); }

    void Repaint() {
        window->Client().RepaintNow();
        recorder.Clear();
    }

    // A point well inside a square, off its outline.
    int Px(int x) const { return SquareLeft(Puzzle, x) + SquareSide() / 2; }
    int Py(int y) const { return SquareTop(Puzzle, y) + SquareSide() / 2; }
    void Click(int x, int y) { window->LeftButtonDown(Square{x, y}); window->LeftButtonUp(); }
    void RightClick(int x, int y) { window->RightButtonDown(Square{x, y}); window->RightButtonUp(); }
    void Type(const std::string& keys) {
        for (char c : keys) window->Char(static_cast<unsigned char>(c));
    }
    std::optional<Square> CursorSquare() const {
        return State.Cursor;
    }

    QImage Picture() const { return window->Client().Picture(); }
    Rgb PixelAt(int x, int y) const {
        const QColor c = Picture().pixelColor(x, y);
        return {c.red(), c.green(), c.blue()};
    }
    // The colour of a square's interior, away from its letter.
    Rgb InteriorOf(int x, int y) const { return PixelAt(SquareLeft(Puzzle, x) + 1, SquareTop(Puzzle, y) + SquareSide() - 1); }

    // The rectangles drawn, as (left, top, right, bottom).
    std::vector<RectI> Rectangles() const {
        std::vector<RectI> out;
        for (const DcCall& c : recorder.Only(DcOp::Rectangle)) out.push_back({c.args[0], c.args[1], c.args[2], c.args[3]});
        return out;
    }
    RectI Interior(int x, int y) const {
        const int l = SquareLeft(Puzzle, x), t = SquareTop(Puzzle, y), c = SquareSide();
        return {l + 1, t + 1, l + 1 + c, t + 1 + c};
    }
    RectI Outline(int x, int y) const {
        const int l = SquareLeft(Puzzle, x), t = SquareTop(Puzzle, y), c = SquareSide();
        return {l, t, l + c + 1, t + c + 1};
    }
    int ObjectsCreated() const { return recorder.Count(DcOp::CreateBrush) + recorder.Count(DcOp::CreatePen); }
    int LiveObjectsAdded() const { return Dc::LiveObjects() - liveObjectsBefore; }

    DcRecorder recorder;
    int liveObjectsBefore = 0;
};

}  // namespace plenk::test

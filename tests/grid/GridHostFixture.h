#pragma once
// The grid on a host without a main window: a puzzle written as text in the host's record,
// a recorder on the host's picture, and helpers to pick, type and read pixels by square.
#include <gtest/gtest.h>

#include <QImage>
#include <optional>
#include <string>
#include <vector>

#include "common/DocumentAccess.h"
#include "common/FakeGridHost.h"
#include "common/GridPictureTerms.h"
#include "common/GridText.h"
#include "grid/GridGeometry.h"
#include "grid/GridInput.h"
#include "grid/GridPainter.h"
#include "platform/Dc.h"
#include "res/Layout.h"

namespace plenk::test {

using Mode = PuzzleMode;

class GridHostFixture : public ::testing::Test {
public:
    GridHostFixture() : access(host.document) {}

protected:
    void SetUp() override {
        host.Picture().SetRecorder(&recorder);
        liveObjectsBefore = Dc::LiveObjects();
    }
    void TearDown() override { host.Picture().SetRecorder(nullptr); }

    // The puzzle open in a mode, no cursor, direction across, the picture fresh and the
    // recorder empty.
    void Open(const PuzzleRecord& record, Mode mode = Mode::Solve) {
        host.document.Open(record);
        State = RunState{};
        State.Mode = mode;
        State.Direction = Dir::Across;
        State.HighlightDirection = Dir::Across;
        Repaint();
    }
    void Open(const std::vector<std::string>& rows, Mode mode = Mode::Solve) { Open(GridFromText(rows), mode); }

    void Repaint() {
        host.Picture().RepaintNow();
        recorder.Clear();
    }

    // A point well inside a square, off its outline.
    int Px(int x) const { return SquareLeft(Puzzle, x) + SquareSide() / 2; }
    int Py(int y) const { return SquareTop(Puzzle, y) + SquareSide() / 2; }
    // Keys as the main window hands them on: to the cursor's entry, in its direction.
    void Type(const std::string& keys) {
        for (char c : keys) TypeKey(host, static_cast<unsigned char>(c), State.HighlightDirection);
    }
    std::optional<Square> CursorSquare() const {
        return State.Cursor;
    }

    QImage Picture() { return host.Picture().Picture(); }
    Rgb PixelAt(int x, int y) {
        const QColor c = Picture().pixelColor(x, y);
        return {c.red(), c.green(), c.blue()};
    }
    // The colour of a square's interior, away from its letter.
    Rgb InteriorOf(int x, int y) { return PixelAt(SquareLeft(Puzzle, x) + 1, SquareTop(Puzzle, y) + SquareSide() - 1); }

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

    FakeGridHost host;
    DocumentAccess access;
    const PuzzleRecord& Puzzle = host.record;
    RunState& State = host.state;
    DcRecorder recorder;
    int liveObjectsBefore = 0;
};

}  // namespace plenk::test

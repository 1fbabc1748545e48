#pragma once
// The solver's view's bar over the grid: the clue of the entry being typed, led by the
// entry ("12 Across: "), in a larger type over at most two lines, and at its right end
// whether letters go in pencil and the solving time.
#include <QWidget>
#include <string>
#include <vector>

#include "model/PuzzleRecord.h"
#include "model/RunState.h"

namespace plenk {

class Dc;

class TClueBar : public QWidget {
    Q_OBJECT
public:
    TClueBar(QWidget* parent, const PuzzleRecord& p, const RunState& state);

    // The clue's lines start this far in from the bar's left edge.
    static constexpr int TextLeft = 5;
    // The bar's height: two lines of its type and their margins.
    static int BarHeight();
    static int FontHeight();

    // The cursor went to another entry, or its clue changed: the bar shows it.
    void ClueChanged();
    // What the right end says of the time: "12:34", or nothing while the timer is hidden.
    void ShowTime(const std::string& time);
    // The pencil went on or off.
    void PencilChanged();

    const std::string& Time() const { return time_; }
    // The clue as the bar shows it, led by its entry, for a screen reader.
    const std::string& ShownText() const { return clue_; }
    void Paint(Dc& dc) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int DrawStatus(Dc& dc) const;
    std::vector<std::string> Lines(const Dc& dc, int width) const;

    const PuzzleRecord& p_;
    const RunState& state_;
    std::string clue_;
    std::string time_;
};

}  // namespace plenk

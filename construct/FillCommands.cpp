#include "construct/FillCommands.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "construct/FillDialog.h"
#include "construct/FillabilityWatch.h"
#include "construct/WordListsDialog.h"
#include "construct/FindWordWindow.h"
#include "fill/FillGrid.h"
#include "grid/GridInput.h"
#include "model/RunState.h"
#include "platform/Alert.h"
#include "platform/BackedWindow.h"
#include "platform/Modal.h"
#include "platform/Settings.h"
#include "platform/ToolWindow.h"
#include "res/Layout.h"

namespace plenk {

namespace {

bool HasOpenSquare(const PuzzleRecord& p) {
    bool open = false;
    p.ForEachSquare([&](int x, int y) { open = open || SquareLetter(p.Sol(x, y)) == OpenSquare; });
    return open;
}

// Under the tool windows of the right-hand column, on the screen; moved left as far as it
// must to be seen whole, since it is wider than the column.
QPoint BelowToolWindows(const QWidget& grid, const QWidget& window) {
    int bottom = 0;
    for (const ToolWindow* tool : grid.findChildren<ToolWindow*>(Qt::FindDirectChildrenOnly))
        if (tool->isVisible()) bottom = std::max(bottom, tool->geometry().bottom());
    QPoint place = grid.mapToGlobal(QPoint(Layout.PanelLeft, bottom + Layout.PanelGap));
    if (const QScreen* screen = grid.screen()) {
        const int rightmost = screen->availableGeometry().right() - window.frameGeometry().width();
        place.setX(std::max(screen->availableGeometry().left(), std::min(place.x(), rightmost)));
    }
    return place;
}

}  // namespace

FillCommands::FillCommands(ConstructHost& host, BackedWindow& grid, const std::string& programFolder)
    : host_(host), owner_(host.Window()), grid_(grid), record_(host.Record()), words_(programFolder) {}

FillCommands::~FillCommands() = default;

int FillSeconds() {
    const int seconds = ReadSettingInt("FillSeconds", DefaultFillSeconds);
    return seconds < 1 ? DefaultFillSeconds : std::min(seconds, LongestFillSeconds);
}

void FillCommands::FindWord() {
    const auto words = words_.Words(&owner_);
    if (!words) return;
    if (!findWord_) {
        findWord_ = new TFindWordWindow(&owner_, host_, words_);
        findWord_->move(BelowToolWindows(grid_, *findWord_));
    }
    findWord_->Open(words);
}

void FillCommands::Fill() {
    if (!HasOpenSquare(record_)) {
        MessageBox(&owner_, "Every square of the grid has a letter.", "Fill", MB_OK | MB_ICONINFORMATION);
        return;
    }
    const auto words = words_.Words(&owner_);
    if (!words) return;
    FillOptions options;
    options.TimeLimit = std::chrono::seconds(FillSeconds());
    options.Seed = ++fills_;
    options.Rebuses = RebusAnswersOf(host_.Document().Extras());
    TFillDialog dialog(&owner_);
    const FillResult result = dialog.Run(record_, words, options);
    if (result.Status != FillStatus::Filled) {
        ReportError("No fill found for this grid.\n" + result.Reason);
        return;
    }
    if (result.Letters.empty()) return;  // only squares that stand in no entry were open
    PuzzleRecord filled = record_;
    PlaceFill(result, filled);
    host_.Document().Apply(PuzzleEdit::Replace(filled));  // one step, the grid drawn afresh
    if (findWord_ && findWord_->isVisible()) findWord_->Refresh();
}

void FillCommands::CloseFindWord() { delete findWord_; }

void FillCommands::ChooseWordLists() {
    TWordListsDialog dialog(&owner_, words_.BuiltInPath());
    if (ExecDialog(dialog) != IDOK) return;
    words_.Forget();
    if (ShowingFillability()) ShowFillability(true);  // measured afresh with the new lists
    if (findWord_ && findWord_->isVisible()) FindWord();
}

bool FillCommands::ShowFillability(bool on) {
    if (!on) {
        if (fillability_) fillability_->Stop();
        return true;
    }
    const auto words = words_.Words(&owner_);
    if (!words) return false;
    if (!fillability_) fillability_ = std::make_unique<FillabilityWatch>(host_);
    fillability_->Start(words);
    return true;
}

bool FillCommands::ShowingFillability() const { return fillability_ && fillability_->On(); }

void FillCommands::RecordChanged() {
    if (ShowingFillability()) fillability_->RecordChanged();
}

void FillCommands::GoToTightest() {
    const auto entry = ShowingFillability() ? fillability_->Tightest() : std::nullopt;
    if (!entry) {
        MessageBeep(0);
        return;
    }
    host_.Run().Direction = entry->Direction;
    PlaceCursorAt(host_, entry->First);
    host_.FocusGrid();
}

TFindWordWindow* FillCommands::FindWordWindow() const { return findWord_; }

}  // namespace plenk

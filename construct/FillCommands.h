#pragma once
// Find Word and Fill, the construct-mode commands that draw on the word list. Holds the
// list, loaded when one of them is first chosen, and the Find Word window while the
// puzzle under construction is open.
#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>

#include "construct/ConstructHost.h"
#include "construct/WordSource.h"
#include "model/PuzzleRecord.h"

class QWidget;

namespace plenk {

class BackedWindow;
class FillabilityWatch;
class TFindWordWindow;

inline constexpr int DefaultFillSeconds = 10;   // "FillSeconds" when it is not set, or below 1
inline constexpr int LongestFillSeconds = 3600;

class FillCommands {
public:
    // The host's window owns the windows and the questions; `grid` shows the record.
    FillCommands(ConstructHost& host, BackedWindow& grid, const std::string& programFolder);
    ~FillCommands();

    // Opens the Find Word window, or brings it forward with the cursor's entry.
    void FindWord();
    // Fills every square without a letter within the time limit, or says why it cannot.
    // The record changes in one step, as Revert can take back: it is not saved.
    void Fill();
    // The puzzle under construction goes, and the Find Word window with it.
    void CloseFindWord();
    // Opens the Word Lists dialog; the lists it sets count from the next Find Word or Fill.
    void ChooseWordLists();

    // Show Fillability on or off; false when it could not go on (no word list).
    bool ShowFillability(bool on);
    bool ShowingFillability() const;
    // The record changed, or another puzzle is under construction: shown afresh.
    void RecordChanged();
    // The cursor to the first square of the open entry fewest words fit, across or down
    // as it runs; a beep when there is none, or no measurement yet.
    void GoToTightest();
    FillabilityWatch* Fillability() const { return fillability_.get(); }

    TFindWordWindow* FindWordWindow() const;
    WordSource& Words() { return words_; }

private:
    ConstructHost& host_;
    QWidget& owner_;
    BackedWindow& grid_;
    const PuzzleRecord& record_;
    WordSource words_;
    QPointer<TFindWordWindow> findWord_;
    std::unique_ptr<FillabilityWatch> fillability_;
    std::uint64_t fills_ = 0;  // each Fill of the run starts from a seed of its own
};

// "FillSeconds" from the settings file, within 1 to LongestFillSeconds.
int FillSeconds();

}  // namespace plenk

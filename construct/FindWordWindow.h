#pragma once
// "Find Word": the words of the list that fit the entry at the grid's cursor, its letters
// fixed and its empty squares free, best score first (or alphabetical), with their count;
// by choice only those that leave every crossing entry a word. Each shows its score, and a
// word that stands inside another complete entry, or holds one, is marked. A window of its
// own beside the grid that follows the cursor and the letters while it is open. Enter or a
// double-click writes the chosen word into the entry. A pattern (fill/FindWords.h) lists
// the words of every length that match it instead, for theme entries. The chosen word can
// be given a new score, written to the user's own list at once, or marked never to use.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fill/FindWords.h"
#include "grid/GridGeometry.h"
#include "grid/GridHost.h"
#include "model/EntryRules.h"
#include "platform/DialogTemplate.h"

namespace plenk {

struct RunState;

class WordSource;

class TFindWordWindow : public TemplateDialog {
    Q_OBJECT
public:
    TFindWordWindow(QWidget* parent, GridHost& host, WordSource& source);

    // Shows the window, active, with the words of `words` for the cursor's entry.
    void Open(std::shared_ptr<const WordIndex> words);
    // Reads the cursor's entry and its words again when the cursor, the letters or the
    // choice of words have changed since the last time.
    void Refresh();
    void Command(int id) override;

    // The words listed, in the list's order.
    const std::vector<WordMatch>& Matches() const { return matches_; }

protected:
    // Any input anywhere in the program may move the cursor or change a letter: the
    // window looks again once it has been handled.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the list depends on.
    struct Looked {
        std::optional<Square> Cursor;
        Dir Direction = Dir::Across;
        CrossingCheck Check = CrossingCheck::None;
        WordOrder Order = WordOrder::ByScore;
        std::string Pattern;  // empty: the cursor's entry
        const WordIndex* Words = nullptr;
        std::int16_t Size = 0;
        std::array<std::uint8_t, GridMax * GridMax> Letters{};
        bool operator==(const Looked&) const = default;
    };

    Looked LookNow() const;
    std::optional<Entry> EntryAtCursor(const Looked& now) const;
    void ShowEntry();
    void ShowWords();
    void RefreshSoon();
    void PlaceChosen();
    bool Fits(const std::string& word) const;
    void WriteWord(const std::string& word);
    const WordMatch* Chosen() const;
    void RescoreChosen();
    void NeverUseChosen();
    void ReloadWords();

    GridHost& host_;
    WordSource& source_;
    const PuzzleRecord& record_;
    RunState& state_;
    std::shared_ptr<const WordIndex> words_;
    std::optional<Looked> looked_;  // nothing: look again whatever
    std::optional<Entry> entry_;
    std::vector<WordMatch> matches_;
    std::string pattern_;  // the pattern looked for; empty: the cursor's entry
    bool refreshPending_ = false;
};

}  // namespace plenk

#pragma once
// The clue editor's suggestions for the entry it shows: the constructor's own earlier
// clues for the answer, then WordNet's definitions and words, each under a heading that
// says where they come from and how far loading has come. A double-click or Enter on a
// suggestion offers its text to the editor.
#include <QTreeWidget>
#include <string>

#include "construct/ClueSuggestions.h"

namespace plenk {

class TSuggestionList : public QTreeWidget {
    Q_OBJECT
public:
    enum Column { TextColumn, FromColumn };

    explicit TSuggestionList(QWidget* parent);

    // The suggestions for `answer`, with the state of what is still loading; the first
    // suggestion current.
    void Show(const std::string& answer, const Suggestions& found, const SuggestionsState& state);
    // The suggestions' texts in the list's order, and the headings' (for tests).
    std::vector<std::string> Texts() const;
    std::vector<std::string> Headings() const;

signals:
    // A suggestion was taken: its text, UTF-8.
    void Taken(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddHeading(const std::string& text);
    void AddSuggestions(const std::vector<Suggestion>& list);
    void Take(QTreeWidgetItem* item);
};

// The headings the list shows above each source.
std::string OwnCluesHeading(const std::string& answer, std::size_t found, const SuggestionsState& state);
std::string WordNetHeading(const std::string& answer, const Suggestions& found, const SuggestionsState& state);

}  // namespace plenk

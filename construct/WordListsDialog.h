#pragma once
// Special > Word Lists...: the lists Find Word and Fill take their words from, in order,
// each over those below it, each used or not, the built-in list among them; the least
// score a word needs, and the words never to use. OK writes them to the settings file.
#include <string>

#include "fill/WordChoice.h"
#include "platform/DialogTemplate.h"

namespace plenk {

class TWordListsDialog : public TemplateDialog {
    Q_OBJECT
public:
    TWordListsDialog(QWidget* parent, std::string builtInPath);

    void SetupWindow() override;
    void Command(int id) override;

    // What the dialog holds now.
    const WordChoice& Choice() const { return choice_; }

private:
    void ShowLists(int current);
    int Current() const;
    void Move(int by);
    void AddList();
    bool ReadFields();

    std::string builtInPath_;
    WordChoice choice_;
};

// "[x] /home/me/lists/mine.txt", "[ ] Built-in list": a list as the dialog shows it.
std::string ListLine(const ListChoice& list);

}  // namespace plenk

#pragma once
// The Preferences dialog: the manuscript heading, the dictionary's command line, the
// manuscript's column arrangement, the printed page length, the solver's view and whether
// its Tab passes over filled entries, and the folders of the puzzles whose clues the clue
// editor suggests, kept in the settings file.
#include "platform/DialogTemplate.h"

namespace plenk {

class TPrefDialog : public TemplateDialog {
    Q_OBJECT
public:
    enum {
        NameEdit = 142, Add1Edit = 143, Add2Edit = 144, Spare1Edit = 145, Spare2Edit = 146,
        DictionaryEdit = 147, SoundCardBox = 148, AsciiRadio = 149, AnsiRadio = 150,
        NextControlButton = 151, CluesOnLeftBox = 152, PageLengthList = 153, SolverViewBox = 154,
        ClueFoldersEdit = 155, SkipFilledBox = 156,
    };

    explicit TPrefDialog(QWidget* parent);
    void SetupWindow() override;
    void Command(int id) override;

private:
    // Stops at the first write that fails and says whether all went through.
    bool WriteSettings();

    // "SolverView" and "SkipFilledEntries" are written only when their box changes them.
    bool solverViewWas_ = false;
    bool skipFilledWas_ = false;
};

}  // namespace plenk

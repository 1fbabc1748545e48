#pragma once
// The print-style dialog ("Print_dlg"): the printer, the four print styles and a title.
// It opens on Manuscript with an empty title every time; OK sets the run state's PrintStyle
// and PrintTitle.
#include "platform/DialogTemplate.h"

namespace plenk {

class Printer;
struct RunState;

class TPrintStyleDialog : public TemplateDialog {
public:
    TPrintStyleDialog(QWidget* parent, Printer& printer, RunState& state);

    void SetupWindow() override;
    void Command(int id) override;

private:
    Printer& printer_;
    RunState& state_;
};

}  // namespace plenk

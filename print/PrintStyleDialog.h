#pragma once
// The print-style dialog ("Print_dlg"): the printer, the four print styles and a title.
// It opens on Manuscript with an empty title every time; OK sets PrintStyle and PrintTitle.
#include "platform/DialogTemplate.h"

namespace plenk {

class Printer;

class TPrintStyleDialog : public TemplateDialog {
public:
    TPrintStyleDialog(QWidget* parent, Printer& printer);

    void SetupWindow() override;
    void Command(int id) override;

private:
    Printer& printer_;
};

}  // namespace plenk

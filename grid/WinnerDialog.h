#pragma once
// "Congratulations!": the puzzle is solved. Clear (139) empties the grid for another try,
// Delete (140) sets the solved puzzle aside, Cancel (2) leaves it as it is. The result is
// the id of the button that ended the dialog.
#include <string>

#include "platform/DialogTemplate.h"

namespace plenk {

class TWinnerDialog : public TemplateDialog {
    Q_OBJECT
public:
    enum : int { ClearId = 139, DeleteId = 140 };

    explicit TWinnerDialog(QWidget* parent);
    // With lines under the congratulations, as the solver's view says the time (none
    // while its timer is hidden) and what was revealed.
    TWinnerDialog(QWidget* parent, const std::string& note, const std::string& time);
    void Command(int id) override;
};

}  // namespace plenk

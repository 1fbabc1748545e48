#pragma once
// The clue editor's edit field. Its selection outlives the focus, as an edit control's
// does: the editor selects the clue it opens on so that "+" pastes over it, and pressing
// "+" takes the focus from the field.
#include <QLineEdit>

namespace plenk {

class TClueEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace plenk

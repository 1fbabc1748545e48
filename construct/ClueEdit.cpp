#include "construct/ClueEdit.h"

namespace plenk {

// Qt drops the selection when the focus leaves; it is put back as it was, the caret at
// the same end.
void TClueEdit::focusOutEvent(QFocusEvent* event) {
    const int start = selectionStart();
    const int length = selectionLength();
    const bool caretAtStart = cursorPosition() == start;
    QLineEdit::focusOutEvent(event);
    if (start < 0 || hasSelectedText()) return;
    if (caretAtStart) setSelection(start + length, -length);
    else setSelection(start, length);
}

}  // namespace plenk

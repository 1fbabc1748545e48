#pragma once
// The directory field and the puzzles box. The setup window is not a dialog, so the
// buttons' mnemonics do not work there: in these two controls Alt+I and Alt+C stand in
// for them.
#include <QCheckBox>
#include <QLineEdit>

class QKeyEvent;

namespace plenk {

enum class SetupKey { None, Install, Cancel };
// Alt+I or Alt+C, in either case; any other key is the control's own.
SetupKey SetupKeyOf(const QKeyEvent& event);

class TSetupEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void InstallKey();
    void CancelKey();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class TSetupCheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

signals:
    void InstallKey();
    void CancelKey();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace plenk

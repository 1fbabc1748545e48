#pragma once
// The solve panel's "?" button: while it is held, every white square the solver left
// empty shows its answer in gray. Nothing is stored; releasing it takes the letters away
// and gives the keyboard back to the grid. In the solver's view each square shown counts
// as revealed.
#include "bwcc/BorBtn.h"
#include "grid/FocusButton.h"

namespace plenk {

class GridHost;

class TPeekButton : public BorBtn {
    Q_OBJECT
public:
    TPeekButton(int id, QWidget* parent, GridHost& host) : BorBtn(id, QString(), parent), host_(host) {
        setFocusPolicy(Qt::TabFocus);  // as the other face buttons
        NameFaceButton(*this);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Space held on the button peeks as the held mouse button does.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    GridHost& host_;
};

}  // namespace plenk

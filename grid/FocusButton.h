#pragma once
// A panel button that gives the keyboard focus back to the grid once it has been
// clicked, so that typing goes on in the grid.
#include "bwcc/BorBtn.h"

namespace plenk {

class GridHost;

// A panel's face button named for what it does, in its tooltip and for assistive
// technology.
void NameFaceButton(BorBtn& button);

class TFocusButton : public BorBtn {
    Q_OBJECT
public:
    TFocusButton(int id, QWidget* parent, GridHost& host) : BorBtn(id, QString(), parent), host_(host) {
        // Reached with Tab once F6 has brought the keyboard to its panel; a click still
        // leaves the focus where it was.
        setFocusPolicy(Qt::TabFocus);
        NameFaceButton(*this);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    GridHost& host_;
};

}  // namespace plenk

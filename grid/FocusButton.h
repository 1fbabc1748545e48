#pragma once
// A panel button that gives the keyboard focus back to the grid once it has been
// clicked, so that typing goes on in the grid.
#include "bwcc/BorBtn.h"

namespace plenk {

class GridHost;

class TFocusButton : public BorBtn {
    Q_OBJECT
public:
    TFocusButton(int id, QWidget* parent, GridHost& host) : BorBtn(id, QString(), parent), host_(host) {
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    GridHost& host_;
};

}  // namespace plenk

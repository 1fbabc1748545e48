/*
 * Picks the accessible interface for a widget by trying casts to the window classes in turn. Qt
 * calls ProgramAccessible when it needs an interface, and a null answer leaves the object to other
 * factories. The text windows pass a lambda rather than a finished string, so their text can be
 * read afresh as it changes.
 */
#include "app/AccessibleFactory.h"

#include <QAccessible>

#include "app/PuzzleWindow.h"
#include "construct/StatusWindow.h"
#include "grid/BylineWindow.h"
#include "grid/ClueBar.h"
#include "grid/ClueWindow.h"
#include "grid/GridAccessible.h"
#include "platform/PaintedTextAccessible.h"

namespace plenk {

namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

QAccessibleInterface* ProgramAccessible(const QString&, QObject* object) {
    if (auto* grid = qobject_cast<TClientArea*>(object)) {
        TPuzzleWindow& owner = grid->Owner();
        // The lambda keeps a reference to the window, so it must not be called once the window is
        // gone.
        return new GridAccessible(grid, owner, [&owner] { return owner.KeyboardSquare(); });
    }
    if (auto* clue = qobject_cast<TClueWindow*>(object))
        return new PaintedTextAccessible(clue, Q(clue->Title()), [clue] { return Q(clue->ShownText()); });
    if (auto* bar = qobject_cast<TClueBar*>(object))
        return new PaintedTextAccessible(bar, QStringLiteral("Clue"), [bar] { return Q(bar->ShownText()); });
    if (auto* byline = qobject_cast<TBylineWindow*>(object))
        return new PaintedTextAccessible(byline, QStringLiteral("Byline"), [byline] { return Q(byline->Title()); });
    if (auto* status = qobject_cast<TStatusWindow*>(object))
        return new PaintedTextAccessible(status, Q(status->Title()), [status] { return Q(StatusLine(status->Record())); });
    return nullptr;
}

}  // namespace

void InstallAccessibleFactory() {
    // The initialiser of a local static runs on the first call only, so later calls do not
    // register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(ProgramAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace plenk

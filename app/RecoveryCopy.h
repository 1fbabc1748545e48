#pragma once
// The recovery copy of a puzzle under construction, NAME.plz~ beside its file, kept as an
// editor keeps a swap file: made when construct mode opens the puzzle, so that its room on
// the disk is taken while there is some; written again in place, which needs no new room,
// a few seconds after the changes stop, and through saves; taken away when the puzzle is
// closed, saved or not. A crash, a kill or a power cut leaves it behind with the changes
// of those last seconds, and the next open of the puzzle offers it (OfferRecoveryCopy).
// Only the instance that writes the puzzle keeps a copy: the file's copy is its own.
#include <QObject>
#include <QTimer>
#include <string>

#include "model/PuzzleDocument.h"

namespace plenk {

class RecoveryCopy : public QObject {
    Q_OBJECT
public:
    // How long after the last change the copy is written again.
    static constexpr int QuietMilliseconds = 2000;

    explicit RecoveryCopy(PuzzleDocument& document);

    // The puzzle now open for construction (just opened, made or saved under another name)
    // gets its copy, in place of the copy of the puzzle before it. A copy that cannot be
    // made is reported: the changes are then safe only once saved.
    void Keep();
    // The record changed: the copy is written again once the changes stop.
    void Changed();
    // Written at once, where nobody can be asked; false when it could not be.
    bool WriteNow();
    // The puzzle is closed: its copy goes.
    void Drop();

    // The copy being kept; empty while there is none.
    const std::string& Path() const { return path_; }

private:
    void Rewrite();

    PuzzleDocument& document_;
    QTimer quiet_;
    std::string path_;
    bool failureShown_ = false;  // one alert for a run of failed writes, not one a change
};

}  // namespace plenk

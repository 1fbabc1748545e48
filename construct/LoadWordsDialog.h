#pragma once
// The word lists loading on a thread of their own, for a command that needs them. A load
// over in a moment shows nothing; a longer one shows this dialog, whose Cancel stops it.
#include <chrono>
#include <string>

#include "construct/WorkDialog.h"
#include "fill/LoadWords.h"

namespace plenk {

// How long a load goes before the dialog shows.
inline constexpr std::chrono::milliseconds QuietLoad{300};

class TLoadWordsDialog : public TWorkDialog {
    Q_OBJECT
public:
    explicit TLoadWordsDialog(QWidget* parent);

    // LoadWords of the choice; Stopped when cancelled.
    LoadedWords Run(const WordChoice& choice, const std::string& builtInList);
};

}  // namespace plenk

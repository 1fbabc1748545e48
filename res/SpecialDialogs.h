#pragma once
// The dialogs of the construct-mode checks, each one table in dialog units.
#include "platform/DialogTemplate.h"

namespace plenk {

// The list box that both dialogs fill with their findings, one line an item.
inline constexpr int FindingsList = 170;

const DialogTemplate& DupeDlg();     // "Dupe_dlg"
const DialogTemplate& AnalyzeDlg();  // "Analyze_dlg"

}  // namespace plenk

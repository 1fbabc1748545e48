#pragma once
// The help window: shows the topic of a context number from a help file. A help file is
// an HTML document whose topics start at anchors named "context-N".
#include <string>

class QWidget;

namespace plenk {

enum class HelpCommand { Context, Quit };

// Opens (or reuses) the help window on the topic; false when the file cannot be read.
bool WinHelp(QWidget* owner, const std::string& helpFile, HelpCommand command, int context);
// The window's current document and topic, for tests.
std::string HelpWindowTopic();
bool HelpWindowVisible();

}  // namespace plenk

#pragma once
// The few system metrics the program lays itself out by. Read from the primary screen and
// the style, unless a test has pinned them.
#include <optional>

namespace plenk {

enum SystemMetric { SM_CXSCREEN, SM_CYSCREEN, SM_CXFULLSCREEN, SM_CYFULLSCREEN, SM_CYMENU, SM_CYCAPTION, SM_CYHSCROLL };

struct PinnedMetrics {
    int cxScreen = 640;
    int cyScreen = 480;
    int cyFullScreen = 438;  // client height of a maximised window without its menu bar
    int cyMenu = 18;
    int cyCaption = 20;
    int cyHScroll = 17;
    int cxFullScreen = 640;  // client width of a maximised window: the screen less docks and panels
};

int GetSystemMetrics(SystemMetric which);
void PinSystemMetrics(const PinnedMetrics& metrics);
void UnpinSystemMetrics();

}  // namespace plenk

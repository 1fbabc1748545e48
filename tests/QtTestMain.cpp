// The main of every GUI test program: Qt's offscreen platform, the program's fonts and
// faces (the platform layer's tests have the font alone), and the system metrics of a 640 x 480 screen pinned, so that layouts and
// coordinates are the same on every machine.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/Fonts.h"
#include "platform/SystemMetrics.h"
#ifndef PLENK_WITHOUT_RESOURCES
#include "res/Resources.h"
#endif
#include "tests/DrawingTranscript.h"
#ifdef PLENK_OWN_MOUNT_NAMESPACE
#include "tests/SmallDisk.h"
#endif

int main(int argc, char* argv[]) {
#ifdef PLENK_OWN_MOUNT_NAMESPACE
    plenk::test::EnterOwnMountNamespace();  // before the toolkit starts a thread
#endif
    qputenv("QT_QPA_PLATFORM", "offscreen");
    plenk::test::StartDrawingTranscripts(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as CTest does to learn them) needs no application.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    QApplication application(argc, argv);
#ifdef PLENK_WITHOUT_RESOURCES
    plenk::UseSystemFontEverywhere();
#else
    plenk::InstallResources();
#endif
    plenk::PinSystemMetrics(plenk::PinnedMetrics{});
    return RUN_ALL_TESTS();
}

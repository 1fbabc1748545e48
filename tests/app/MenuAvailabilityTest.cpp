// The menu items each mode offers hold after every dialog, print, error box and file
// dialog: a modal path must never wake an item the mode keeps grey.
#include <gtest/gtest.h>

#include <functional>

#include "AppFixture.h"
#include "platform/DialogTemplate.h"
#include "platform/Menu.h"
#include "platform/Printer.h"
#include "res/CommandIds.h"

namespace plenk {
namespace {

using Mode = PuzzleMode;

struct ModalPath {
    const char* name;
    std::function<void(ModalScript&)> answers;  // what the user answers on the way
    int command;
};

// Every path answers its questions the way that ends it soonest, except the first print to
// a PDF file, which prints and leaves the file the next one asks about.
const ModalPath ModalPaths[] = {
    {"About", [](ModalScript& s) { s.ThenId(IDOK); }, CM_ABOUT},
    {"Preferences", [](ModalScript& s) { s.ThenId(IDCANCEL); }, CM_PREFERENCES},
    {"Revert cancelled", [](ModalScript& s) { s.ThenId(IDCANCEL); }, CM_REVERT},
    {"Printer Setup", [](ModalScript& s) { s.ThenId(IDCANCEL); }, CM_PRINTER_SETUP},
    {"Print cancelled", [](ModalScript& s) { s.ThenId(IDCANCEL); }, CM_PRINT},
    // The puzzle has neither clues nor every letter: the manuscript asks whether to go on.
    {"Print of an unfinished puzzle, cancelled",
     [](ModalScript& s) { s.Then({IDOK, std::nullopt, [](TemplateDialog& d) { d.Press(IDOK); }}).ThenId(IDCANCEL); },
     CM_PRINT},
    {"Print to a PDF file",
     [](ModalScript& s) {
         s.Then({IDOK, std::nullopt, [](TemplateDialog& d) { d.Press(IDOK); }}).ThenId(IDOK).ThenId(IDOK);  // where it went
     },
     CM_PRINT},
    {"Print over that file, not replaced",
     [](ModalScript& s) {
         s.Then({IDOK, std::nullopt, [](TemplateDialog& d) { d.Press(IDOK); }}).ThenId(IDOK).ThenId(IDNO);
     },
     CM_PRINT},
    {"Error box", [](ModalScript& s) { s.ThenId(IDOK); }, CM_DICTIONARY},
    {"File dialog cancelled", [](ModalScript& s) { s.ThenFile(std::nullopt); }, CM_SOLVE},
};

class MenuAvailabilityTest : public test::AppFixture, public ::testing::WithParamInterface<Mode> {
protected:
    void OpenInMode(Mode mode) {
        PuzzleRecord r;
        r.Size = 11;
        r.Sol(1, 1) = 'A';
        script.ThenFile(MakePuzzleFile("p.plz", r));
        window->Command(mode == Mode::Solve ? CM_SOLVE : CM_CONSTRUCT_OPEN);
        ASSERT_TRUE(window->PuzzleOpen);
        window->ThePrinter().UsePdf();
    }
    // The table of the mode: Save, Save As, Print, Score Puzzle, Revert, Find Dupe and the
    // Special pop-up.
    void ExpectTheModesItems(Mode mode, const std::string& after) const {
        const Menu& menu = window->Menus();
        const bool construct = mode == Mode::Construct;
        EXPECT_TRUE(menu.CanChoose(CM_SAVE)) << after;
        EXPECT_EQ(menu.CanChoose(CM_SAVE_AS), construct) << after;
        EXPECT_TRUE(menu.CanChoose(CM_PRINT)) << after;
        EXPECT_EQ(menu.CanChoose(CM_SCORE), !construct) << after;
        EXPECT_TRUE(menu.CanChoose(CM_REVERT)) << after;
        EXPECT_EQ(menu.CanChoose(CM_FIND_DUPE), construct) << after;
        EXPECT_EQ(menu.IsPopupEnabled(SpecialMenuPosition), construct) << after;
        for (int id : {CM_EXPORT_METAFILE, CM_EXPORT_EPS, CM_EXPORT_CLIPPER, CM_ANALYZE, CM_FIND_WORD, CM_FILL})
            EXPECT_EQ(menu.CanChoose(id), construct) << after << ", item " << id;
    }
};

TEST_P(MenuAvailabilityTest, EveryModalPathLeavesTheModesItemsAsTheyWere) {
    const Mode mode = GetParam();
    OpenInMode(mode);
    ExpectTheModesItems(mode, "opening");
    for (const ModalPath& path : ModalPaths) {
        path.answers(script);
        window->Command(path.command);
        EXPECT_TRUE(script.answers.empty()) << path.name << " asked less than expected";
        ExpectTheModesItems(mode, path.name);
    }
    EXPECT_EQ(script.unanswered, 0);
}

INSTANTIATE_TEST_SUITE_P(BothModes, MenuAvailabilityTest, ::testing::Values(Mode::Solve, Mode::Construct),
                         [](const auto& info) { return info.param == Mode::Solve ? "Solve" : "Construct"; });

}  // namespace
}  // namespace plenk

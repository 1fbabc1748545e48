// A puzzle of today printed under the window manager as a user prints it, with xdotool as
// the keyboard: Ctrl+P on the main window, the print dialog up for real with the puzzle's
// own title in its field, a style chosen by its key and Enter, and the box that says where
// the file went ended with Enter. Each job's pages are kept as PNG pictures in
// print-desktop/ beside the test, for a look.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

#include "DesktopFixture.h"
#include "platform/DialogTemplate.h"
#include "platform/Printer.h"
#include "res/CommandIds.h"
#include "tests/print/PdfText.h"
#include "tests/print/PrintFixture.h"

namespace plenk::test {
namespace {

void Keys(const QStringList& keys) { QProcess::execute("xdotool", QStringList{"key", "--delay", "80"} + keys); }

constexpr int TitleField = 141;

class PrintDesktopTest : public KeyboardDesktopFixture {
protected:
    // Presses Ctrl+P and answers the print dialog with `styleKey` and Enter, then the box
    // that follows with Enter, each once it is up and active. What the dialog's title field
    // offered; the job is over when it returns.
    std::string PrintWith(const QString& styleKey) {
        std::string offered;
        bool dialogDone = false, boxDone = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || !modal->isActiveWindow()) return;
            if (auto* dialog = qobject_cast<TemplateDialog*>(modal); dialog && !dialogDone) {
                dialogDone = true;
                offered = dialog->ItemText(TitleField);
                Settle();  // the window manager hands it the keyboard
                Keys({"alt+" + styleKey});
                Settle();
                Keys({"Return"});
            } else if (qobject_cast<QMessageBox*>(modal) && dialogDone && !boxDone) {
                boxDone = true;
                Keys({"Return"});
            }
        });
        poll.start(100);
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        Keys({"ctrl+p"});
        EXPECT_TRUE(WaitUntil([&] { return boxDone && !QApplication::activeModalWidget(); }, 20000))
            << "the dialog and the box came up and went";
        return offered;
    }
};

TEST_F(PrintDesktopTest, APuzzleOfTodayPrintsInEveryStyleFromTheRealDialog) {
    Open(GardenPuzzle(), CM_CONSTRUCT_OPEN, "garden.plz");
    document.Apply(GardenThemeEdit(document.Record()));
    // Saved and opened again: what is printed is what the file kept.
    const PuzzleExtras themed = document.Extras();
    window->Command(CM_SAVE);
    ASSERT_FALSE(document.Changed());
    script->ThenFile(Path("garden.plz"));
    window->Command(CM_CONSTRUCT_OPEN);
    ASSERT_EQ(document.Extras(), themed) << "the circles, shading, rebus squares and whole clues came back";
    window->ThePrinter().UsePdf();
    script.reset();  // the real dialogs from here on
    const QString kept = QDir::current().absoluteFilePath("print-desktop");
    QDir(kept).removeRecursively();
    QDir().mkpath(kept);
    const struct { const char* key; PrintStyle style; const char* name; std::size_t pages; std::vector<std::string> words; } styles[] = {
        {"m", PrintStyle::Manuscript, "manuscript", 4, {"Rosa", "Fennel", "STEAM", "MOUTH"}},
        {"n", PrintStyle::NumberedGrid, "numbered-grid", 1, {"57"}},
        {"s", PrintStyle::SolutionGrid, "solution-grid", 1, {"EA", "UT"}},
        {"p", PrintStyle::PuzzlePage, "puzzle-page", 1, {"by", "Rosa", "Fennel", "Kettle\u2019s"}},
    };
    const QString pdf = QString::fromStdString(Path("GARDEN.pdf"));
    for (const auto& style : styles) {
        SCOPED_TRACE(style.name);
        EXPECT_EQ(PrintWith(style.key), "Going Green") << "the dialog offers the puzzle's title";
        EXPECT_EQ(State.PrintStyle, style.style) << "the style its key chose";
        ASSERT_TRUE(QFile::exists(pdf));
        EXPECT_EQ(PdfPages(pdf.toStdString()).size(), style.pages);
        const std::vector<PdfWord> words = PdfWords(pdf.toStdString());
        ASSERT_GE(words.size(), 2u);
        EXPECT_EQ(words[0].text + " " + words[1].text, "Going Green");
        for (const std::string& shown : style.words)
            EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == shown; })) << shown;
        const QString keptPdf = kept + "/" + style.name + ".pdf";
        ASSERT_TRUE(QFile::rename(pdf, keptPdf));
        QProcess::execute("pdftoppm", {"-r", "60", "-png", keptPdf, kept + "/" + style.name});
    }
}

}  // namespace
}  // namespace plenk::test

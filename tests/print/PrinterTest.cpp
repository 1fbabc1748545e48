// The printing facility: a job page by page into a PDF, the abort dialog with the main
// window disabled meanwhile, the error report, and the printer-setup dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QWidget>

#include "platform/Dc.h"
#include "platform/DialogTemplate.h"
#include "platform/Modal.h"
#include "platform/Printer.h"
#include "tests/print/PdfText.h"

namespace plenk::test {
namespace {

// Scans the application's top-level widgets, which include hidden ones, so a dialog counts only
// while it is visible and was built from the Abort_dlg template. Null means no such dialog is up.
// The probe relies on that while it draws, and the first job test relies on it to show that the
// dialog is gone afterwards.
TemplateDialog* VisibleAbortDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = dynamic_cast<TemplateDialog*>(w); d && d->isVisible() && d->Template().name == "Abort_dlg") return d;
    return nullptr;
}

// Prints "Page n" on each of its pages and notes what it saw while it printed.
class ProbePrintout : public Printout {
public:
    ProbePrintout(std::string title, int pages) : Printout(std::move(title)), pages_(pages) {}

    // Pages count from 1, so the default 0 matches no page and the job runs to its end.
    int cancelOnPage = 0;
    bool wantsDialog = false;
    std::vector<int> printed;
    std::vector<std::string> abortTexts;
    QWidget* parent = nullptr;
    // Once set it stays set, so a single page drawn with the parent enabled is enough to fail the
    // check after the job.
    bool parentSeenEnabled = false;

    // True makes the printer open its setup dialog before the first page. The int argument is left
    // as it came.
    bool GetDialogInfo(int&) override { return wantsDialog; }
    bool HasNextPage(int page) override { return page <= pages_; }
    void PrintPage(int page, const RectI& rect) override {
        EXPECT_GT(rect.right, 0);
        printed.push_back(page);
        // In this mode a unit is a hundredth of an inch and y grows upwards, so (100, -100) is one
        // inch right and one inch down from the origin. The position check in the PDF depends on
        // it.
        DC->SetMapMode(MapMode::LoEnglish);
        DC->TextOut(100, -100, "Page " + std::to_string(page));
        if (parent && parent->isEnabled()) parentSeenEnabled = true;
        if (TemplateDialog* abort = VisibleAbortDialog()) {
            // Assigned afresh on each page, so after the job the list describes the dialog as the
            // last page saw it: the title, then the labels in child order, then the Cancel button.
            abortTexts = {abort->windowTitle().toStdString()};
            for (QLabel* label : abort->findChildren<QLabel*>()) abortTexts.push_back(label->text().toStdString());
            abortTexts.push_back(abort->ItemText(IDCANCEL));
            // The press comes from inside the page routine, after the page number was recorded and
            // its text drawn. The cancelled page therefore still appears in `printed`, and the
            // pages after it must not.
            if (page == cancelOnPage) abort->Press(IDCANCEL);
        }
    }

private:
    int pages_;
};

// The window is never shown; the tests need only its enabled state. Members are destroyed in
// reverse order, so the temporary folder outlives the printer that writes into it.
class PrinterTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
    QTemporaryDir dir;
    QWidget window;
    ModalScript script;
    Printer printer;
};

// With no file given to UsePdf, the output name comes from the job title: MEADOW.PLZ becomes
// MEADOW.pdf in the job directory. The abort dialog must name that same path.
TEST_F(PrinterTest, AJobPrintsEveryPageThePrintoutAsksForIntoItsPdf) {
    printer.SetJobDirectory(dir.path().toStdString());
    printer.UsePdf();
    ProbePrintout printout("MEADOW.PLZ", 3);
    printout.parent = &window;
    ASSERT_TRUE(printer.Print(&window, printout));

    EXPECT_EQ(printout.printed, (std::vector<int>{1, 2, 3}));
    const std::string pdf = Path("MEADOW.pdf");
    const auto pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_NE(pages[2].find("Page 3"), std::string::npos);
    EXPECT_EQ(printout.abortTexts, (std::vector<std::string>{"Print", "Printing", "MEADOW.PLZ", "on the PDF Printer",
                                                              "connected to " + pdf, "Cancel"}));
    EXPECT_FALSE(printout.parentSeenEnabled) << "the window is disabled while the job runs";
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(VisibleAbortDialog(), nullptr);
    EXPECT_TRUE(script.asked.empty()) << "no message";
    // One inch in from the paper's edge at a quarter-inch margin: (0.25 + 1.00) x 72 points.
    const auto word = FindWord(pdf, "Page");
    ASSERT_TRUE(word);
    EXPECT_NEAR(word->xMin, 1.25 * 72, 1.0);
}

// Five pages are offered and Cancel is pressed during the second, so {1, 2} shows that the job
// looks at the cancel between pages. Print returns false, one message appears, and the partial PDF
// is removed.
TEST_F(PrinterTest, CancelInTheAbortDialogStopsTheJobAndSaysSo) {
    printer.UsePdf(Path("out.pdf"));
    ProbePrintout printout("MEADOW.PLZ", 5);
    printout.cancelOnPage = 2;
    EXPECT_FALSE(printer.Print(&window, printout));
    EXPECT_EQ(printout.printed, (std::vector<int>{1, 2}));
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_EQ(script.asked[0].caption, "Print Error");
    EXPECT_EQ(script.asked[0].text, "'MEADOW.PLZ' not printed. Printing canceled.");
    EXPECT_EQ(script.asked[0].flags, MB_OK | MB_ICONSTOP);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Path("out.pdf")))) << "no half-written file";
    EXPECT_TRUE(window.isEnabled());
}

// The folder in the path does not exist, so the job fails before any page is asked for. The window
// must be enabled again on this path too.
TEST_F(PrinterTest, AFileThatCannotBeWrittenIsAnError) {
    printer.UsePdf(Path("no-such-folder/out.pdf"));
    ProbePrintout printout("MEADOW.PLZ", 1);
    EXPECT_FALSE(printer.Print(&window, printout));
    EXPECT_TRUE(printout.printed.empty());
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_EQ(script.asked[0].text, "'MEADOW.PLZ' not printed. Error encountered during print.");
    EXPECT_TRUE(window.isEnabled());
}

TEST_F(PrinterTest, APrintoutThatAsksForTheDialogGetsPrinterSetupFirst) {
    printer.UsePdf(Path("first.pdf"));
    ProbePrintout cancelled("A.PLZ", 1);
    cancelled.wantsDialog = true;
    script.ThenId(IDCANCEL);
    EXPECT_FALSE(printer.Print(&window, cancelled));
    EXPECT_TRUE(cancelled.printed.empty());
    // The one entry is the setup dialog itself: backing out of setup prints nothing and raises no
    // error message.
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_EQ(script.asked[0].dialogName, "PrinterSetup_dlg");

    ProbePrintout chosen("A.PLZ", 1);
    chosen.wantsDialog = true;
    // The callback works the dialog as a user would, filling in the list and the file name before
    // it presses OK. The last row of list 310 is the PDF entry, and field 311 takes its file.
    script.Then({IDOK, std::nullopt, [&](TemplateDialog& d) {
                     d.ListItem(310)->setCurrentRow(d.ListItem(310)->count() - 1);
                     d.EditItem(311)->setText(QString::fromStdString(Path("chosen.pdf")));
                     d.Press(IDOK);
                 }});
    EXPECT_TRUE(printer.Print(&window, chosen));
    EXPECT_EQ(PdfPages(Path("chosen.pdf")).size(), 1u);
    // Neither job may write here: the first stopped at setup, and the second had its file replaced
    // by chosen.pdf.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Path("first.pdf"))));
}

TEST_F(PrinterTest, PrinterSetupChoosesThePdfFileOrNamesItAfterEachJob) {
    printer.SetJobDirectory(dir.path().toStdString());
    // Queues the answers first and then opens the dialog, since Setup consumes them while it runs.
    // The result is what Setup returned.
    auto choose = [&](const std::string& file) {
        script.Then({IDOK, std::nullopt, [file](TemplateDialog& d) {
                         QListWidget* list = d.ListItem(310);
                         EXPECT_EQ(list->item(list->count() - 1)->text(), "PDF");
                         list->setCurrentRow(list->count() - 1);
                         d.EditItem(311)->setText(QString::fromStdString(file));
                         d.Press(IDOK);
                     }});
        return printer.Setup(&window);
    };
    ASSERT_TRUE(choose(Path("puzzle.pdf")));
    EXPECT_EQ(printer.DeviceName(), "PDF");
    EXPECT_EQ(printer.PortName(), Path("puzzle.pdf"));
    // A chosen file is used whatever the job is called, so the title MEADOW.PLZ has no effect on
    // the name.
    EXPECT_EQ(printer.OutputFileFor("MEADOW.PLZ"), Path("puzzle.pdf"));

    // An empty file name brings back naming by job: the port shows the job directory with a slash
    // at its end, and MEADOW.PLZ maps to MEADOW.pdf inside it.
    ASSERT_TRUE(choose(""));
    EXPECT_EQ(printer.PortName(), dir.path().toStdString() + "/");
    EXPECT_EQ(printer.OutputFileFor("MEADOW.PLZ"), Path("MEADOW.pdf"));

    script.ThenId(IDCANCEL);
    EXPECT_FALSE(printer.Setup(&window));
    EXPECT_EQ(printer.OutputFileFor("MEADOW.PLZ"), Path("MEADOW.pdf")) << "Cancel changes nothing";
}

// The outcome depends on the machine, so the test asks for the system's printers first. With none
// the PDF printer must be the default; otherwise the default must be one of those listed.
TEST(PrinterDefault, TheSystemsDefaultPrinterElseThePdfPrinter) {
    const Printer printer;
    const auto system = Printer::SystemPrinters();
    if (system.empty()) {
        EXPECT_EQ(printer.DeviceName(), "PDF");
        EXPECT_TRUE(printer.PrintsToPdf());
    } else {
        EXPECT_FALSE(printer.PrintsToPdf());
        EXPECT_NE(std::find(system.begin(), system.end(), printer.DeviceName()), system.end());
    }
}

// Calls the text function directly, without running a job. The head naming the job stays the same
// and only the reason after it changes with the error.
TEST(PrinterErrors, TheMessageNamesTheJobAndTheReason) {
    const std::pair<PrintError, const char*> cases[] = {
        {PrintError::OutOfMemory, "'A.PLZ' not printed. Out of memory."},
        {PrintError::OutOfDisk, "'A.PLZ' not printed. Out of disk space."},
        {PrintError::PrintManagerAbort, "'A.PLZ' not printed. Printing aborted in Print Manager."},
        {PrintError::Canceled, "'A.PLZ' not printed. Printing canceled."},
        {PrintError::General, "'A.PLZ' not printed. Error encountered during print."},
    };
    for (const auto& [error, text] : cases) EXPECT_EQ(Printer::ErrorText("A.PLZ", error), text);
}

}  // namespace
}  // namespace plenk::test

#pragma once
// The printing facility: the printer the program prints on, the print operation that runs
// a job page by page through a printout, with its abort dialog and its error report, and
// the printer-setup dialog. A printer is one of the system's (CUPS) printers or the PDF
// printer, whose port is the file it writes.
#include <string>
#include <vector>

#include "platform/Gdi.h"

class QWidget;

namespace plenk {

class Dc;

// What a print job draws. The print operation hands it the printer's drawing context
// (SetPrintParams), asks GetDialogInfo, prints page 1 and then each page n = 2, 3, ... for
// which HasNextPage(n) holds.
class Printout {
public:
    explicit Printout(std::string title) : title_(std::move(title)) {}
    virtual ~Printout() = default;
    Printout(const Printout&) = delete;
    Printout& operator=(const Printout&) = delete;

    // The job's document name, shown in the abort dialog and in error messages.
    const std::string& Title() const { return title_; }

    // May lower `lastPage` (it comes in as 32767). A true result asks for the printer-setup
    // dialog before the job starts.
    virtual bool GetDialogInfo(int& lastPage) = 0;
    virtual bool HasNextPage(int page) = 0;
    virtual void PrintPage(int page, const RectI& pageRect) = 0;
    // The context stays valid until the print operation returns.
    virtual void SetPrintParams(Dc* dc, SizeI pageSize) {
        DC = dc;
        PageSize = pageSize;
    }

protected:
    Dc* DC = nullptr;
    SizeI PageSize;  // the printable area in device pixels

private:
    std::string title_;
};

// How a job ended, for the "Print Error" box.
enum class PrintError { None, OutOfMemory, OutOfDisk, PrintManagerAbort, Canceled, General };

class Printer {
public:
    // The system's default printer when there is one, else the PDF printer.
    Printer();

    const std::string& DeviceName() const { return device_; }
    // A system printer's location; for the PDF printer the chosen file, or the folder
    // where each job's file goes.
    std::string PortName() const;
    bool PrintsToPdf() const { return pdf_; }
    // The file Printer Setup chose for the PDF printer; empty: named after each job.
    const std::string& PdfFile() const { return pdfFile_; }

    void UseSystemPrinter(const std::string& name);
    // An empty file: each job writes a file named after its title into the job folder.
    void UsePdf(const std::string& file = {});
    // The job folder: the puzzle's own.
    void SetJobDirectory(const std::string& directory) { jobDirectory_ = directory; }
    // The file a PDF job of this title writes.
    std::string OutputFileFor(const std::string& title) const;

    // Prints the job; false when nothing or not all of it was printed. The parent window
    // is disabled while the job runs; errors are reported in a "Print Error" box.
    bool Print(QWidget* parent, Printout& printout);
    // The printer-setup dialog; false when it was cancelled.
    bool Setup(QWidget* parent);

    static std::vector<std::string> SystemPrinters();
    // "'%s' not printed. %s." filled in.
    static std::string ErrorText(const std::string& title, PrintError error);

private:
    std::string JobFolder() const;

    std::string device_;
    std::string port_;
    bool pdf_ = true;
    std::string pdfFile_;
    std::string jobDirectory_;
};

}  // namespace plenk

#pragma once
// The program's file dialog over its "Puzzle Open" and "Puzzle Save As" templates: a
// name field (100), the current directory (101), the files matching the pattern (102,
// open style only), the directories (103), the kinds of file to list (104, where the
// template has it), OK and Cancel. Choosing a directory moves the dialog and the
// program's current directory there; a name typed without an extension gets the default
// one, and a typed name stands for the file of that name whatever its case. A pattern may
// hold several, apart by blanks or ";" ("*.puz *.ipuz").
#include <string>

#include "platform/DialogTemplate.h"

namespace plenk {

class FileDialog : public TemplateDialog {
    Q_OBJECT
public:
    enum { NameField = 100, DirectoryText = 101, FileList = 102, DirectoryList = 103, FileTypeList = 104 };

    FileDialog(QWidget* parent, const DialogTemplate& tmpl, const std::string& caption,
               const std::string& initialPath, const std::string& defaultExtension = ".plz");

    void SetupWindow() override;
    void Command(int id) override;

    const std::string& ChosenPath() const { return chosen_; }
    const std::string& Directory() const { return directory_; }
    const std::string& Pattern() const { return pattern_; }
    // Typing as a user would: the name field's text, then OK.
    void TypeAndAccept(const std::string& name);
    void ChangeDirectory(const std::string& dir);

private:
    void Refresh();
    // A kind of file chosen from the list ("Crossword files (*.puz *.ipuz)"): its
    // pattern goes into the name field, and its files are listed.
    void ListFilesOfType(const QString& type);
    void Accept();

    std::string initial_;
    std::string defaultExtension_;
    std::string directory_;
    std::string pattern_;
    std::string chosen_;
};

}  // namespace plenk

#pragma once
// A main window on the pinned 640 x 480 screen over a puzzle document of its own, a
// temporary folder for puzzle files and settings, and a script that answers every modal
// question.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <string>

#include "app/PuzzleWindow.h"
#include "common/DocumentAccess.h"
#include "model/PuzzleFile.h"
#include "platform/Modal.h"
#include "platform/Settings.h"

namespace plenk::test {

class AppFixture : public ::testing::Test, protected OwnDocument, public DocumentAccess {
protected:
    AppFixture() : DocumentAccess(document) {}

    void SetUp() override {
        savedDir = QDir::currentPath();
        window = std::make_unique<TPuzzleWindow>("Plenwick Demo", document);
        window->resize(640, 460);
        window->HelpFolder = dir.path().toStdString();  // a help file of the test's own, as the tests run at once
        SettingsPath = Path("plenkapp.ini");
    }
    void TearDown() override {
        window.reset();
        QDir::setCurrent(savedDir);
    }
    std::string Path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
    // Writes a puzzle file of the given record.
    std::string MakePuzzleFile(const std::string& name, const PuzzleRecord& record) const {
        const std::string path = Path(name);
        EXPECT_TRUE(CreatePuzzleFile(path, record));
        return path;
    }

    QTemporaryDir dir;
    QString savedDir;
    ModalScript script;
    std::unique_ptr<TPuzzleWindow> window;
};

}  // namespace plenk::test

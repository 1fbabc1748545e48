#include "platform/FileDialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>

#include "platform/FileNames.h"
#include "platform/Modal.h"

namespace plenk {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

bool HasWildcard(const std::string& s) { return s.find_first_of("*?") != std::string::npos; }

bool MatchesPattern(const QString& name, const QString& patterns) {
    static const QRegularExpression apart(QStringLiteral("[;\\s]+"));
    for (const QString& pattern : patterns.split(apart, Qt::SkipEmptyParts)) {
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(name).hasMatch()) return true;
    }
    return false;
}

// "Crossword files (*.puz *.ipuz)" lists "*.puz *.ipuz"; a kind without parentheses is
// its own pattern.
QString PatternOfType(const QString& type) {
    const auto open = type.lastIndexOf('(');
    const auto close = type.lastIndexOf(')');
    return open >= 0 && close > open ? type.mid(open + 1, close - open - 1).trimmed() : type;
}

}  // namespace

FileDialog::FileDialog(QWidget* parent, const DialogTemplate& tmpl, const std::string& caption,
                       const std::string& initialPath, const std::string& defaultExtension)
    : TemplateDialog(parent, tmpl), initial_(initialPath), defaultExtension_(defaultExtension) {
    setWindowTitle(Q(caption));
    if (auto* files = ListItem(FileList)) {
        connect(files, &QListWidget::currentTextChanged, this,
                [this](const QString& text) { if (!text.isEmpty()) SetItemText(NameField, S(text)); });
        connect(files, &QListWidget::itemDoubleClicked, this, [this] { Accept(); });
    }
    if (auto* types = ComboItem(FileTypeList))
        connect(types, &QComboBox::currentTextChanged, this, [this](const QString& type) { ListFilesOfType(type); });
    if (auto* dirs = ListItem(DirectoryList)) {
        connect(dirs, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
            QString name = item->text();
            name = name.mid(1, name.size() - 2);  // "[name]"
            ChangeDirectory(S(QDir(Q(directory_)).absoluteFilePath(name)));
        });
    }
}

void FileDialog::SetupWindow() {
    const QFileInfo info(Q(initial_));
    const QString dir = info.path() == "." ? QDir::currentPath() : info.absolutePath();
    directory_ = S(QDir::cleanPath(dir));
    const QString name = info.fileName();
    const QString suffix = info.suffix().isEmpty() ? Q(defaultExtension_).mid(1) : info.suffix();
    pattern_ = HasWildcard(S(name)) ? S(name) : "*." + S(suffix);
    SetItemText(NameField, S(name));
    Refresh();
    if (auto* field = EditItem(NameField)) {
        field->setFocus();
        field->selectAll();
    }
}

void FileDialog::Refresh() {
    SetItemText(DirectoryText, directory_);
    const QDir dir(Q(directory_));
    if (auto* files = ListItem(FileList)) {
        files->clear();
        for (const QString& f : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase))
            if (MatchesPattern(f, Q(pattern_))) files->addItem(f);
    }
    if (auto* dirs = ListItem(DirectoryList)) {
        dirs->clear();
        if (!dir.isRoot()) dirs->addItem(QStringLiteral("[..]"));
        for (const QString& d : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
            dirs->addItem("[" + d + "]");
    }
}

void FileDialog::ListFilesOfType(const QString& type) {
    pattern_ = S(PatternOfType(type));
    SetItemText(NameField, pattern_);
    Refresh();
}

void FileDialog::ChangeDirectory(const std::string& dir) {
    const QString clean = QDir::cleanPath(Q(dir));
    if (!QFileInfo(clean).isDir()) return;
    directory_ = S(clean);
    QDir::setCurrent(clean);
    SetItemText(NameField, pattern_);
    Refresh();
}

void FileDialog::TypeAndAccept(const std::string& name) {
    if (auto* field = EditItem(NameField)) field->setText(Q(name));
    Accept();
}

void FileDialog::Command(int id) {
    if (id == IDOK) Accept();
    else TemplateDialog::Command(id);
}

void FileDialog::Accept() {
    std::string typed = S(Q(ItemText(NameField)).trimmed());
    if (typed.empty()) return;
    if (typed.front() == '~') typed = S(QDir::homePath()) + typed.substr(1);
    const QFileInfo info(QDir(Q(directory_)), Q(typed));
    if (HasWildcard(S(info.fileName()))) {
        pattern_ = S(info.fileName());
        ChangeDirectory(S(info.absolutePath()));
        return;
    }
    if (info.isDir()) {
        ChangeDirectory(S(info.absoluteFilePath()));
        return;
    }
    QString path = QDir::cleanPath(info.absoluteFilePath());
    if (QFileInfo(path).suffix().isEmpty() && !path.endsWith('.')) path += Q(defaultExtension_);
    // Puzzles from old disks are upper case: the name finds its file whatever the case.
    const QFileInfo named(path);
    chosen_ = FindFileNoCase(S(named.absolutePath()), S(named.fileName()));
    QDir::setCurrent(named.absolutePath());
    EndDialog(IDOK);
}

}  // namespace plenk

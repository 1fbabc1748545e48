#include "platform/HelpWindow.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "model/WholeFile.h"

namespace plenk {

namespace {

// The program's own help file is some tens of kilobytes; nothing larger is read.
constexpr std::uint64_t MaxHelpFileBytes = 16 * 1024 * 1024;

class HelpWindow : public QWidget {
public:
    HelpWindow() {
        setWindowTitle(QStringLiteral("Plenwick Help"));
        setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        browser_ = new QTextBrowser(this);
        browser_->setOpenExternalLinks(false);
        layout->addWidget(browser_);
        resize(560, 600);
    }
    void Show(const QString& html, const QString& file, int context) {
        if (file_ != file) {
            browser_->setHtml(html);
            file_ = file;
        }
        topic_ = QStringLiteral("context-%1").arg(context);
        show();
        raise();
        activateWindow();
        browser_->scrollToAnchor(topic_);
    }
    QString Topic() const { return file_ + "#" + topic_; }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) close();
        else QWidget::keyPressEvent(event);
    }

private:
    QTextBrowser* browser_;
    QString file_;
    QString topic_;
};

QPointer<HelpWindow>& Window() {
    static QPointer<HelpWindow> window;
    return window;
}

}  // namespace

bool WinHelp(QWidget*, const std::string& helpFile, HelpCommand command, int context) {
    if (command == HelpCommand::Quit) {
        if (Window()) Window()->close();
        return true;
    }
    const auto text = ReadWholeFile(helpFile, MaxHelpFileBytes).Bytes;
    if (!text) return false;
    const QString html = QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size()));
    if (!Window()) Window() = new HelpWindow;
    Window()->Show(html, QString::fromStdString(helpFile), context);
    return true;
}

std::string HelpWindowTopic() { return Window() ? Window()->Topic().toStdString() : std::string(); }
bool HelpWindowVisible() { return Window() && Window()->isVisible(); }

}  // namespace plenk

// The help window: a fixed top-level window holding the built-in help document.
#include "windows/help_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QPointer>
#include <QTextBrowser>
#include <QWidget>

#include "desktop/placement.h"
#include "desktop/show_again.h"
#include "desktop/translations.h"
#include "rtf/rtf_reader.h"
#include "windows/layout.h"

namespace tarvel {

namespace {

class HelpWindow;
QPointer<HelpWindow> s_window;

// The document in the language of the texts, else the English one.
QString helpDocument() {
    const QString language = shownLanguage();
    if (!language.isEmpty()) {
        const QString translated = QStringLiteral(":/help/help_%1.rtf").arg(language);
        if (QFile::exists(translated))
            return translated;
    }
    return QStringLiteral(":/help.rtf");
}

class HelpWindow : public QWidget {
  public:
    HelpWindow() : QWidget(nullptr, fixedFrame(Qt::Window, Qt::WindowCloseButtonHint)) {
        setObjectName(QStringLiteral("Help"));
        //: Title of the window that shows the rules of the game.
        setWindowTitle(QCoreApplication::translate("tarvel::HelpWindow", "Help"));
        QIcon icon;
        icon.addFile(QStringLiteral(":/icons/help-32.png"), QSize(32, 32));
        icon.addFile(QStringLiteral(":/icons/help-16.png"), QSize(16, 16));
        setWindowIcon(icon);
        setAttribute(Qt::WA_DeleteOnClose);
        setFixedSize(602, 425);
        placeWindow(this, {127, 161});

        // Its background stays the palette's base colour, the system colour behind text in windows.
        auto* view = new QTextBrowser(this);
        view->setObjectName(QStringLiteral("RichTextBox1"));
        view->setGeometry(0, 0, 601, 425);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setOpenLinks(false);
        // The document is built into the program; a missing resource leaves the view empty.
        QFile file(helpDocument());
        if (file.open(QIODevice::ReadOnly))
            readRtf(file.readAll(), *view->document());
        // Reading leaves the cursor at the end, and a focused view scrolls to its cursor.
        view->moveCursor(QTextCursor::Start);
        view->setFocus();
    }

  protected:
    // Forget the window as soon as it closes: its deletion is deferred, and a show in between
    // must build a fresh window rather than revive the one about to go.
    void closeEvent(QCloseEvent* event) override {
        QWidget::closeEvent(event);
        if (event->isAccepted() && s_window == this)
            s_window.clear();
    }
};

}  // namespace

void showHelpWindow() {
    if (!s_window)
        s_window = new HelpWindow;
    // A minimised window may stay out of view whatever show() and raise() ask: weston keeps
    // it so where Qt draws the title bar, and kwin, whose minimise Qt is not told of.
    if (minimisedSinceShown(s_window)) {
        showAgain(s_window);
        return;
    }
    s_window->show();
    s_window->raise();
    s_window->activateWindow();
}

QWidget* helpWindow() {
    return s_window;
}

}  // namespace tarvel

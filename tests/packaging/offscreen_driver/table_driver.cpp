// Plays a player's first moments inside the program on the offscreen platform: types a name into
// the welcome dialog, presses Enter, saves the table window once it is shown, and closes it.
//
// Loaded by Qt itself (QT_QPA_GENERIC_PLUGINS=tarveldriver:<output.ppm>, QT_PLUGIN_PATH), so the
// program under test is the unchanged installed binary. The plugin only reports what it saw; the
// test that started the program judges the saved picture.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGenericPlugin>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

#include "in_process_input.h"

namespace {

constexpr int pollMs = 50;
constexpr int giveUpMs = 30000;
const QString playerName = QStringLiteral("Deb Tester");

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "tarvel-driver: %s\n", what);
    std::fflush(stderr);
    // quit() does nothing while a modal dialog runs its own loop, so end the process directly.
    std::_Exit(3);
}

class TableDriver : public QObject {
  public:
    explicit TableDriver(const QString& output) : m_output(output) {
        m_clock.start();
        connect(&m_poll, &QTimer::timeout, this, &TableDriver::step);
        m_poll.start(pollMs);
    }

  private:
    void step() {
        if (m_clock.elapsed() > giveUpMs)
            fail(m_answered       ? "the table window never showed and painted"
                 : m_welcomeShown ? "the welcome dialog showed but never became the active window"
                                  : "no welcome dialog with a text box came");
        if (!m_answered)
            answerWelcome();
        else
            saveTable();
    }

    void answerWelcome() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        auto* edit = dialog->findChild<QLineEdit*>();
        if (!edit)
            fail("the welcome dialog has no text box");
        m_welcomeShown = true;
        // The focus moves into a dialog when it is activated, which can come a pass of the
        // event loop after it is shown (later on a machine with many fonts to read): judged
        // before that, the focus would be nowhere.
        if (!dialog->isActiveWindow())
            return;
        if (QApplication::focusWidget() != edit)
            fail(
                "the welcome dialog is the active window, but its text box does not have the "
                "focus");
        tarvel::driver::typeAndEnter(edit, playerName);
        m_answered = true;
        QApplication::instance()->installEventFilter(this);
    }

    // Notes the table's first paint, so that it is grabbed as it has been drawn on the screen.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QMainWindow* main = tarvel::driver::shownMainWindow();
            if (main && static_cast<QWidget*>(watched)->window() == main)
                m_tablePainted = true;
        }
        return false;
    }

    void saveTable() {
        if (QApplication::activeModalWidget() || !m_tablePainted)
            return;
        QMainWindow* main = tarvel::driver::shownMainWindow();
        if (!main)
            return;
        QApplication::instance()->removeEventFilter(this);
        const QImage picture = main->grab().toImage().convertToFormat(QImage::Format_RGB888);
        if (!picture.save(m_output, "PPM"))
            fail("could not save the table picture");
        std::printf("tarvel-driver: table shown, %dx%d, title \"%s\", saved to %s\n",
                    picture.width(), picture.height(), qPrintable(main->windowTitle()),
                    qPrintable(m_output));
        // What the desktop learns about the program: its name, version and desktop entry.
        std::printf("tarvel-driver: application \"%s\" version \"%s\" desktop file \"%s\"\n",
                    qPrintable(QGuiApplication::applicationName()),
                    qPrintable(QGuiApplication::applicationVersion()),
                    qPrintable(QGuiApplication::desktopFileName()));
        std::fflush(stdout);
        m_poll.stop();
        main->close();
    }

    QString m_output;
    QTimer m_poll;
    QElapsedTimer m_clock;
    bool m_welcomeShown = false;
    bool m_answered = false;
    bool m_tablePainted = false;
};

}  // namespace

class TableDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "table_driver.json")

  public:
    QObject* create(const QString& key, const QString& output) override {
        if (key.compare(QLatin1String("tarveldriver"), Qt::CaseInsensitive) != 0)
            return nullptr;
        if (output.isEmpty())
            fail("no output file given (QT_QPA_GENERIC_PLUGINS=tarveldriver:<file.ppm>)");
        return new TableDriver(output);
    }
};

#include "table_driver.moc"

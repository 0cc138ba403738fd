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
            fail(m_answered ? "the table window never showed"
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
        if (QApplication::focusWidget() != edit)
            fail("the welcome dialog's text box does not have the focus");
        tarvel::driver::typeAndEnter(edit, playerName);
        m_answered = true;
    }

    void saveTable() {
        if (QApplication::activeModalWidget())
            return;
        QMainWindow* main = tarvel::driver::shownMainWindow();
        if (!main)
            return;
        // Let the first paint happen before grabbing.
        if (++m_shownPolls < 3)
            return;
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
    bool m_answered = false;
    int m_shownPolls = 0;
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

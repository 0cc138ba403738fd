// Plays whole games through Tarvel's real windows from inside the program, and prints the time
// to the table and the heap and resident memory after each game.
//
// A Qt generic plugin, so the program measured is the unchanged binary of any build:
//   QT_PLUGIN_PATH=<build>/bench/ui QT_QPA_GENERIC_PLUGINS=tarvelgames:<games>[:<warm-up>] tarvel
// It types a name into the welcome dialog, then plays as a random player: a card from the hand,
// End Trick half the time it is offered, Draw Cards when asked, "&Ok" on the game-over dialog,
// then Game, New Game. The two-second pause before the game-over dialog is cut to nothing, so
// a game takes milliseconds. One action per turn of the event loop, as a player's clicks come.
// Lines on standard output:
//   table <ms> rss <kB> peak <kB>         the table window is shown, <ms> after the plugin loaded
//   game <n> heap <bytes> rss <kB> anon <kB> peak <kB> turn <us>
// after game n: the heap in use (malloc's own count), resident and anonymous resident memory,
// the peak resident memory so far, and the longest the window's thread has been away from the
// driver's turns since the welcome dialog showed (a turn is one pass of the event loop). Given a
// warm-up, after that game and after the last one the driver leaves the program idle for 31 s, as a
// player's game leaves it idle for longer than that, so that Qt's own timed clean-ups (its pixmap
// cache drops unused keys every 30 s) run, and then prints
//   settled <n> heap <bytes> rss <kB> anon <kB> peak <kB> turn <us>
// After the last game the table is closed and the program ends as after Game, Exit: once every
// picture asked for has settled (the picture store owes none), with the line
//   pictures <ms>
// for when the last of them settled, <ms> after the plugin loaded: how long a theme takes to
// arrive, which may be after game over.
//
// QT_QPA_GENERIC_PLUGINS=tarvelgames:quit plays no game: it types a name, waits until the file
// $TARVEL_DRIVER_WAIT_FOR exists when that is set (a test's sign that the program has reached
// what it tests), presses Escape in the welcome dialog, prints
//   escape <ms> kept <the dialog's text>
// once the dialog has handled it (or fails if Escape closed it), then clicks Quit and prints
//   quit <ms>
#include <malloc.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDynamicPropertyChangeEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGenericPlugin>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "in_process_input.h"

namespace {

const QString kPlayerName = QStringLiteral("Bench");

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "tarvel-games: %s\n", what);
    std::fflush(stderr);
    // quit() does nothing while a modal dialog runs its own loop.
    std::_Exit(3);
}

void click(QWidget* widget) {
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

long statusKb(const QByteArray& field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

class GameDriver : public QObject {
  public:
    GameDriver(int games, int warmUp, bool quit = false)
        : m_games(games), m_warmUp(warmUp), m_quit(quit) {
        m_clock.start();
        qApp->installEventFilter(this);
        connect(&m_turn, &QTimer::timeout, this, &GameDriver::step);
        m_turn.start(0);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::DynamicPropertyChange &&
            watched->objectName() == QLatin1String("PictureStore") &&
            static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "waiting") {
            m_owed = watched->property("waiting").toInt();
            if (m_owed == 0) {
                m_picturesSettled = m_clock.nsecsElapsed();
                if (m_closeWhenSettled)
                    QTimer::singleShot(0, this, &GameDriver::closeTable);
            }
        }
        return false;
    }

  private:
    // The end of the run, once no picture is owed.
    void closeTable() {
        if (m_owed > 0) {
            m_closeWhenSettled = true;
            return;
        }
        // A program without the store (an older build) says nothing of its pictures.
        if (m_picturesSettled >= 0) {
            std::printf("pictures %.1f\n", double(m_picturesSettled) / 1e6);
            std::fflush(stdout);
        }
        m_table->close();
    }

    void step() {
        const qint64 now = m_clock.nsecsElapsed();
        if (m_answered)
            m_longestTurn = std::max(m_longestTurn, now - m_lastStep);
        m_lastStep = now;
        if (m_quit) {
            quitWelcome();
            return;
        }
        if (!m_table) {
            if (!m_answered)
                answerWelcome();
            else
                findTable();
            return;
        }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            endGame(modal);
            return;
        }
        auto* drawCards = m_table->findChild<QPushButton*>(QStringLiteral("Command2"));
        auto* endTrick = m_table->findChild<QPushButton*>(QStringLiteral("Command1"));
        if (!drawCards || !endTrick)
            fail("the table has no End Trick or Draw Cards button");
        if (drawCards->isVisible()) {
            click(drawCards);
            return;
        }
        QList<QWidget*> cards;
        for (int box = 5; box <= 8; ++box) {
            auto* slot = m_table->findChild<QWidget*>(QStringLiteral("Picture%1").arg(box));
            if (slot && !slot->accessibleName().startsWith(QLatin1String("Empty")))
                cards << slot;
        }
        if (endTrick->isVisible() && (cards.isEmpty() || m_random() % 2 == 0))
            click(endTrick);
        else if (!cards.isEmpty())
            click(
                cards.at(static_cast<qsizetype>(m_random() % static_cast<quint64>(cards.size()))));
        // Otherwise the pause before the game-over dialog is running.
    }

    void answerWelcome() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        auto* edit = dialog->findChild<QLineEdit*>();
        if (!edit)
            fail("the welcome dialog has no text box");
        tarvel::driver::typeAndEnter(edit, kPlayerName);
        m_answered = true;
    }

    // Escape first, then Quit, each once the one before has been handled.
    void quitWelcome() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (m_escaped) {
            auto* edit = dialog ? dialog->findChild<QLineEdit*>() : nullptr;
            if (!edit || !dialog->isVisible())
                fail("Escape closed the welcome dialog");
            std::printf("escape %.1f kept %s\n", double(m_clock.nsecsElapsed()) / 1e6,
                        qPrintable(edit->text()));
            auto* quit = dialog->findChild<QPushButton*>(QStringLiteral("Quit"));
            if (!quit)
                fail("the welcome dialog has no Quit");
            std::printf("quit %.1f\n", double(m_clock.nsecsElapsed()) / 1e6);
            std::fflush(stdout);
            m_turn.stop();
            click(quit);
            return;
        }
        if (!dialog || !dialog->isVisible())
            return;
        const QByteArray sign = qgetenv("TARVEL_DRIVER_WAIT_FOR");
        if (!sign.isEmpty() && !QFileInfo::exists(QFile::decodeName(sign)))
            return;
        auto* edit = dialog->findChild<QLineEdit*>();
        if (!edit)
            fail("the welcome dialog has no text box");
        for (const QChar letter : kPlayerName)
            tarvel::driver::sendKey(edit, letter.toUpper().unicode(), letter);
        tarvel::driver::sendKey(edit, Qt::Key_Escape, QStringLiteral("\x1b"));
        m_escaped = true;
    }

    void findTable() {
        if (QApplication::activeModalWidget() || !(m_table = tarvel::driver::shownMainWindow()))
            return;
        std::printf("table %.1f rss %ld peak %ld\n", double(m_clock.nsecsElapsed()) / 1e6,
                    statusKb("VmRSS"), statusKb("VmHWM"));
        std::fflush(stdout);
        auto* pause = m_table->findChild<QTimer*>(QStringLiteral("PauseTimer"));
        if (!pause)
            fail("the table has no PauseTimer");
        pause->setInterval(0);
    }

    void endGame(QWidget* modal) {
        QPushButton* ok = nullptr;
        for (auto* button : modal->findChildren<QPushButton*>()) {
            if (button->text() == QLatin1String("&Ok"))
                ok = button;
        }
        if (!ok)
            fail("a modal window other than the game-over dialog is up");
        click(ok);
        ++m_played;
        report("game");
        if (m_played != m_warmUp && m_played != m_games) {
            newGame();
            return;
        }
        m_turn.stop();
        if (m_warmUp == 0) {
            closeTable();
            return;
        }
        QTimer::singleShot(kSettleMs, this, [this] {
            report("settled");
            if (m_played >= m_games) {
                closeTable();
                return;
            }
            m_turn.start(0);
            newGame();
        });
    }

    void report(const char* what) {
        const struct mallinfo2 heap = mallinfo2();
        std::printf("%s %d heap %zu rss %ld anon %ld peak %ld turn %lld\n", what, m_played,
                    heap.uordblks + heap.hblkhd, statusKb("VmRSS"), statusKb("RssAnon"),
                    statusKb("VmHWM"), m_longestTurn / 1000);
        std::fflush(stdout);
    }

    void newGame() {
        auto* action = m_table->findChild<QAction*>(QStringLiteral("NewGame"));
        if (!action)
            fail("the Game menu has no New Game");
        action->trigger();
    }

    static constexpr int kSettleMs = 31000;
    const int m_games;
    const int m_warmUp;
    const bool m_quit;
    bool m_escaped = false;
    int m_owed = 0;                 // pictures the store has yet to settle
    qint64 m_picturesSettled = -1;  // ns, when it last came to owe none
    bool m_closeWhenSettled = false;
    QTimer m_turn;
    QElapsedTimer m_clock;
    QMainWindow* m_table = nullptr;
    bool m_answered = false;
    qint64 m_lastStep = 0;
    qint64 m_longestTurn = 0;  // ns
    int m_played = 0;
    std::mt19937 m_random{2026};
};

}  // namespace

class GameDriverPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "game_driver.json")

  public:
    QObject* create(const QString& key, const QString& games) override {
        if (key.compare(QLatin1String("tarvelgames"), Qt::CaseInsensitive) != 0)
            return nullptr;
        if (games.compare(QLatin1String("quit"), Qt::CaseInsensitive) == 0)
            return new GameDriver(1, 0, true);
        const QStringList numbers = games.split(QLatin1Char(':'));
        bool number = false;
        const int count = numbers.value(0).toInt(&number);
        bool warmNumber = numbers.size() == 1;
        const int warmUp = warmNumber ? 0 : numbers.value(1).toInt(&warmNumber);
        if (!number || !warmNumber || count < 1 || numbers.size() > 2 || warmUp >= count)
            fail(
                "give the number of games and the warm-up "
                "(QT_QPA_GENERIC_PLUGINS=tarvelgames:<games>[:<warm-up>] or tarvelgames:quit)");
        return new GameDriver(count, warmUp);
    }
};

#include "game_driver.moc"

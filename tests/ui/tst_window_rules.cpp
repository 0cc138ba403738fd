// Window tests for the rules every desktop must keep: close requests, the modal keyboard, no
// maximised fixed window, and the platform asked for in a Wayland session.
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWindow>

#include "desktop/platform.h"
#include "window_test_support.h"

namespace {

// The flags of the layout's windows: the table, the welcome dialog, About and game over.
constexpr Qt::WindowFlags kTable = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
constexpr Qt::WindowFlags kWelcome = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
constexpr Qt::WindowFlags kAbout =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
constexpr Qt::WindowFlags kGameOver = Qt::Tool | Qt::FramelessWindowHint;

// Sets or clears environment variables, and puts them back as they were.
class ScopedEnvironment {
  public:
    void set(const char* name, const QByteArray& value) {
        m_saved.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnvironment() {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->wasSet)
                qputenv(it->name, it->value);
            else
                qunsetenv(it->name);
        }
    }

  private:
    struct Saved {
        const char* name;
        bool wasSet;
        QByteArray value;
    };
    std::vector<Saved> m_saved;
};

}  // namespace

class TestWindowRules : public QObject {
    Q_OBJECT
  private slots:
    // A close request arrives as the window's own close() under Wayland, as here.
    void closeRequest_data() {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("underModal");
        QTest::addColumn<bool>("closes");
        QTest::newRow("table") << int(kTable) << false << true;
        QTest::newRow("table under a modal dialog") << int(kTable) << true << false;
        QTest::newRow("dialog with a close box") << int(kAbout) << false << true;
        QTest::newRow("dialog without a close box") << int(kWelcome) << false << false;
        QTest::newRow("frameless dialog") << int(kGameOver) << false << false;
    }
    void closeRequest() {
        QFETCH(int, flags);
        QFETCH(bool, underModal);
        QFETCH(bool, closes);
        QWidget window(nullptr, Qt::WindowFlags(flags));
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QDialog modal(&window, kGameOver);
        if (underModal) {
            modal.setWindowModality(Qt::ApplicationModal);
            modal.show();
            QVERIFY(QTest::qWaitForWindowExposed(&modal));
        }
        window.windowHandle()->close();
        QCOMPARE(window.isVisible(), !closes);
        if (underModal) {
            // The dialog's own button still ends it, and then the window takes the request.
            modal.accept();
            QVERIFY(!modal.isVisible());
            window.windowHandle()->close();
            QVERIFY(!window.isVisible());
        }
    }

    // A dialog without a close box still ends by its buttons (QDialog::done() closes it).
    void dialogButtonsStillEndIt() {
        QDialog dialog(nullptr, kWelcome);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTimer::singleShot(0, &dialog, &QDialog::reject);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }

    void activeBlockedWindowHandsTheKeyboardBack() {
        QWidget table(nullptr, kTable);
        table.resize(200, 100);
        table.show();
        QVERIFY(QTest::qWaitForWindowActive(&table));
        QDialog modal(&table, kGameOver);
        modal.setWindowModality(Qt::ApplicationModal);
        modal.show();
        QVERIFY(QTest::qWaitForWindowActive(&modal));
        table.activateWindow();  // as a click on it does where the compositor allows it
        QTRY_COMPARE(QApplication::activeWindow(), &modal);
    }

    void maximiseRequest_data() {
        QTest::addColumn<bool>("fixedSize");
        QTest::addColumn<int>("state");
        QTest::newRow("fixed, maximised") << true << int(Qt::WindowMaximized);
        QTest::newRow("fixed, full screen") << true << int(Qt::WindowFullScreen);
        QTest::newRow("resizable, maximised") << false << int(Qt::WindowMaximized);
    }
    void maximiseRequest() {
        QFETCH(bool, fixedSize);
        QFETCH(int, state);
        QWidget window(nullptr, kTable);
        if (fixedSize)
            window.setFixedSize(300, 200);
        else
            window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // As Qt's own title bar under Wayland asks for it, before the compositor's answer.
        window.windowHandle()->setWindowStates(Qt::WindowStates(state));
        if (fixedSize) {
            QTRY_COMPARE(window.windowHandle()->windowStates(), Qt::WindowNoState);
            QTRY_COMPARE(window.size(), QSize(300, 200));
            QCOMPARE(window.windowHandle()->maximumSize(), QSize(300, 200));
        } else {
            QTest::qWait(50);
            QCOMPARE(window.windowHandle()->windowStates(), Qt::WindowStates(state));
        }
    }

    void platformChoice_data() {
        QTest::addColumn<QByteArray>("userPlatform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("session");
        QTest::addColumn<QByteArray>("desktop");
        QTest::addColumn<QByteArray>("chosen");
        const QByteArray unset;
        QTest::newRow("GNOME on Wayland with Xwayland")
            << unset << QByteArray(":1") << QByteArray("wayland") << QByteArray("GNOME")
            << QByteArray("xcb;wayland");
        QTest::newRow("Ubuntu's GNOME on Wayland")
            << unset << QByteArray(":1") << QByteArray("wayland") << QByteArray("ubuntu:GNOME")
            << QByteArray("xcb;wayland");
        QTest::newRow("sway with Xwayland")
            << unset << QByteArray(":1") << QByteArray("wayland") << QByteArray("sway") << unset;
        QTest::newRow("KDE on Wayland")
            << unset << QByteArray(":1") << QByteArray("wayland") << QByteArray("KDE") << unset;
        QTest::newRow("Wayland without Xwayland")
            << unset << QByteArray("") << QByteArray("wayland") << QByteArray("GNOME") << unset;
        QTest::newRow("X11 session")
            << unset << QByteArray(":0") << QByteArray("x11") << QByteArray("GNOME") << unset;
        QTest::newRow("the user's choice")
            << QByteArray("wayland") << QByteArray(":1") << QByteArray("wayland")
            << QByteArray("GNOME") << QByteArray("wayland");
    }
    void platformChoice() {
        QFETCH(QByteArray, userPlatform);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, session);
        QFETCH(QByteArray, desktop);
        QFETCH(QByteArray, chosen);
        ScopedEnvironment environment;
        environment.set("QT_QPA_PLATFORM", userPlatform);
        environment.set("DISPLAY", display);
        environment.set("XDG_SESSION_TYPE", session);
        environment.set("XDG_CURRENT_DESKTOP", desktop);
        environment.set("XDG_SESSION_DESKTOP", QByteArray());
        tarvel::choosePlatform();
        QCOMPARE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), !chosen.isNull());
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), chosen);
        // What the program starts sees the user's own setting again.
        tarvel::forgetPlatformChoice();
        QCOMPARE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), !userPlatform.isNull());
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), userPlatform);
    }
};

TARVEL_UI_TEST_MAIN(TestWindowRules)

#include "tst_window_rules.moc"

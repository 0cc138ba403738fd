// Window tests for the rules every desktop must keep: close requests, the modal keyboard, no
// maximised fixed window, and the platform asked for in a Wayland session.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <cstring>
#include <optional>

#include "desktop/platform.h"
#include "desktop/wayland_globals.h"
#include "window_test_support.h"

namespace {

// The flags of the layout's windows: the table, the welcome dialog, About and game over.
constexpr Qt::WindowFlags kTable = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
// CustomizeWindowHint drops the default title bar buttons, so a flag not listed here is a button
// the window lacks. Without WindowCloseButtonHint, closeRequest() expects a close to be refused.
constexpr Qt::WindowFlags kWelcome = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
constexpr Qt::WindowFlags kAbout =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
// No title bar and so no close box either. The tests below also use these flags for the modal
// dialog that blocks another window.
constexpr Qt::WindowFlags kGameOver = Qt::Tool | Qt::FramelessWindowHint;

// A socket that takes connections and never answers on them, as a compositor that hangs.
class SilentListener {
  public:
    // Binds and listens but never calls accept(): the kernel completes a client's connect() from
    // the backlog, so the client gets a connection and then waits for an answer that does not
    // come.
    explicit SilentListener(const QByteArray& path) : m_fd(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The zeroed address and the copy of at most one byte less than the array keep the path
        // terminated. A longer path would be cut short, so it must fit in sun_path.
        std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
        // The chain stops at the first failure, so bind() and listen() are not tried on a
        // descriptor of -1. Failure is only recorded, and a test must check listening() before it
        // relies on the socket.
        m_listening =
            m_fd >= 0 &&
            bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            listen(m_fd, 4) == 0;
    }
    // Closing the descriptor leaves the socket's file behind. The tests put it in a QTemporaryDir
    // declared before the listener, which is therefore destroyed after it and removes the file.
    ~SilentListener() {
        if (m_fd >= 0)
            close(m_fd);
    }
    // A copy would hold the same descriptor and close it a second time.
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
    bool listening() const { return m_listening; }

  private:
    int m_fd;
    bool m_listening = false;
};

using Globals = QSet<QByteArray>;
using Compositor = tarvel::WaylandAnswer::Compositor;
using tarvel::Route;

// Splits at each single blank, so a list that runs over several literals needs a blank at the end
// of each piece: without it "wl_shm " and "wl_subcompositor" would join into one name that matches
// nothing.
Globals globals(const char* names) {
    Globals set;
    for (const QByteArray& name : QByteArray(names).split(' '))
        set.insert(name);
    return set;
}

// The registries of the compositors Tarvel was tried on (wayland-info, Debian 12).
const Globals kMutter = globals(
    "gtk_shell1 wl_compositor wl_data_device_manager wl_output wl_seat wl_shm "
    "wl_subcompositor wp_presentation wp_single_pixel_buffer_manager_v1 wp_viewporter "
    "xdg_activation_v1 xdg_wm_base zwp_keyboard_shortcuts_inhibit_manager_v1 "
    "zwp_pointer_constraints_v1 zwp_pointer_gestures_v1 "
    "zwp_primary_selection_device_manager_v1 zwp_tablet_manager_v2 "
    "zwp_text_input_manager_v3 zxdg_exporter_v1 zxdg_importer_v1 zxdg_output_manager_v1");
// Offers both the KDE and the xdg decoration managers and no gtk_shell1, the reverse of kMutter on
// each point.
const Globals kKwin = globals(
    "ext_idle_notifier_v1 kde_output_device_v2 kde_output_management_v2 "
    "kde_output_order_v1 org_kde_kwin_appmenu_manager org_kde_kwin_dpms_manager "
    "org_kde_kwin_idle org_kde_kwin_server_decoration_manager "
    "org_kde_kwin_server_decoration_palette_manager org_kde_kwin_shadow_manager "
    "org_kde_plasma_shell org_kde_plasma_virtual_desktop_management wl_compositor "
    "wl_data_device_manager wl_output wl_seat wl_shm wl_subcompositor "
    "wp_content_type_manager_v1 wp_fractional_scale_manager_v1 "
    "wp_tearing_control_manager_v1 wp_viewporter xdg_activation_v1 xdg_wm_base "
    "zwlr_data_control_manager_v1 zwlr_layer_shell_v1 zwp_idle_inhibit_manager_v1 "
    "zwp_keyboard_shortcuts_inhibit_manager_v1 zwp_pointer_constraints_v1 "
    "zwp_pointer_gestures_v1 zwp_primary_selection_device_manager_v1 "
    "zwp_relative_pointer_manager_v1 zwp_tablet_manager_v2 zwp_text_input_manager_v1 "
    "zwp_text_input_manager_v2 zwp_text_input_manager_v3 zxdg_decoration_manager_v1 "
    "zxdg_exporter_v2 zxdg_importer_v2 zxdg_output_manager_v1");
// Has neither gtk_shell1 nor a decoration manager. Its row in route_data() shows that a missing
// decoration manager is not enough by itself to send Tarvel to X11.
const Globals kWeston = globals(
    "weston_desktop_shell weston_screenshooter wl_compositor wl_data_device_manager "
    "wl_output wl_seat wl_shm wl_subcompositor wp_presentation wp_viewporter xdg_wm_base "
    "zwp_input_method_v1 zwp_input_panel_v1 zwp_input_timestamps_manager_v1 "
    "zwp_pointer_constraints_v1 zwp_relative_pointer_manager_v1 zwp_text_input_manager_v1 "
    "zxdg_output_manager_v1");
// Has decoration managers but no gtk_shell1; route_data() adds gtk_shell1 to this set to test the
// two together.
const Globals kSway = globals(
    "org_kde_kwin_idle org_kde_kwin_server_decoration_manager wl_compositor "
    "wl_data_device_manager wl_output wl_seat wl_shm wl_subcompositor wp_presentation "
    "wp_viewporter xdg_activation_v1 xdg_wm_base zwlr_data_control_manager_v1 "
    "zwlr_export_dmabuf_manager_v1 zwlr_foreign_toplevel_manager_v1 "
    "zwlr_gamma_control_manager_v1 zwlr_input_inhibit_manager_v1 zwlr_layer_shell_v1 "
    "zwlr_output_manager_v1 zwlr_output_power_manager_v1 zwlr_screencopy_manager_v1 "
    "zwlr_virtual_pointer_manager_v1 zwp_idle_inhibit_manager_v1 "
    "zwp_input_method_manager_v2 zwp_keyboard_shortcuts_inhibit_manager_v1 "
    "zwp_pointer_constraints_v1 zwp_pointer_gestures_v1 "
    "zwp_primary_selection_device_manager_v1 zwp_relative_pointer_manager_v1 "
    "zwp_tablet_manager_v2 zwp_text_input_manager_v3 zwp_virtual_keyboard_manager_v1 "
    "zxdg_decoration_manager_v1 zxdg_exporter_v1 zxdg_exporter_v2 zxdg_importer_v1 "
    "zxdg_importer_v2 zxdg_output_manager_v1");

// Sets or clears environment variables, and puts them back as they were.
class ScopedEnvironment {
  public:
    // A null value clears the variable, while an empty value that is not null sets it to an empty
    // string. The name is kept as a pointer, so it must outlive this object, as a string literal
    // does.
    void set(const char* name, const QByteArray& value) {
        // Saved before the change, and whether it was set is saved apart from the value, since
        // qgetenv() alone does not clearly tell an unset variable from an empty one.
        m_saved.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnvironment() {
        // Undone last to first, because one name may be set several times. registryWithoutAnswer()
        // sets WAYLAND_SOCKET five times; only the first entry holds the value from before the
        // test, so it must be restored last.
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

// Each slot ending in _data fills a table, and QtTest runs the slot of the same name once for each
// row. The column names and types must match the QFETCH lines. Flags and enums travel as int and
// are cast back in the test.
class TestWindowRules : public QObject {
    Q_OBJECT
  private slots:
    // A close request arrives as the window's own close() under Wayland, as here.
    void closeRequest_data() {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("underModal");
        QTest::addColumn<bool>("closes");
        QTest::newRow("table") << int(kTable) << false << true;
        // The same window as in the row above: only the modal dialog over it turns the answer from
        // closing to staying.
        QTest::newRow("table under a modal dialog") << int(kTable) << true << false;
        QTest::newRow("dialog with a close box") << int(kAbout) << false << true;
        QTest::newRow("dialog without a close box") << int(kWelcome) << false << false;
        QTest::newRow("frameless dialog") << int(kGameOver) << false << false;
    }
    void closeRequest() {
        QFETCH(int, flags);
        QFETCH(bool, underModal);
        QFETCH(bool, closes);
        // The window must be shown before the request is sent, since windowHandle() is null until
        // the native window exists.
        QWidget window(nullptr, Qt::WindowFlags(flags));
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Made in every row but shown only when underModal is set. Being declared after its
        // parent, it is destroyed first, so the parent does not try to delete an object on the
        // stack.
        QDialog modal(&window, kGameOver);
        if (underModal) {
            modal.setWindowModality(Qt::ApplicationModal);
            modal.show();
            QVERIFY(QTest::qWaitForWindowExposed(&modal));
        }
        // Sent to the QWindow and not to the widget, to take the path of a request from the window
        // system.
        window.windowHandle()->close();
        QCOMPARE(window.isVisible(), !closes);
        if (underModal) {
            // The dialog's own button still ends it, and then the window takes the request.
            modal.accept();
            QVERIFY(!modal.isVisible());
            // The same request as before, now with nothing modal in the way: the refusal must last
            // only as long as the dialog does.
            window.windowHandle()->close();
            QVERIFY(!window.isVisible());
        }
    }

    // A dialog without a close box still ends by its buttons (QDialog::done() closes it).
    void dialogButtonsStillEndIt() {
        QDialog dialog(nullptr, kWelcome);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Queued before exec(), which blocks until the dialog is done. A direct call to reject()
        // here would only hide the dialog, and exec() would then show it again and wait with
        // nobody to end it.
        QTimer::singleShot(0, &dialog, &QDialog::reject);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }

    // The table is active first, then the modal dialog takes over. Activating the blocked table
    // must end with the dialog active again, or the player's keys would go to a window that
    // ignores them.
    void activeBlockedWindowHandsTheKeyboardBack() {
        QWidget table(nullptr, kTable);
        table.resize(200, 100);
        table.show();
        QVERIFY(QTest::qWaitForWindowActive(&table));
        QDialog modal(&table, kGameOver);
        modal.setWindowModality(Qt::ApplicationModal);
        modal.show();
        // Waits until the dialog has the keyboard, so that its late first activation cannot pass
        // for the return checked at the end.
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
        // setFixedSize() makes the minimum and maximum sizes equal, which is what sets the first
        // two rows apart from the last: the flags are the same in all three.
        if (fixedSize)
            window.setFixedSize(300, 200);
        else
            window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // As Qt's own title bar under Wayland asks for it, before the compositor's answer.
        window.windowHandle()->setWindowStates(Qt::WindowStates(state));
        if (fixedSize) {
            // Polled, since the state may be put back only from the event loop. The size and the
            // maximum are checked as well: a window back in its normal state but stretched, or no
            // longer limited to 300 by 200, would still be wrong.
            QTRY_COMPARE(window.windowHandle()->windowStates(), Qt::WindowNoState);
            QTRY_COMPARE(window.size(), QSize(300, 200));
            QCOMPARE(window.windowHandle()->maximumSize(), QSize(300, 200));
        } else {
            // Polling would succeed at once here, before an unwanted restore had its chance. The
            // test therefore lets the event loop run for 50 ms and then looks once.
            QTest::qWait(50);
            QCOMPARE(window.windowHandle()->windowStates(), Qt::WindowStates(state));
        }
    }

    // Qt's own title bar under Wayland offers minimise on every window: a minimised modal
    // dialog comes back, its exec() still running; another window stays minimised.
    void minimiseRequest_data() {
        QTest::addColumn<bool>("modal");
        QTest::newRow("modal dialog") << true;
        QTest::newRow("other window") << false;
    }
    // The outer timer minimises the dialog and the inner one notes whether it came back, then
    // accepts it. Both rows thus end the same way and differ only in the value of back.
    void minimiseRequest() {
        QFETCH(bool, modal);
        QDialog dialog(nullptr, kAbout);
        dialog.setModal(modal);
        dialog.setFixedSize(248, 277);
        tarvel::test::ModalTimeout guard;
        bool back = false;
        // The dialog as context object cancels the call if the dialog is gone, which matters
        // because the lambda refers to locals of this function.
        QTimer::singleShot(0, &dialog, [&] {
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            dialog.setWindowState(Qt::WindowMinimized);
            // The guard answers from the event loop, before a timer started after the request.
            QTimer::singleShot(0, &dialog, [&] {
                // A minimised widget still counts as visible, so isVisible() alone would not show
                // that the dialog came back.
                back = dialog.isVisible() && !dialog.isMinimized();
                dialog.accept();
            });
        });
        // exec() runs the timers and must return Accepted, which proves that minimising did not
        // end it. In the other row show() returns at once, and the timers run while QTRY_VERIFY
        // below waits.
        if (modal)
            QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        else
            dialog.show();
        QTRY_VERIFY(!dialog.isVisible());
        QVERIFY(!guard.fired());
        QCOMPARE(back, modal);
    }

    // The route by the compositor's registry whenever it answers, whatever the desktop is
    // named; and never through a compositor that cannot be used.
    void route_data() {
        // xServer says that DISPLAY is set, xAnswers that a server answers there; a set DISPLAY
        // with no server behind it gives true and false.
        QTest::addColumn<int>("compositor");
        QTest::addColumn<Globals>("globals");
        QTest::addColumn<bool>("xServer");
        QTest::addColumn<bool>("xAnswers");
        QTest::addColumn<int>("route");
        const int answered = int(Compositor::Answered);
        // gtk_shell1, no decoration manager and an X server that answers: the one row that goes
        // ThroughX11. Each of the next rows with an answered registry changes at least one of
        // these three and falls back to AsQtChooses.
        QTest::newRow("mutter") << answered << kMutter << true << true << int(Route::ThroughX11);
        QTest::newRow("mutter without Xwayland")
            << answered << kMutter << false << false << int(Route::AsQtChooses);
        QTest::newRow("kwin") << answered << kKwin << true << true << int(Route::AsQtChooses);
        QTest::newRow("weston") << answered << kWeston << true << true << int(Route::AsQtChooses);
        QTest::newRow("sway") << answered << kSway << true << true << int(Route::AsQtChooses);
        // The + is a set union, so this registry has gtk_shell1 and sway's decoration managers;
        // the decoration managers decide.
        QTest::newRow("gtk_shell1 beside a decoration manager")
            << answered << kSway + Globals{"gtk_shell1"} << true << true << int(Route::AsQtChooses);
        QTest::newRow("an empty registry")
            << answered << Globals{} << true << true << int(Route::AsQtChooses);
        // No decoration manager here either, but without gtk_shell1 the route stays with Qt.
        QTest::newRow("an unknown compositor")
            << answered << Globals{"wl_compositor", "wl_shm", "wl_seat", "xdg_wm_base"} << true
            << true << int(Route::AsQtChooses);
        QTest::newRow("silent, an X server answers")
            << int(Compositor::Silent) << Globals{} << true << true << int(Route::OnlyX11);
        // With a silent compositor and no X server there is nowhere to go. With an absent
        // compositor, a few rows down, the same X facts give AsQtChooses, since there is no
        // connection for Qt to hang on.
        QTest::newRow("silent, DISPLAY names no server")
            << int(Compositor::Silent) << Globals{} << true << false << int(Route::Nowhere);
        QTest::newRow("silent, no DISPLAY")
            << int(Compositor::Silent) << Globals{} << false << false << int(Route::Nowhere);
        QTest::newRow("no compositor, an X server answers")
            << int(Compositor::Absent) << Globals{} << true << true << int(Route::OnlyX11);
        QTest::newRow("no compositor, no X server")
            << int(Compositor::Absent) << Globals{} << true << false << int(Route::AsQtChooses);
        QTest::newRow("a connection handed over")
            << int(Compositor::Unasked) << Globals{} << true << true << int(Route::AsQtChooses);
    }
    void route() {
        QFETCH(int, compositor);
        QFETCH(Globals, globals);
        QFETCH(bool, xServer);
        QFETCH(bool, xAnswers);
        QFETCH(int, route);
        tarvel::SessionFacts facts;
        facts.waylandSession = true;
        facts.xServer = xServer;
        facts.xAnswers = xAnswers;
        facts.wayland = {Compositor(compositor), globals};
        QCOMPARE(int(tarvel::chooseRoute(facts)), route);
        // The user's choice and an X11 session are never rerouted.
        tarvel::SessionFacts named = facts;
        named.platformNamed = true;
        tarvel::SessionFacts x11 = facts;
        x11.waylandSession = false;
        // Both copies keep the row's other facts, so even a row that expects Nowhere must give
        // AsQtChooses once the platform is named or the session is not Wayland.
        for (const tarvel::SessionFacts& other : {named, x11})
            QCOMPARE(tarvel::chooseRoute(other), Route::AsQtChooses);
    }

    // No compositor, one that takes the connection and never answers, and a connection handed
    // over: each told apart, in time.
    void registryWithoutAnswer() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        ScopedEnvironment environment;
        // Cleared first because libwayland prefers this variable to WAYLAND_DISPLAY, and a value
        // left from the real session would hide the path set below.
        environment.set("WAYLAND_SOCKET", QByteArray());
        const QByteArray path = folder.filePath(QStringLiteral("silent")).toLocal8Bit();
        environment.set("WAYLAND_DISPLAY", path);
        const std::chrono::milliseconds bound(100);
        // Nothing is bound to the path yet. This check must come before the listener is made, as
        // the same path then gives Silent.
        QCOMPARE(tarvel::waylandGlobals(bound).compositor, Compositor::Absent);
        const SilentListener silent(path);
        QVERIFY(silent.listening());
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(tarvel::waylandGlobals(bound).compositor, Compositor::Silent);
        // Fifty times the 100 ms bound: loose enough for a slow machine, yet it shows that the
        // bound was kept to.
        QVERIFY2(clock.elapsed() < 5000, "the registry round trip was not bounded");
        // libwayland takes only the number of an open socket.
        for (const char* bogus : {"tarvel", "9999", "0"}) {
            // One value is no number, one is a descriptor not expected to be open, and 0 is
            // standard input. The listener still waits at WAYLAND_DISPLAY, so Absent and not
            // Silent also shows that there is no falling back to it.
            environment.set("WAYLAND_SOCKET", bogus);
            QCOMPARE(tarvel::waylandGlobals(bound).compositor, Compositor::Absent);
        }
        int pair[2];
        QCOMPARE(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        // A real open socket, so the answer changes to Unasked. libwayland takes over such a
        // descriptor and closes it with the connection, so a question asked here would use up the
        // connection meant for Qt.
        environment.set("WAYLAND_SOCKET", QByteArray::number(pair[0]));
        QCOMPARE(tarvel::waylandGlobals(bound).compositor, Compositor::Unasked);
        close(pair[0]);
        close(pair[1]);
    }

    // In a Wayland session whose compositor does not answer, or is not there: X11 where an X
    // server answers (seen end to end), else Qt is not handed the silent socket at all.
    void platformChoice_data() {
        QTest::addColumn<QByteArray>("userPlatform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("session");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("starts");
        // A null array, which makes ScopedEnvironment::set() clear the variable rather than set it
        // to an empty value.
        const QByteArray unset;
        // xcb cannot even parse it, so no server can answer there.
        const QByteArray noServer("tarvel-no-such-display");
        QTest::newRow("silent, DISPLAY unset")
            << unset << unset << QByteArray("wayland") << true << false;
        QTest::newRow("silent, DISPLAY names no server")
            << unset << noServer << QByteArray("wayland") << true << false;
        // Differs from the row above only in that nothing listens at the path, and that alone lets
        // the start go ahead.
        QTest::newRow("no compositor, DISPLAY names no server")
            << unset << noServer << QByteArray("wayland") << false << true;
        // This row and the next keep the silent compositor and the useless DISPLAY that stop the
        // second row; the named platform or the X11 session is enough to start all the same.
        QTest::newRow("silent, the user's choice")
            << QByteArray("wayland") << noServer << QByteArray("wayland") << true << true;
        QTest::newRow("silent, an X11 session")
            << unset << noServer << QByteArray("x11") << true << true;
    }
    void platformChoice() {
        QFETCH(QByteArray, userPlatform);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, session);
        QFETCH(bool, silent);
        QFETCH(bool, starts);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray path = folder.filePath(QStringLiteral("compositor")).toLocal8Bit();
        // Filled only in the silent rows; in the others the path names nothing. emplace() builds
        // the listener in place, as it cannot be copied.
        std::optional<SilentListener> listener;
        if (silent)
            QVERIFY(listener.emplace(path).listening());
        ScopedEnvironment environment;
        environment.set("QT_QPA_PLATFORM", userPlatform);
        environment.set("DISPLAY", display);
        environment.set("XDG_SESSION_TYPE", session);
        environment.set("WAYLAND_DISPLAY", path);
        environment.set("WAYLAND_SOCKET", QByteArray());
        // Arrays and not literals, because argv points to writable characters. The list ends in a
        // null pointer that the count of 1 leaves out, as in main().
        char program[] = "tarvel";
        char* argv[] = {program, nullptr};
        QCOMPARE(tarvel::choosePlatform(1, argv), starts);
        // Nothing rerouted: there is no X server to take Tarvel instead.
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), userPlatform);
        tarvel::forgetPlatformChoice();
        // QByteArray compares null and empty as equal, so the check above cannot tell an unset
        // variable from an empty one; this one can. It also shows that forgetPlatformChoice()
        // leaves a value of the user's own in place.
        QCOMPARE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), !userPlatform.isNull());
    }

    // -platform on the command line is the user's choice as well: no compositor is asked.
    void platformArgument() {
        // The same silent compositor, Wayland session and missing DISPLAY as in the first row of
        // platformChoice_data(), which must not start. Only the -platform option makes the answer
        // true here.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray path = folder.filePath(QStringLiteral("silent")).toLocal8Bit();
        const SilentListener silent(path);
        QVERIFY(silent.listening());
        ScopedEnvironment environment;
        environment.set("QT_QPA_PLATFORM", QByteArray());
        environment.set("DISPLAY", QByteArray());
        environment.set("XDG_SESSION_TYPE", "wayland");
        environment.set("WAYLAND_DISPLAY", path);
        char program[] = "tarvel";
        char option[] = "-platform";
        char name[] = "wayland";
        char* argv[] = {program, option, name, nullptr};
        QVERIFY(tarvel::choosePlatform(3, argv));
        // The option must not be copied into the environment either.
        QVERIFY(!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
        tarvel::forgetPlatformChoice();
    }
};

TARVEL_UI_TEST_MAIN(TestWindowRules)

#include "tst_window_rules.moc"

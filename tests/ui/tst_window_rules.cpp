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

#include "desktop/platform.h"
#include "desktop/wayland_globals.h"
#include "window_test_support.h"

namespace {

// The flags of the layout's windows: the table, the welcome dialog, About and game over.
constexpr Qt::WindowFlags kTable = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
// CustomizeWindowHint stops Qt from adding its default title bar buttons, so the close hint left
// out here really is absent. The tests expect a window with these flags to refuse a close request.
constexpr Qt::WindowFlags kWelcome = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
// The same flags as kWelcome plus the close hint. That one bit decides between the closing and the
// refusing dialog in closeRequest_data().
constexpr Qt::WindowFlags kAbout =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
// No title bar, so no close hint either. Besides its own row in closeRequest_data(), it serves as
// the modal dialog laid over the table in closeRequest() and
// activeBlockedWindowHandsTheKeyboardBack().
constexpr Qt::WindowFlags kGameOver = Qt::Tool | Qt::FramelessWindowHint;

// A socket that takes connections and never answers on them, as a compositor that hangs.
class SilentListener {
  public:
    // There is no accept() anywhere: once listen() has succeeded, the kernel completes a client's
    // connect() from the backlog by itself. The client therefore believes it is connected and
    // waits for a reply that never comes, which is a different case from a refused connection.
    explicit SilentListener(const QByteArray& path) : m_fd(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The structure starts zeroed and the copy stops one byte short of the field, so the path
        // is terminated whatever its length. A path that is too long is cut, not written past the
        // end.
        std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
        // The chain stops at the first failure, so bind() and listen() are not called on a bad
        // descriptor. The constructor cannot return an error, so the test must check listening()
        // before it relies on the socket.
        m_listening =
            m_fd >= 0 &&
            bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            listen(m_fd, 4) == 0;
    }
    // Closing the descriptor does not remove the socket's file. The test's temporary folder does
    // that, and being declared earlier it is destroyed after this object.
    ~SilentListener() {
        if (m_fd >= 0)
            close(m_fd);
    }
    // A copy would close the same descriptor a second time, perhaps after the number had been
    // given to another file.
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
    bool listening() const { return m_listening; }

  private:
    int m_fd;
    bool m_listening = false;
};

using Globals = QSet<QByteArray>;

// Splits at single spaces, so each line of the adjoining literals below has to end in a space
// except the last. Without it "wl_shm " and "wl_subcompositor" would join into one name that
// matches nothing, and two spaces in a row would add an empty name.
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
// Lists decoration managers and no gtk_shell1, the reverse of kMutter. The route tests pair it
// with a desktop list that contains GNOME to show that the registry outweighs the name.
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
// Has neither gtk_shell1 nor a decoration manager, so it shows that the lack of a decoration
// manager is not enough to send the program through X11.
const Globals kWeston = globals(
    "weston_desktop_shell weston_screenshooter wl_compositor wl_data_device_manager "
    "wl_output wl_seat wl_shm wl_subcompositor wp_presentation wp_viewporter xdg_wm_base "
    "zwp_input_method_v1 zwp_input_panel_v1 zwp_input_timestamps_manager_v1 "
    "zwp_pointer_constraints_v1 zwp_relative_pointer_manager_v1 zwp_text_input_manager_v1 "
    "zxdg_output_manager_v1");
// Offers both the KDE and the xdg decoration manager. route_data() also adds gtk_shell1 to this
// set to build the mixed case.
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
    // A null value clears the variable, while an empty but non-null one sets it to the empty
    // string; DISPLAY is tested both ways of being absent only through that difference. The name
    // is kept as a pointer, so it must outlive this object, as a string literal does.
    void set(const char* name, const QByteArray& value) {
        m_saved.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnvironment() {
        // Undone newest first, so a variable set twice ends at its first saved state. If it was
        // unset and then given "a" and "b", the saved entries are unset and "a"; going backwards
        // restores "a" and then clears it.
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->wasSet)
                qputenv(it->name, it->value);
            else
                qunsetenv(it->name);
        }
    }

  private:
    // The flag is kept beside the value because a variable set to the empty string and one not set
    // at all must be put back differently.
    struct Saved {
        const char* name;
        bool wasSet;
        QByteArray value;
    };
    std::vector<Saved> m_saved;
};

}  // namespace

// The windows here are plain QWidgets and QDialogs, with no window class of the game, so each rule
// has to hold by a window's flags, size and modality alone. Qt Test runs a slot once for each row
// of the slot named after it with _data.
class TestWindowRules : public QObject {
    Q_OBJECT
  private slots:
    // A close request arrives as the window's own close() under Wayland, as here.
    void closeRequest_data() {
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("underModal");
        QTest::addColumn<bool>("closes");
        QTest::newRow("table") << int(kTable) << false << true;
        // Same flags as the row before, so only the modal dialog can account for the different
        // result.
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
        // Declared after its parent so that it is destroyed first. In the other order the parent
        // would try to delete a child that lives on the stack.
        QDialog modal(&window, kGameOver);
        if (underModal) {
            modal.setWindowModality(Qt::ApplicationModal);
            modal.show();
            QVERIFY(QTest::qWaitForWindowExposed(&modal));
        }
        // The request goes to the QWindow, which exists only once the widget has been shown, and
        // not to QWidget::close().
        window.windowHandle()->close();
        QCOMPARE(window.isVisible(), !closes);
        if (underModal) {
            // The dialog's own button still ends it, and then the window takes the request.
            modal.accept();
            QVERIFY(!modal.isVisible());
            // The same request that was refused above now succeeds, which ties the refusal to the
            // open dialog and not to the window's flags.
            window.windowHandle()->close();
            QVERIFY(!window.isVisible());
        }
    }

    // A dialog without a close box still ends by its buttons (QDialog::done() closes it).
    void dialogButtonsStillEndIt() {
        // These flags make the dialog refuse close requests, and done() closes the dialog too, so
        // the rule has to tell the two apart. If it did not, the buttons could not end the dialog.
        QDialog dialog(nullptr, kWelcome);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Queued before exec() so that it runs inside the dialog's own loop. A direct call here
        // would come too early, since exec() would show the dialog again and wait.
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
        // Polled, because a change of active window may arrive through the event loop after
        // activateWindow() has returned.
        QTRY_COMPARE(QApplication::activeWindow(), &modal);
    }

    void maximiseRequest_data() {
        QTest::addColumn<bool>("fixedSize");
        QTest::addColumn<int>("state");
        QTest::newRow("fixed, maximised") << true << int(Qt::WindowMaximized);
        QTest::newRow("fixed, full screen") << true << int(Qt::WindowFullScreen);
        // The counterpart to the fixed rows: a window that can be resized must keep the state it
        // was asked to take.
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
            // The state may be put back only after the event loop has run, so both state and size
            // are polled. The maximum size is then compared to show that undoing the request left
            // the fixed limits at 300 by 200.
            QTRY_COMPARE(window.windowHandle()->windowStates(), Qt::WindowNoState);
            QTRY_COMPARE(window.size(), QSize(300, 200));
            QCOMPARE(window.windowHandle()->maximumSize(), QSize(300, 200));
        } else {
            // Gives a mistaken reset time to happen. Compared at once, the state could still look
            // right and be undone a moment later.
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
    void minimiseRequest() {
        QFETCH(bool, modal);
        QDialog dialog(nullptr, kAbout);
        dialog.setModal(modal);
        dialog.setFixedSize(248, 277);
        tarvel::test::ModalTimeout guard;
        bool back = false;
        // One timer serves both rows: it fires inside exec() for the modal dialog, and inside the
        // waiting of QTRY_VERIFY for the other one.
        QTimer::singleShot(0, &dialog, [&] {
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            dialog.setWindowState(Qt::WindowMinimized);
            // The guard answers from the event loop, before a timer started after the request.
            QTimer::singleShot(0, &dialog, [&] {
                back = dialog.isVisible() && !dialog.isMinimized();
                // Ends exec() in the modal row and hides the dialog in the other, so the wait
                // below finishes in both, whatever was found in back.
                dialog.accept();
            });
        });
        // exec() makes any dialog modal while it runs, so the row for the other window has to use
        // show() to stay non-modal.
        if (modal)
            QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        else
            dialog.show();
        QTRY_VERIFY(!dialog.isVisible());
        QVERIFY(!guard.fired());
        // The expected result equals the row itself: the modal dialog must have come back, and the
        // other window must still be minimised.
        QCOMPARE(back, modal);
    }

    // The route by the compositor's registry, and by the desktop's name only without one.
    void route_data() {
        QTest::addColumn<QByteArray>("names");
        // Optional, so that a registry that answered with no names stays distinct from no answer
        // at all. With GNOME as the desktop, the first expects no rerouting and the second expects
        // X11.
        QTest::addColumn<std::optional<Globals>>("globals");
        QTest::addColumn<bool>("throughX11");
        const std::optional<Globals> none;
        QTest::newRow("mutter, GNOME") << QByteArray("GNOME:") << std::optional(kMutter) << true;
        QTest::newRow("mutter, Pantheon")
            << QByteArray("Pantheon:pantheon") << std::optional(kMutter) << true;
        QTest::newRow("mutter, X-Cinnamon")
            << QByteArray("X-Cinnamon:cinnamon") << std::optional(kMutter) << true;
        QTest::newRow("kwin, KDE") << QByteArray("KDE:KDE") << std::optional(kKwin) << false;
        QTest::newRow("kwin, Budgie:GNOME")
            << QByteArray("Budgie:GNOME:gnome") << std::optional(kKwin) << false;
        QTest::newRow("weston, GNOME") << QByteArray("GNOME:") << std::optional(kWeston) << false;
        QTest::newRow("sway") << QByteArray("sway:sway") << std::optional(kSway) << false;
        // The plus sign makes a union, so this registry has gtk_shell1 and the decoration managers
        // together. The expected result is false: a decoration manager outweighs gtk_shell1.
        QTest::newRow("gtk_shell1 beside a decoration manager")
            << QByteArray("GNOME:") << std::optional(kSway + Globals{"gtk_shell1"}) << false;
        QTest::newRow("an empty registry, GNOME")
            << QByteArray("GNOME:") << std::optional(Globals{}) << false;
        QTest::newRow("an unknown compositor, GNOME")
            << QByteArray("GNOME:gnome")
            << std::optional(Globals{"wl_compositor", "wl_shm", "wl_seat", "xdg_wm_base"}) << false;
        QTest::newRow("no answer, GNOME") << QByteArray("ubuntu:GNOME:") << none << true;
        // The empty entry before the colon must do no harm, and the name must match without regard
        // to case.
        QTest::newRow("no answer, lower-case gnome") << QByteArray(":gnome") << none << true;
        // With Mutter's registry Pantheon goes through X11, but its name alone is not enough. Only
        // GNOME's name is expected to reroute when there is no answer.
        QTest::newRow("no answer, Pantheon") << QByteArray("Pantheon:") << none << false;
    }
    void route() {
        QFETCH(QByteArray, names);
        QFETCH(std::optional<Globals>, globals);
        QFETCH(bool, throughX11);
        tarvel::SessionFacts facts;
        facts.waylandSession = true;
        facts.xServer = true;
        facts.desktopNames = names;
        facts.globals = globals;
        QCOMPARE(tarvel::chooseRoute(facts) == tarvel::Route::ThroughX11, throughX11);
        // The user's choice, a session without Xwayland and an X11 session are never rerouted.
        tarvel::SessionFacts named = facts;
        // Each copy differs from the row's facts in one field. In the rows that expect X11, that
        // single change must be enough to turn the route back to Qt's own choice.
        named.platformNamed = true;
        tarvel::SessionFacts noX = facts;
        noX.xServer = false;
        tarvel::SessionFacts x11 = facts;
        x11.waylandSession = false;
        for (const tarvel::SessionFacts& other : {named, noX, x11})
            QCOMPARE(tarvel::chooseRoute(other), tarvel::Route::AsQtChooses);
    }

    // No compositor, or one that takes the connection and never answers: no answer, in time.
    void registryWithoutAnswer() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        ScopedEnvironment environment;
        // A Wayland client prefers a connection inherited through WAYLAND_SOCKET to the one named
        // by WAYLAND_DISPLAY, so a leftover value could lead the test to a real compositor.
        environment.set("WAYLAND_SOCKET", QByteArray());
        const QByteArray path = folder.filePath(QStringLiteral("silent")).toLocal8Bit();
        environment.set("WAYLAND_DISPLAY", path);
        // Asked before the listener exists, so nothing is at the path and the connection fails.
        // The listener then binds the same path for the second case, which makes the order of
        // these steps matter.
        QVERIFY(!tarvel::waylandGlobals(std::chrono::milliseconds(100)));
        const SilentListener silent(path);
        QVERIFY(silent.listening());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!tarvel::waylandGlobals(std::chrono::milliseconds(100)));
        // Far above the limit of 100 milliseconds, so a busy machine that takes 300 still passes,
        // while a wait that ignores the limit does not.
        QVERIFY2(clock.elapsed() < 5000, "the registry round trip was not bounded");
    }

    void platformChoice_data() {
        QTest::addColumn<QByteArray>("userPlatform");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("session");
        QTest::addColumn<QByteArray>("desktop");
        QTest::addColumn<QByteArray>("chosen");
        // Null means not set, both for the variables going in and for the expected result. It
        // differs from QByteArray(""), which sets an empty value.
        const QByteArray unset;
        // Qt tries the platforms in the list from left to right, so Wayland remains as a fallback
        // if xcb cannot start.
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
        // DISPLAY is set but empty here, which must count as having no X server.
        QTest::newRow("Wayland without Xwayland")
            << unset << QByteArray("") << QByteArray("wayland") << QByteArray("GNOME") << unset;
        QTest::newRow("X11 session")
            << unset << QByteArray(":0") << QByteArray("x11") << QByteArray("GNOME") << unset;
        QTest::newRow("the user's choice")
            << QByteArray("wayland") << QByteArray(":1") << QByteArray("wayland")
            << QByteArray("GNOME") << QByteArray("wayland");
        QTest::newRow("Pantheon without an answer")
            << unset << QByteArray(":1") << QByteArray("wayland") << QByteArray("Pantheon")
            << unset;
    }

    // -platform on the command line is the user's choice as well.
    void platformArgument() {
        // The session, display and desktop match the first row of platformChoice_data(), which
        // expects "xcb;wayland". The option in argv is thus what must keep QT_QPA_PLATFORM unset.
        ScopedEnvironment environment;
        environment.set("QT_QPA_PLATFORM", QByteArray());
        environment.set("DISPLAY", ":1");
        environment.set("XDG_SESSION_TYPE", "wayland");
        environment.set("XDG_CURRENT_DESKTOP", "GNOME");
        environment.set("WAYLAND_DISPLAY", QByteArray("tarvel-test-no-such-compositor"));
        char program[] = "tarvel";
        char option[] = "-platform";
        char name[] = "wayland";
        char* argv[] = {program, option, name, nullptr};
        tarvel::choosePlatform(3, argv);
        QVERIFY(!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
        tarvel::forgetPlatformChoice();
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
        // Cleared so that the desktop of whoever runs the test cannot influence the row's result.
        environment.set("XDG_SESSION_DESKTOP", QByteArray());
        // No compositor to ask: the desktop's name decides.
        environment.set("WAYLAND_DISPLAY", QByteArray("tarvel-test-no-such-compositor"));
        environment.set("WAYLAND_SOCKET", QByteArray());
        char program[] = "tarvel";
        char* argv[] = {program, nullptr};
        tarvel::choosePlatform(1, argv);
        // Checked apart from the value, since a null and an empty QByteArray compare equal and the
        // comparison below would not notice a variable set to nothing.
        QCOMPARE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), !chosen.isNull());
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), chosen);
        // What the program starts sees the user's own setting again.
        tarvel::forgetPlatformChoice();
        // In the first row the variable goes from unset to "xcb;wayland" and must be unset again
        // here. In the row with the user's choice it must still hold "wayland", so forgetting may
        // not simply clear it.
        QCOMPARE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), !userPlatform.isNull());
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), userPlatform);
    }
};

TARVEL_UI_TEST_MAIN(TestWindowRules)

#include "tst_window_rules.moc"

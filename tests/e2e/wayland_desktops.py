# Wayland compositors run as X clients inside Xvfb, each in a window at the X screen's top left:
# weston, mutter (GNOME), kwin_wayland (KDE Plasma) and sway, each with its own Xwayland, as their
# desktop sessions run them. xdotool's
# keys and clicks on that window reach the compositor's seat as a player's would, and its
# output is read back from the X screen.
#
# What it takes to run them here (Debian 12, as root, no GPU):
# - weston: --backend=x11-backend.so --use-pixman; --xwayland starts Xwayland, and weston's log
#   says "xserver listening on display :N". Its headless backend has no seat, and Qt 6.4's
#   Wayland plugin then dies painting a focused line edit.
# - mutter: --nested --wayland; MUTTER_DEBUG_DUMMY_MODE_SPECS sets its output size and
#   MUTTER_DEBUG_DUMMY_MONITOR_SCALES its scale. It starts Xwayland itself (package xwayland)
#   and logs "Using public X11 display :N"; X clients need the cookie it writes to
#   $XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*.
# - kwin_wayland: /usr/bin/kwin_wayland carries a file capability (cap_sys_nice) that keeps it
#   from starting as root here; a plain copy of the binary (cp drops the capability) runs.
#   --x11-display puts it in a window, --xwayland starts Xwayland, and the programs named after
#   its options start once it is ready, with DISPLAY and WAYLAND_DISPLAY set: one of them
#   writes the X display's name down. kwin-style-breeze gives it its window frames.
# - sway refuses to run as root. As an unprivileged user (setpriv --reuid=65534 --regid=65534
#   --clear-groups, with a HOME and an XDG_RUNTIME_DIR of that user's) it runs windowed with
#   WLR_BACKENDS=x11 WLR_RENDERER=pixman and a config with "xwayland enable"; its "exec" lines
#   see DISPLAY and WAYLAND_DISPLAY. It names its socket itself (wayland-N); a link of our name
#   reaches it. The program still runs as root, on the test's own buses: sway's sockets and
#   its Xwayland take any local client.
import glob
import os
import re
import shutil
import subprocess
import time

import x_session

OUTPUT_SIZE = (1000, 800)


class WaylandDesktop(x_session.Session):
    """Xvfb, a compositor on it with its Xwayland, and the accessibility bus. `program_env` is
    what a desktop session gives the programs started in it."""

    name = None
    # XDG_CURRENT_DESKTOP and XDG_SESSION_DESKTOP as the compositor's usual desktop sets them.
    desktop_names = ("", "")
    window_title = None  # how the compositor's X window is called on Xvfb (None: no name)
    tools = []

    def __init__(self, log_dir, runtime, scale=1):
        super().__init__(log_dir, width=OUTPUT_SIZE[0] + 200, height=OUTPUT_SIZE[1] + 200)
        self.runtime = runtime
        self.scale = scale
        self.socket = f"tarvel-{self.name}"
        self.output = (0, 0, *OUTPUT_SIZE)
        self.program_env = {}

    def __enter__(self):
        try:
            self._start_x()
            self.env["XDG_RUNTIME_DIR"] = self.runtime
            x_display = self._start_compositor()
            self.compositor_window = self._wait_for_window()
            names = zip(("XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP"), self.desktop_names)
            self.program_env.update({key: value for key, value in names if value})
            self.program_env.update({
                "XDG_SESSION_TYPE": "wayland",
                "WAYLAND_DISPLAY": self.socket,
                "DISPLAY": x_display,
            })
            self._start("at-spi-bus-launcher", [x_session.AT_SPI_BUS_LAUNCHER,
                                                "--launch-immediately"])
        except BaseException:
            self.stop()
            raise
        return self

    def _wait_for_window(self):
        """The compositor's X window once it is mapped: it is listed from its creation, and the
        X server refuses the keyboard focus to a window not yet viewable (BadMatch)."""
        deadline = time.monotonic() + 30
        socket = os.path.join(self.runtime, self.socket)
        while time.monotonic() < deadline:
            tree = subprocess.run(["xwininfo", "-root", "-children"], env=self.env,
                                  capture_output=True, text=True).stdout
            name = (rf"\"{re.escape(self.window_title)}" if self.window_title else
                    r"\(has no name\)")
            found = re.search(rf"^\s*(0x[0-9a-f]+) {name}", tree, re.M)
            if found and os.path.exists(socket) and self._viewable(found.group(1)):
                return found.group(1)
            time.sleep(0.05)
        raise RuntimeError(f"{self.name} did not start")

    def _viewable(self, window):
        info = subprocess.run(["xwininfo", "-id", window], env=self.env, capture_output=True,
                              text=True).stdout
        return re.search(r"Map State:\s*IsViewable", info) is not None

    def _log_line(self, log, pattern, timeout=30):
        """The first match of pattern in the log the compositor writes, once it is there."""
        deadline = time.monotonic() + timeout
        path = os.path.join(self.log_dir, f"{log}.log")
        while time.monotonic() < deadline:
            with open(path, errors="replace") as f:
                found = re.search(pattern, f.read())
            if found:
                return found
            time.sleep(0.05)
        raise RuntimeError(f"{self.name} never logged {pattern!r}")

    # Where the title bar's close and maximise boxes are, as offsets from the top right corner
    # of a window's inside to their middles: drawn by the compositor for X11 windows (none at
    # all on mutter's for a window without them), and by Qt for Wayland windows where the
    # compositor draws no frames (weston, mutter).
    X11_BUTTONS = {}
    QT_BUTTONS = {"close": (-15, -16), "maximise": (-37, -16), "minimise": (-59, -16)}

    def title_buttons(self, native):
        return self.QT_BUTTONS if native else self.X11_BUTTONS

    def prepare_input(self, xdo):
        """A compositor follows the X pointer only once it has entered its window, and the
        pointer starts in the middle of the X screen, inside it: take it out and back in. The
        window then gets the X keyboard focus for good, before any of Tarvel's windows is
        mapped (a later change of X focus can leave the newest window without the keyboard)."""
        xdo("mousemove", "--sync", str(OUTPUT_SIZE[0] + 100), str(OUTPUT_SIZE[1] + 100))
        xdo("mousemove", "--sync", str(OUTPUT_SIZE[0] - 5), str(OUTPUT_SIZE[1] - 5))
        xdo("windowfocus", "--sync", self.compositor_window)

    @classmethod
    def missing_tools(cls):
        gone = [t for t in cls.tools + ["xwininfo", "Xwayland"] if shutil.which(t) is None]
        plugins = "/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms"
        names = os.listdir(plugins) if os.path.isdir(plugins) else []
        if not any(name.startswith("libqwayland") for name in names):
            gone.append("qt6-wayland")
        return gone


# Key repeat would turn a key whose release comes late on a loaded machine into a held key (see
# x_session.py): each compositor's repeat starts after a minute, far longer than any press here.
NO_REPEAT_MS = 60000

WESTON_CONFIG = f"""\
[core]
idle-time=0
[keyboard]
repeat-delay={NO_REPEAT_MS}
[shell]
panel-position=none
animation=none
close-animation=none
startup-animation=none
focus-animation=none
background-color=0xff404040
"""


class Weston(WaylandDesktop):
    name = "weston"
    desktop_names = ("", "weston")
    window_title = "Weston Compositor"
    tools = ["weston"]
    X11_BUTTONS = {"close": (-15, -14), "maximise": (-45, -14)}
    # weston binds no keys to closing a window: Alt+F4 reaches the program as two plain keys.
    close_keys = None

    def _start_compositor(self):
        config = os.path.join(self.runtime, "weston.ini")
        with open(config, "w") as f:
            f.write(WESTON_CONFIG)
        self._start("weston", ["weston", "--backend=x11-backend.so", "--use-pixman",
                               f"--socket={self.socket}", f"--width={OUTPUT_SIZE[0]}",
                               f"--height={OUTPUT_SIZE[1]}", f"--scale={self.scale}",
                               f"--config={config}", "--xwayland"])
        return self._log_line("weston", r"xserver listening on display (:\d+)").group(1)


class Mutter(WaylandDesktop):
    name = "mutter"
    desktop_names = ("GNOME", "gnome")
    window_title = "mutter"
    tools = ["mutter"]

    def _start_compositor(self):
        # GNOME's keyboard settings, read from a key file of the session's own: no repeat, which
        # mutter hands on to its Xwayland and its Wayland clients.
        config = os.path.join(self.runtime, "mutter-config")
        os.makedirs(os.path.join(config, "glib-2.0", "settings"))
        with open(os.path.join(config, "glib-2.0", "settings", "keyfile"), "w") as f:
            f.write("[org/gnome/desktop/peripherals/keyboard]\nrepeat=false\n")
        env = dict(self.env, MUTTER_DEBUG_DUMMY_MODE_SPECS="%dx%d" % OUTPUT_SIZE,
                   MUTTER_DEBUG_DUMMY_MONITOR_SCALES=str(self.scale),
                   GSETTINGS_BACKEND="keyfile", XDG_CONFIG_HOME=config)
        self._start("mutter", ["mutter", "--nested", "--wayland",
                               f"--wayland-display={self.socket}"], env=env)
        display = self._log_line("mutter", r"Using public X11 display (:\d+)").group(1)
        cookies = glob.glob(os.path.join(self.runtime, ".mutter-Xwaylandauth.*"))
        if cookies:
            self.program_env["XAUTHORITY"] = cookies[0]
        return display


class Kwin(WaylandDesktop):
    name = "kwin"
    desktop_names = ("KDE", "KDE")
    window_title = "KDE Wayland Compositor"
    tools = ["kwin_wayland"]
    # kwin frames Wayland windows itself; it offers no maximise box for a window of fixed size.
    QT_BUTTONS = {"close": (-19, -19)}
    # kwin's own minimise of the active window, of which Qt is told nothing.
    minimise_keys = "super+Next"

    def _start_compositor(self):
        binary = os.path.join(self.runtime, "kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland"), binary)  # without its file capability
        noted = os.path.join(self.runtime, "kwin-x-display")
        # kwin takes each program to start as a path alone.
        note = os.path.join(self.runtime, "note-x-display")
        with open(note, "w") as f:
            f.write(f"#!/bin/sh\necho \"$DISPLAY\" > {noted}\n")
        os.chmod(note, 0o755)
        # kwin repeats a held key itself, its shortcuts included, whatever the X server does.
        config = os.path.join(self.runtime, "kwin-config")
        os.makedirs(config)
        with open(os.path.join(config, "kcminputrc"), "w") as f:
            f.write(f"[Keyboard]\nRepeatDelay={NO_REPEAT_MS}\n")
        self._start("kwin", [binary, "--x11-display", self.env["DISPLAY"], "--socket",
                             self.socket, "--width", str(OUTPUT_SIZE[0]), "--height",
                             str(OUTPUT_SIZE[1]), "--scale", str(self.scale), "--xwayland",
                             note], env=dict(self.env, XDG_CONFIG_HOME=config))
        deadline = time.monotonic() + 30
        while not (os.path.exists(noted) and os.path.getsize(noted)):
            if time.monotonic() > deadline:
                raise RuntimeError("kwin_wayland started no program")
            time.sleep(0.05)
        with open(noted) as f:
            display = f.read().strip()
        return display


# sway's own default binding to close the active window, as its packaged config has it.
SWAY_CONFIG = """\
xwayland enable
bindsym Mod4+Shift+q kill
bindsym Mod4+Up focus up
bindsym Mod4+Down focus down
output X11-1 mode {width}x{height} scale {scale}
exec sh -c 'echo "$DISPLAY" > {noted}'
"""


class Sway(WaylandDesktop):
    name = "sway"
    desktop_names = ("sway", "sway")
    tools = ["sway", "setpriv"]
    # sway frames Wayland windows itself (its title bar has no buttons) and floats a window of
    # fixed size.
    QT_BUTTONS = {}
    close_keys = "super+shift+q"
    # As sway's own configuration binds them.
    focus_keys = ("super+Up", "super+Down")
    # sway raises a floating window that is clicked: a second click on the blocked table, while
    # the dialog shown anew for the first is on its way, once lost the dialog behind it.
    second_click_after = 0.6
    USER = "65534"  # nobody

    def _start_compositor(self):
        # The user's own runtime folder beside the program's, which stays root's (Qt insists);
        # the scratch folder above both is made passable.
        parent = os.path.dirname(self.runtime)
        os.chmod(parent, os.stat(parent).st_mode | 0o011)
        own_runtime = os.path.join(parent, "sway-runtime")
        home = os.path.join(own_runtime, "home")
        for folder in (own_runtime, home):
            os.mkdir(folder, 0o700)
            os.chown(folder, int(self.USER), int(self.USER))
        noted = os.path.join(own_runtime, "x-display")
        config = os.path.join(own_runtime, "sway.config")
        with open(config, "w") as f:
            f.write(SWAY_CONFIG.format(width=OUTPUT_SIZE[0] * self.scale,
                                       height=OUTPUT_SIZE[1] * self.scale, scale=self.scale,
                                       noted=noted))
        env = {k: v for k, v in self.env.items() if not k.startswith(("DBUS_", "AT_SPI"))}
        env.update(HOME=home, XDG_RUNTIME_DIR=own_runtime, WLR_BACKENDS="x11",
                   WLR_RENDERER="pixman")
        self._start("sway", ["setpriv", f"--reuid={self.USER}", f"--regid={self.USER}",
                             "--clear-groups", "sway", "--config", config], env=env)
        deadline = time.monotonic() + 30
        while not (os.path.exists(noted) and os.path.getsize(noted)):
            if time.monotonic() > deadline:
                raise RuntimeError("sway started no program")
            time.sleep(0.05)
        with open(noted) as f:
            display = f.read().strip()
        own = [n for n in os.listdir(own_runtime) if re.fullmatch(r"wayland-\d+", n)]
        os.symlink(os.path.join(own_runtime, own[0]), os.path.join(self.runtime, self.socket))
        return display


DESKTOPS = {d.name: d for d in (Weston, Mutter, Kwin, Sway)}


def enter_test(in_private_bus, desktop):
    """Runs the calling test again on a private bus (see x_session.enter_private_bus) and checks
    its tools there: the exit status to end with, or None inside, where the test goes on. A
    missing compositor skips the test with the reason (scripts/test.sh, which installs every
    one, counts a skip as a failure)."""
    status = x_session.enter_private_bus(in_private_bus, lambda: [
        t for t in x_session.missing_tools() if t not in ("openbox", "xprop", "xmessage")])
    if status is not None:
        return status
    gone = desktop.missing_tools()
    if gone:
        print(f"SKIP: missing {', '.join(gone)} (scripts/deps.sh installs them)")
        return 77
    return None

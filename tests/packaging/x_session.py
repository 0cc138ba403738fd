# A private X session for end-to-end tests: Xvfb, openbox and the accessibility bus, each started
# here in its own process group and ended here by that group, so nothing else is touched. The one
# place where the tests start Xvfb and enter a private session bus; the shell scripts run inside
# it by `x_session.py run -- COMMAND...` (Xvfb alone, no window manager).
import importlib.util
import os
import re
import shutil
import signal
import subprocess
import sys
import time

SKIP = 77  # CTest's SKIP_RETURN_CODE for the tests that use a session

AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def missing_tools():
    needed = ["Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "xmessage"]
    gone = [tool for tool in needed if shutil.which(tool) is None]
    if not os.access(AT_SPI_BUS_LAUNCHER, os.X_OK):
        gone.append(AT_SPI_BUS_LAUNCHER)
    if importlib.util.find_spec("pyatspi") is None:
        gone.append("python3-pyatspi")
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        gone.append("a session bus (run under dbus-run-session)")
    return gone


IN_PRIVATE_BUS = "--in-private-bus"  # the flag the inner run is given; hidden from --help


def enter_private_bus(inside, missing=missing_tools):
    """Runs the calling script again under a session bus of its own, so nothing Qt starts
    through the bus outlives the test. Returns the exit status to end with, or None inside the
    inner run when every tool is there and the test is to go on."""
    if not inside:
        if shutil.which("dbus-run-session") is None:
            print("SKIP: dbus-run-session is missing")
            return SKIP
        env = {k: v for k, v in os.environ.items()
               if k not in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS")}
        inner = subprocess.Popen(["dbus-run-session", "--", sys.executable, *sys.argv,
                                  IN_PRIVATE_BUS], env=env, start_new_session=True)
        # A test runner's SIGTERM goes on to the inner run (dbus-run-session does not pass it
        # on), which then ends what it started.
        signal.signal(signal.SIGTERM, lambda *_: os.killpg(inner.pid, signal.SIGTERM))
        return inner.wait()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    gone = missing()
    if gone:
        print("SKIP: missing " + ", ".join(gone))
        return SKIP
    return None


def window_geometry(env, window):
    """Absolute x, y, width and height of an X window, or None when xwininfo knows no such
    window. (xdotool getwindowgeometry counts the window manager's frame offset twice for a
    reparented window; xwininfo does not.)"""
    out = subprocess.run(["xwininfo", "-id", window], env=env, capture_output=True, text=True,
                         timeout=20).stdout
    values = dict(line.strip().split(":", 1) for line in out.splitlines() if ":" in line)
    keys = ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")
    if not all(k in values for k in keys):
        return None
    return tuple(int(values[k]) for k in keys)


class Session:
    """Use as a context manager; `env` is the environment for programs shown on the session."""

    def __init__(self, log_dir, width=1024, height=768, window_manager=True):
        self.log_dir = log_dir
        self.window_manager = window_manager
        self.size = (width, height)
        self.started = []  # (name, Popen), in start order
        self.env = dict(os.environ)
        self.output = (0, 0, width, height)  # where the programs' windows show on the X screen
        self.program_env = {}  # what the desktop gives the programs started on it

    def __enter__(self):
        try:
            self._start_x()
            if not self.window_manager:
                return self
            self._start("openbox", ["openbox", "--sm-disable"])
            self._wait_for_window_manager()
            self._start("at-spi-bus-launcher", [AT_SPI_BUS_LAUNCHER, "--launch-immediately"])
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    close_keys = "alt+F4"  # the window manager's keys that close the active window, or None
    minimise_keys = None  # keys of the desktop's own that minimise the active window
    focus_keys = None  # keys of the desktop's own that move the focus to another window
    second_click_after = None  # seconds between two clicks on a blocked window, where it matters

    def title_buttons(self, native):
        """Where openbox draws the close and maximise boxes: offsets from the top right corner
        of a window's inside to their middles."""
        return {"close": (-11, -11), "maximise": (-27, -11)}

    def prepare_input(self, xdo):
        """Called with an xdotool runner before the program starts; openbox needs nothing."""

    def start_program(self, name, argv, cwd, extra_env=None):
        env = dict(self.env)
        env.update(extra_env or {})
        return self._start(name, argv, cwd=cwd, env=env)

    def _start(self, name, argv, cwd=None, env=None, **kw):
        log = open(os.path.join(self.log_dir, f"{name}.log"), "wb")
        proc = subprocess.Popen(argv, cwd=cwd, env=env or self.env, stdout=log,
                                stderr=subprocess.STDOUT, start_new_session=True, **kw)
        log.close()
        self.started.append((name, proc))
        return proc

    def _start_x(self):
        # Tests start their servers side by side. With -displayfd, Xvfb takes the lowest display
        # whose sockets it can bind, and the abstract socket of a display in use refuses a second
        # server at once (seen: 24 started together took 24 displays), so two never share one;
        # compositors' Xwayland servers choose the same way, and step past a taken display.
        read_end, write_end = os.pipe()
        try:
            # -noreset: a server that resets when its last client leaves drops the connections
            # that arrive meanwhile, and clients come and go here before the session settles.
            # -r: no key repeat. On a loaded machine a key's release can come late enough for the
            # server to press it again, and a second Alt+F4 closes the window behind the one the
            # first closed.
            self._start("Xvfb", ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp",
                                 "-noreset", "-r", "-screen", "0",
                                 f"{self.size[0]}x{self.size[1]}x24"],
                        pass_fds=(write_end,))
            os.close(write_end)
            write_end = None
            number = b""
            deadline = time.monotonic() + 20
            while not number.endswith(b"\n"):
                if time.monotonic() > deadline:
                    raise RuntimeError("Xvfb did not report its display")
                chunk = os.read(read_end, 16)
                if not chunk:
                    raise RuntimeError("Xvfb ended before it reported its display")
                number += chunk
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)
        self.env["DISPLAY"] = ":" + number.decode().strip()
        # Keep what Qt might pick up from the calling desktop out of the way.
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY", "SESSION_MANAGER"):
            self.env.pop(name, None)

    def _wait_for_window_manager(self):
        """Returns once openbox frames the windows mapped from now on. It names itself on the
        root window early in its start and takes windows only once it has started; a window
        mapped in between is never shown (seen on a loaded machine), so a probe window is put
        up, again if need be, until openbox lists it as its own, and then taken down."""
        deadline = time.monotonic() + 20
        named = self._until(lambda: "window id" in self._root_property("_NET_SUPPORTING_WM_CHECK"),
                            20)
        while named and time.monotonic() < deadline:
            probe = subprocess.Popen(["xmessage", "-name", "tarvel-session-probe", "probe"],
                                     env=self.env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL, start_new_session=True)
            try:
                managed = self._until(self._managed_windows, 2)
            finally:
                probe.kill()
                probe.wait()
            if managed and self._until(lambda: not self._managed_windows(), 5):
                return
        raise RuntimeError("openbox did not start")

    def _managed_windows(self):
        """The windows openbox lists in _NET_CLIENT_LIST (none before it has started)."""
        return re.findall(r"0x[0-9a-f]+", self._root_property("_NET_CLIENT_LIST"))

    def _root_property(self, name):
        return subprocess.run(["xprop", "-root", name], env=self.env, capture_output=True,
                              text=True).stdout

    @staticmethod
    def _until(condition, timeout):
        deadline = time.monotonic() + timeout
        while not condition():
            if time.monotonic() >= deadline:
                return False
            time.sleep(0.05)
        return True

    def stop(self):
        # Only a group whose leader has not been reaped yet is surely ours.
        for name, proc in reversed(self.started):
            if proc.poll() is None:
                try:
                    os.killpg(proc.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    proc.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    os.killpg(proc.pid, signal.SIGKILL)
                    proc.wait()
        self.started = []


def run_in_session(argv):
    """Runs argv under a private bus with Xvfb of its own, DISPLAY set for X11 (1024 x 768), and
    returns its exit status; its scratch folder's logs go to a temporary folder."""
    import tempfile
    with tempfile.TemporaryDirectory(prefix="tarvel-x-") as logs:
        try:
            with Session(logs, window_manager=False) as session:
                env = dict(session.env, QT_QPA_PLATFORM="xcb")
                return subprocess.run(argv, env=env).returncode
        except RuntimeError as error:
            print(f"FAIL: {error}")
            with open(os.path.join(logs, "Xvfb.log"), errors="replace") as f:
                print("".join(f"  Xvfb: {line}" for line in f))
            return 1


if __name__ == "__main__":
    # x_session.py run -- COMMAND...
    if len(sys.argv) < 4 or sys.argv[1] != "run" or sys.argv[2] != "--":
        sys.exit("usage: x_session.py run -- COMMAND...")
    inside = IN_PRIVATE_BUS in sys.argv
    if inside:
        sys.argv.remove(IN_PRIVATE_BUS)
    status = enter_private_bus(inside, lambda: [t for t in ("Xvfb",) if shutil.which(t) is None])
    sys.exit(status if status is not None else run_in_session(sys.argv[3:]))

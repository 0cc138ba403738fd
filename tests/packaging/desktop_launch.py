# Starts the packaged Tarvel as a desktop's launcher starts its menu entry: under Xvfb with
# openbox, by the entry's Exec line, with a startup id in DESKTOP_STARTUP_ID. Checks that the
# program answers the id when its first window maps, that the entry, the AppStream file and the
# icon share one id, that the welcome and table windows carry the window class the entry names,
# and that their icon (_NET_WM_ICON) holds the installed icon theme's sizes up to 64 pixels.
#
# Usage: python3 desktop_launch.py --build DEB-BUILD-DIR --out DIR
# Exits 0 on success, 1 on a failed check, 77 when the tools for it are missing.
import argparse
import os
import select
import shlex
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import package_checks as pc  # noqa: E402
import x_session  # noqa: E402

REACTION_S = 20


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Watcher:
    """The X display as a launcher sees it: startup-notification messages sent to the root
    window, and the window manager's list of client windows."""

    def __init__(self, name):
        from Xlib import X, display
        self.X = X
        self.display = display.Display(name)
        self.root = self.display.screen().root
        # Startup messages travel as client messages with this mask; the client list changes
        # as property changes.
        self.root.change_attributes(event_mask=X.PropertyChangeMask)
        self.atom = self.display.intern_atom
        self.display.sync()
        self.messages = []
        self._pending = b""

    def events_until(self, done, what, timeout=REACTION_S):
        """Handles events until done() holds, waiting on the connection between them."""
        deadline = time.monotonic() + timeout
        while not done():
            if not self.display.pending_events():
                left = deadline - time.monotonic()
                check(left > 0, f"{what} did not happen within {timeout} s")
                select.select([self.display.fileno()], [], [], left)
                continue
            event = self.display.next_event()
            begin, more = self.atom("_NET_STARTUP_INFO_BEGIN"), self.atom("_NET_STARTUP_INFO")
            if event.type == self.X.ClientMessage and event.client_type in (begin, more):
                # A message is sent in pieces of 20 bytes and ends with a zero byte.
                if event.client_type == begin:
                    self._pending = b""
                self._pending += bytes(event.data[1])
                if b"\0" in self._pending:
                    self.messages.append(self._pending.split(b"\0")[0].decode())
                    self._pending = b""

    def client_windows(self, pid):
        """The managed windows of process `pid`, oldest first."""
        listed = self.root.get_full_property(self.atom("_NET_CLIENT_LIST"), self.X.AnyPropertyType)
        windows = []
        for wid in listed.value if listed else []:
            window = self.display.create_resource_object("window", wid)
            owner = window.get_full_property(self.atom("_NET_WM_PID"), self.X.AnyPropertyType)
            if owner and owner.value[0] == pid:
                windows.append(window)
        return windows

    def icon_sizes(self, window):
        """The sizes in a window's _NET_WM_ICON: width, height and the pixels, one after another."""
        icon = window.get_full_property(self.atom("_NET_WM_ICON"), self.X.AnyPropertyType)
        values, sizes, at = list(icon.value) if icon else [], [], 0
        while at + 2 <= len(values):
            width, height = values[at], values[at + 1]
            sizes.append((width, height))
            at += 2 + width * height
        return sizes


def check_one_id(root):
    """The desktop file, its Icon, the AppStream file, its id and its launchable: one id."""
    share = os.path.join(root, "usr", "share")
    entry_path = os.path.join(share, "applications", pc.APP_ID + ".desktop")
    metainfo = os.path.join(share, "metainfo", pc.APP_ID + ".metainfo.xml")
    check(os.path.isfile(entry_path), f"no desktop entry {entry_path}")
    check(os.path.isfile(metainfo), f"no AppStream file {metainfo}")
    entry = pc.desktop_entry(entry_path)
    component = ET.parse(metainfo).getroot()
    ids = {"desktop file": pc.APP_ID, "its Icon": entry.get("Icon"),
           "AppStream id": component.findtext("id"),
           "AppStream launchable": (component.findtext("launchable[@type='desktop-id']") or "")
           .removesuffix(".desktop")}
    check(set(ids.values()) == {pc.APP_ID}, f"not one id: {ids}")
    check(entry.get("StartupNotify") == "true", "the entry does not ask for startup notification")
    check(entry.get("StartupWMClass"), "the entry names no window class")
    return entry


def check_window(watcher, window, entry, what):
    instance, window_class = window.get_wm_class() or (None, None)
    check(window_class == entry["StartupWMClass"],
          f"{what}: window class {window_class!r}, the entry names {entry['StartupWMClass']!r}")
    sizes = sorted(watcher.icon_sizes(window))
    wanted = sorted((s, s) for s in pc.WINDOW_ICON_SIZES)
    check(sizes == wanted, f"{what}: _NET_WM_ICON holds {sizes}, not {wanted}")
    print(f"{what}: class {instance!r} {window_class!r}, icon sizes "
          f"{', '.join(str(w) for w, _ in sizes)}")


def launch(args, scratch):
    root = os.path.join(scratch, "root")
    pc.unpack(pc.deb_file(args.build), root)
    entry = check_one_id(root)
    # The Exec line names the installed program; the unpacked one stands in for it.
    argv = shlex.split(entry["Exec"])
    argv[0] = os.path.join(root, argv[0].lstrip("/"))
    runtime = os.path.join(scratch, "runtime")
    os.mkdir(runtime, 0o700)
    home = os.path.join(scratch, "home")
    os.mkdir(home)
    with x_session.Session(args.out) as session:
        watcher = Watcher(session.env["DISPLAY"])
        startup_id = f"tarvel-desktop-launch-{os.getpid()}"
        program = session.start_program("tarvel", argv, cwd=home, extra_env={
            "DESKTOP_STARTUP_ID": startup_id, "XDG_RUNTIME_DIR": runtime})
        answer = f"remove: ID={startup_id}"
        watcher.events_until(lambda: answer in watcher.messages or program.poll() is not None,
                             "the startup id's answer")
        check(program.poll() is None, f"the program ended with status {program.returncode}")
        print(f"the program answered its startup id: {answer!r}")
        watcher.events_until(lambda: watcher.client_windows(program.pid), "the welcome window")
        welcome = watcher.client_windows(program.pid)[0]
        check_window(watcher, welcome, entry, "welcome dialog")

        def xdo(*argv):
            subprocess.run(["xdotool", *argv], env=session.env, check=True, timeout=20,
                           capture_output=True)
        xdo("windowactivate", "--sync", str(welcome.id))
        xdo("windowfocus", "--sync", str(welcome.id))
        xdo("type", "--delay", "40", "Desk Tester")
        xdo("key", "Return")

        def table():
            return [w for w in watcher.client_windows(program.pid) if w.id != welcome.id]
        watcher.events_until(table, "the table window")
        check_window(watcher, table()[0], entry, "table window")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument(x_session.IN_PRIVATE_BUS, action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()

    def missing():
        gone = x_session.missing_tools()
        try:
            import Xlib  # noqa: F401
        except ImportError:
            gone.append("python3-xlib")
        return gone
    status = x_session.enter_private_bus(args.in_private_bus, missing)
    if status is not None:
        return status
    os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="tarvel-launch-") as scratch:
        try:
            launch(args, scratch)
        except Failure as failure:
            print(f"FAILED: {failure}\nlogs in {args.out}")
            return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())

# Starts Tarvel in Wayland sessions whose compositor cannot be used as it stands: one that takes
# the connection and never answers (with a live X display, and with none), a WAYLAND_DISPLAY
# naming no socket, a WAYLAND_SOCKET that is no socket, a Wayland session with DISPLAY alone,
# and mutter answering only after 0.4 s behind a small proxy, as at a loaded login. Each start
# is timed; where an X display answers, the welcome dialog must come up on it and the program
# print nothing.
#
# Usage: python3 wayland_start.py --program PATH --pictures DIR --out DIR
# Exits 0 on success, 1 on a failed check or a missing compositor.
import argparse
import array
import os
import socket
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "packaging"))
import x_session  # noqa: E402
from e2e_play import Failure, check  # noqa: E402
from wayland_desktops import Mutter, enter_test  # noqa: E402

# Far beyond the program's own bound on the compositor's answer (1.5 s), and short against a
# start that hangs for good.
START_BOUND_S = 15
SLOW_ANSWER_S = 0.4


def until(condition, timeout):
    """condition()'s first true value within timeout seconds, polled, else None."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    return None


def silent_socket(path):
    """A socket that takes connections (the backlog does) and never reads or answers."""
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(path)
    listener.listen(8)
    return listener


class SlowProxy:
    """Listens at `path` and passes each connection on to the compositor at `target`, both
    ways and with the descriptors Wayland sends along, holding the compositor's first answer on
    each connection back until `delay` seconds after the connection was made."""

    def __init__(self, path, target, delay):
        self.target, self.delay = target, delay
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.listener.bind(path)
        self.listener.listen(8)
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        while True:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            upstream = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            upstream.connect(self.target)
            held_until = time.monotonic() + self.delay
            threading.Thread(target=self._pump, args=(client, upstream, None), daemon=True).start()
            threading.Thread(target=self._pump, args=(upstream, client, held_until),
                             daemon=True).start()

    @staticmethod
    def _pump(source, sink, held_until):
        try:
            while True:
                data, fds, _, _ = socket.recv_fds(source, 1 << 16, 28)
                if not data:
                    break
                if held_until is not None:
                    time.sleep(max(0.0, held_until - time.monotonic()))
                    held_until = None
                ancillary = [(socket.SOL_SOCKET, socket.SCM_RIGHTS, array.array("i", fds))]
                sent = sink.sendmsg([data], ancillary if fds else [])
                sink.sendall(data[sent:])
                for fd in fds:
                    os.close(fd)
        except OSError:
            pass
        for end in (source, sink):
            try:
                end.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass

    def close(self):
        self.listener.close()


def tarvel_windows(env):
    """The program's mapped X windows on env's DISPLAY."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", "^tarvel$"],
                           env=env, capture_output=True, text=True, timeout=20)
    return found.stdout.split()


def printed(log_dir, name):
    with open(os.path.join(log_dir, f"{name}.log"), errors="replace") as f:
        return [line.rstrip("\n") for line in f if line.strip()]


def end(proc):
    proc.terminate()
    try:
        proc.wait(timeout=10)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def starts_on_x11(session, args, name, env, quiet=True):
    """Starts the program with env on top of the session's and waits for its window on the X
    display that env names; then ends it. Returns the seconds its window took."""
    started = time.monotonic()
    proc = session.start_program(name, [os.path.abspath(args.program)], cwd=args.pictures,
                                 extra_env=env)
    x_env = dict(session.env, **env)
    try:
        shown = until(lambda: tarvel_windows(x_env) or proc.poll() is not None, START_BOUND_S)
        check(proc.poll() is None, f"{name}: the program ended with status {proc.returncode}: "
              f"{printed(args.out, name)}")
        check(shown, f"{name}: no window on the X display after {START_BOUND_S} s")
        took = time.monotonic() - started
    finally:
        end(proc)
    lines = printed(args.out, name)
    check(not quiet or not lines, f"{name}: the program printed {lines}")
    print(f"{name}: the welcome dialog on X11 after {took:.2f} s, nothing printed")
    return took


def silent_compositor_without_x(session, args, runtime):
    """A silent compositor and no X server: one line, status 1, within the bound."""
    name = "silent-no-x"
    env = {k: v for k, v in session.env.items() if k != "DISPLAY"}
    env.update(XDG_RUNTIME_DIR=runtime, XDG_SESSION_TYPE="wayland",
               WAYLAND_DISPLAY="tarvel-silent")
    log = os.path.join(args.out, f"{name}.log")
    started = time.monotonic()
    with open(log, "wb") as out:
        try:
            status = subprocess.run([os.path.abspath(args.program)], cwd=args.pictures, env=env,
                                    stdout=out, stderr=subprocess.STDOUT,
                                    timeout=START_BOUND_S).returncode
        except subprocess.TimeoutExpired:
            raise Failure(f"{name}: the program still runs after {START_BOUND_S} s, "
                          "with no window and no word")
    took = time.monotonic() - started
    lines = printed(args.out, name)
    check(status == 1, f"{name}: status {status}, not 1")
    check(len(lines) == 1 and "does not answer" in lines[0],
          f"{name}: expected one line on the silent compositor, got {lines}")
    print(f"{name}: status 1 after {took:.2f} s: {lines[0]}")


def slow_mutter(args, scratch):
    """mutter answering after 0.4 s, on a desktop named Pantheon: still through Xwayland."""
    runtime = os.path.join(scratch, "mutter-runtime")
    os.mkdir(runtime, 0o700)
    with Mutter(args.out, runtime) as session:
        proxy = SlowProxy(os.path.join(runtime, "tarvel-slow"),
                          os.path.join(runtime, session.socket), SLOW_ANSWER_S)
        try:
            env = dict(session.program_env, WAYLAND_DISPLAY="tarvel-slow",
                       XDG_CURRENT_DESKTOP="Pantheon", XDG_SESSION_DESKTOP="pantheon")
            # The window must come up on mutter's Xwayland: a native one never shows there.
            starts_on_x11(session, args, "slow-mutter", env, quiet=False)
        finally:
            proxy.close()


def run(args, scratch):
    """Every case, each judged on its own; the failures' messages."""
    failures = []

    def case(check_one, *check_args):
        try:
            check_one(*check_args)
        except Failure as failure:
            print(f"FAILED: {failure}")
            failures.append(str(failure))

    runtime = os.path.join(scratch, "runtime")
    os.mkdir(runtime, 0o700)
    os.environ["XDG_RUNTIME_DIR"] = runtime
    silent = silent_socket(os.path.join(runtime, "tarvel-silent"))
    wayland = {"XDG_RUNTIME_DIR": runtime, "XDG_SESSION_TYPE": "wayland",
               "XDG_CURRENT_DESKTOP": "KDE"}
    with x_session.Session(args.out, window_manager=False) as session:
        case(starts_on_x11, session, args, "silent-with-x",
             dict(wayland, WAYLAND_DISPLAY="tarvel-silent"))
        case(silent_compositor_without_x, session, args, runtime)
        case(starts_on_x11, session, args, "no-socket",
             dict(wayland, WAYLAND_DISPLAY="tarvel-none"))
        case(starts_on_x11, session, args, "bogus-socket", dict(wayland, WAYLAND_SOCKET="tarvel"))
        case(starts_on_x11, session, args, "display-only", wayland)
    silent.close()
    case(slow_mutter, args, scratch)
    return failures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--pictures", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument(x_session.IN_PRIVATE_BUS, action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    status = enter_test(args.in_private_bus, Mutter)
    if status is not None:
        return status
    os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="tarvel-start-") as scratch:
        failures = run(args, scratch)
    if failures:
        print(f"{len(failures)} failed; logs in {args.out}")
        return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())

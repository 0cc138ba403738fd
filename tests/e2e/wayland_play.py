# Plays one whole game of Tarvel on a Wayland desktop run inside Xvfb (weston, mutter,
# kwin_wayland or sway, see wayland_desktops.py), started as a desktop session starts it: with
# XDG_SESSION_TYPE=wayland, WAYLAND_DISPLAY and DISPLAY (Xwayland) set, the desktop's names, and
# no QT_QPA_PLATFORM unless --platform names one. First the route it took is checked. The play is that of the X11 run (e2e_play.py); what Qt said is
# shown, and nothing may be left running afterwards.
#
# Usage: python3 wayland_play.py --desktop NAME --program PATH --pictures DIR --out DIR
#            [--platform NAME] [--desktop-names CURRENT,SESSION] [--seed N]
# Exits 0 on success, 1 on a failed check or a missing compositor.
import argparse
import os
import random
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "packaging"))
import x_session  # noqa: E402
from e2e_play import Failure, Player, check, play_whole_game  # noqa: E402
from wayland_desktops import DESKTOPS, enter_test  # noqa: E402

# Run from a full picture folder, the program prints nothing: any line is a fault, Qt's Wayland
# warnings first of all, except the platform's rule that the compositor decides which window is
# active (Qt 6.4 ignores a window's position there without a word).
PLATFORM_RULES = re.compile(r"Wayland does not support QWindow::requestActivate\(\)")


def processes_in(groups):
    """'pid name state' of every process in the given process groups."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/stat") as f:
                stat = f.read()
        except OSError:
            continue
        name = stat[stat.index("(") + 1:stat.rindex(")")]
        state, _, group = stat[stat.rindex(")") + 2:].split()[:3]
        if int(group) in groups:
            found.append(f"{pid} {name} {state}")
    return found


def what_qt_said(log_dir):
    try:
        with open(os.path.join(log_dir, "tarvel.log"), errors="replace") as f:
            lines = [line.rstrip("\n") for line in f if line.strip()]
    except FileNotFoundError:
        print("the program was never started")
        return []
    for line in lines:
        print(f"  tarvel: {line}")
    if not lines:
        print("the program printed nothing")
    return [line for line in lines if not PLATFORM_RULES.search(line)]


def check_route(player, native):
    """Once the welcome dialog is on the screen: the program has a window on Xwayland exactly
    when it runs through it."""
    deadline = time.monotonic() + 20
    while player.find_name_box() is None:
        player.alive()
        check(time.monotonic() < deadline, "no welcome dialog on the screen")
        time.sleep(0.1)
    found = subprocess.run(["xdotool", "search", "--classname", "^tarvel$"], env=player.env,
                           capture_output=True, text=True, timeout=20)
    through_x11 = bool(found.stdout.split())
    route = "through Xwayland" if through_x11 else "natively on Wayland"
    names = f"{player.env.get('XDG_CURRENT_DESKTOP')!r}, {player.env.get('XDG_SESSION_DESKTOP')!r}"
    check(through_x11 != native, f"the program runs {route} with the desktop names {names}")
    print(f"route: {route}, with the desktop names {names}")


def play(args, desktop, seed, scratch):
    runtime = os.path.join(scratch, "runtime")
    os.mkdir(runtime, 0o700)
    os.environ["XDG_RUNTIME_DIR"] = runtime
    extra_env = {
        # In a sanitizer build, leak checks stay with the X11 tests: at exit Qt's Wayland
        # plugin leaves libxkbcommon's and libwayland-client's memory, and memory of a module
        # unloaded by then, which no suppression can name.
        "ASAN_OPTIONS": ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"),
                                               "detect_leaks=0"])),
    }
    if args.platform:
        extra_env["QT_QPA_PLATFORM"] = args.platform
    try:
        with desktop(args.out, runtime) as session:
            if args.desktop_names is not None:
                current, _, session_name = args.desktop_names.partition(",")
                session.program_env.update(XDG_CURRENT_DESKTOP=current,
                                           XDG_SESSION_DESKTOP=session_name)
            groups = [proc.pid for _, proc in session.started]
            # Tarvel goes through Xwayland on mutter, whatever the desktop's name, unless told
            # otherwise.
            native = args.platform == "wayland" or (not args.platform and desktop.name != "mutter")
            player = Player(session, os.path.abspath(args.program), args.pictures, seed,
                            extra_env, native)
            groups.append(player.proc.pid)
            try:
                check_route(player, native)
                play_whole_game(player)
            except Failure:
                player.save_screen("failure.png")
                raise
        # A process that has been told to end may still be on its way out (a dbus-daemon in
        # uninterruptible sleep under load): what is left is judged once they have had time.
        deadline = time.monotonic() + 10
        while (running := [line for line in processes_in(groups) if not line.endswith(" Z")]) \
                and time.monotonic() < deadline:
            time.sleep(0.1)
        check(not running, f"left running after the session: {running}")
        print(f"nothing left running: {desktop.name}, Xvfb and the program have ended")
        unexpected = what_qt_said(args.out)
        check(not unexpected, f"the program printed {len(unexpected)} unexpected lines")
    except Failure as failure:
        what_qt_said(args.out)
        print(f"FAILED (seed {seed}): {failure}")
        print(f"screenshots and logs in {args.out}")
        return 1
    print(f"passed; screenshots in {args.out}")
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--desktop", required=True, choices=sorted(DESKTOPS))
    parser.add_argument("--program", required=True)
    parser.add_argument("--pictures", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--platform", help="QT_QPA_PLATFORM for the program (none by default)")
    parser.add_argument("--desktop-names", help="XDG_CURRENT_DESKTOP,XDG_SESSION_DESKTOP for the "
                        "program, in place of the compositor's usual desktop's")
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument(x_session.IN_PRIVATE_BUS, action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()

    desktop = DESKTOPS[args.desktop]
    status = enter_test(args.in_private_bus, desktop)
    if status is not None:
        return status
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1 << 30)
    print(f"seed {seed} (rerun with --seed {seed})")
    os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix=f"tarvel-{args.desktop}-") as scratch:
        return play(args, desktop, seed, scratch)


if __name__ == "__main__":
    sys.exit(main())

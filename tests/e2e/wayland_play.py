# Plays one whole game of Tarvel natively on Wayland: weston runs as an X client inside Xvfb, which
# gives it a real seat; xdotool's keys and clicks on weston's X window reach Tarvel through it, and
# weston's output is read back from the X screen. The welcome dialog, the game, the game-over
# dialog (read over the accessibility bus) and Game, Exit are checked; what Qt said is shown.
#
# Usage: python3 wayland_play.py --program PATH --pictures DIR --out DIR [--seed N]
# Exits 0 on success, 1 on a failed check, 77 when the tools for it are missing.
import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "packaging"))
import tarvel_table as tt  # noqa: E402
import x_session  # noqa: E402
from e2e_play import (PLAYER_NAME, Failure, check, check_dialog_colours,  # noqa: E402
                      check_game_over_texts, choose_move, new_game_then_exit, read_game_over,
                      settle)
from x11_screen import Screen  # noqa: E402

SOCKET = "tarvel-e2e"
OUTPUT_SIZE = (1000, 800)  # weston's output: its X window, at the X screen's top left
REST = (OUTPUT_SIZE[0] - 5, OUTPUT_SIZE[1] - 5)  # the pointer waits here, off every window
GAME_DEADLINE_S = 150
REACTION_S = 6
DOUBLE_CLICK_GAP_S = 0.5
WESTON_CONFIG = """\
[core]
idle-time=0
[shell]
panel-position=none
animation=none
close-animation=none
startup-animation=none
focus-animation=none
background-color=0xff404040
"""
# Run from a full picture folder, the program prints nothing: any line is a fault, Qt's Wayland
# warnings first of all, except the platform's rule that the compositor decides which window is
# active (Qt 6.4 ignores a window's position there without a word).
PLATFORM_RULES = re.compile(r"Wayland does not support QWindow::requestActivate\(\)")


class WestonSession(x_session.Session):
    """Xvfb, weston on it and the accessibility bus; no X window manager."""

    def __init__(self, log_dir, runtime):
        super().__init__(log_dir, width=1280, height=1024)
        self.runtime = runtime

    def __enter__(self):
        try:
            self._start_x()
            config = os.path.join(self.runtime, "weston.ini")
            with open(config, "w") as f:
                f.write(WESTON_CONFIG)
            self._start("weston", ["weston", "--backend=x11-backend.so", "--use-pixman",
                                   f"--socket={SOCKET}", f"--width={OUTPUT_SIZE[0]}",
                                   f"--height={OUTPUT_SIZE[1]}", f"--config={config}"])
            self.weston_window = self._wait_for_weston()
            self._start("at-spi-bus-launcher", [x_session.AT_SPI_BUS_LAUNCHER,
                                                "--launch-immediately"])
        except BaseException:
            self.stop()
            raise
        return self

    def _wait_for_weston(self):
        deadline = time.monotonic() + 20
        socket = os.path.join(self.runtime, SOCKET)
        while time.monotonic() < deadline:
            tree = subprocess.run(["xwininfo", "-root", "-children"], env=self.env,
                                  capture_output=True, text=True).stdout
            found = re.search(r"^\s*(0x[0-9a-f]+) \"Weston Compositor", tree, re.M)
            if found and os.path.exists(socket):
                return found.group(1)
            time.sleep(0.05)
        raise RuntimeError("weston did not start")

    def groups(self):
        return [proc.pid for _, proc in self.started]


class Player:
    def __init__(self, session, program, pictures, seed):
        self.session = session
        self.env = session.env
        self.random = random.Random(seed)
        self.prepare_seat()
        self.proc = session.start_program("tarvel", [program], cwd=pictures, extra_env={
            "QT_QPA_PLATFORM": "wayland",
            "WAYLAND_DISPLAY": SOCKET,
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "DISPLAY": "",
            # In a sanitizer build, leak checks stay with the X11 tests: at exit Qt's Wayland
            # plugin leaves libxkbcommon's and libwayland-client's memory, and memory of a
            # module unloaded by then, which no suppression can name.
            "ASAN_OPTIONS": ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"),
                                                   "detect_leaks=0"])),
        })
        self.screen = Screen(self.env["DISPLAY"])
        self.last_click = (None, 0.0)
        self.origin = None

    def xdo(self, *args):
        done = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                              timeout=20)
        check(done.returncode == 0, f"xdotool {' '.join(args)}: {done.stderr.strip()}")

    def prepare_seat(self):
        """Weston follows the X pointer only once it has entered weston's window, and the pointer
        starts in the middle of the X screen, inside it: take it out and back in. Weston's window
        then gets the X keyboard focus for good, before any of Tarvel's windows is mapped (a
        later change of X focus can leave the newest window without weston's keyboard)."""
        self.xdo("mousemove", "--sync", str(OUTPUT_SIZE[0] + 100), str(OUTPUT_SIZE[1] + 100))
        self.xdo("mousemove", "--sync", *map(str, REST))
        self.xdo("windowfocus", "--sync", self.session.weston_window)

    def alive(self):
        check(self.proc.poll() is None, f"the program ended with status {self.proc.returncode}")

    def output(self):
        return self.screen.grab(0, 0, *OUTPUT_SIZE)

    def click(self, x, y):
        spot, when = self.last_click
        if spot == (x, y) and time.monotonic() - when < DOUBLE_CLICK_GAP_S:
            time.sleep(DOUBLE_CLICK_GAP_S - (time.monotonic() - when))
        self.xdo("mousemove", "--sync", str(x), str(y), "click", "1")
        self.last_click = ((x, y), time.monotonic())
        # Weston draws the pointer into its output: keep it off the table's boxes.
        self.xdo("mousemove", "--sync", *map(str, REST))

    # The table ---------------------------------------------------------------------------------
    def find_table(self, picture):
        """The top left of a 579 x 418 area of the table's green with other colours around it,
        or None. Its top row is bare green in every state of the game."""
        green = bytes(tt.GREEN) * 120
        for y in range(picture.height - tt.CLIENT_HEIGHT):
            row = picture.rgb[y * picture.width * 3:(y + 1) * picture.width * 3]
            at = row.find(green)
            while at != -1 and at % 3:
                at = row.find(green, at + 1)
            if at == -1:
                continue
            x = at // 3
            right, bottom = x + tt.CLIENT_WIDTH - 1, y + tt.CLIENT_HEIGHT - 1
            inside = [(x, y), (right, y), (right, bottom)]
            outside = [(x - 1, y), (x, y - 1), (right + 1, y), (right + 1, bottom),
                       (right, bottom + 1)]
            if all(picture.pixel(*p) == tt.GREEN for p in inside) and \
                    all(picture.pixel(*p) != tt.GREEN for p in outside):
                return x, y
            return None
        return None

    def wait_for_table(self):
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            self.alive()
            self.origin = self.find_table(self.output())
            if self.origin:
                return
            time.sleep(0.1)
        raise Failure("no table on weston's output")

    def grab_table(self):
        return self.screen.grab(*self.origin, tt.CLIENT_WIDTH, tt.CLIENT_HEIGHT)

    def click_in_table(self, rect):
        x, y = self.origin
        self.click(x + rect[0] + rect[2] // 2, y + rect[1] + rect[3] // 2)

    def settled_view(self, timeout=REACTION_S, differs_from=None):
        return settle(lambda: tt.describe(self.grab_table()), timeout, differs_from)

    def save_screen(self, name):
        self.output().save_png(os.path.join(self.session.log_dir, name))

    # The game ----------------------------------------------------------------------------------
    def answer_welcome(self):
        # The dialog's text box has the keyboard when the dialog opens: type at once.
        deadline = time.monotonic() + 20
        while not self.welcome_shown():
            check(time.monotonic() < deadline, "no welcome dialog on weston's output")
            self.alive()
            time.sleep(0.1)
        self.save_screen("welcome.png")
        self.xdo("type", "--delay", "40", PLAYER_NAME)
        self.xdo("key", "Return")
        print("welcome dialog: name typed, Enter pressed")

    def welcome_shown(self):
        """Most of a 380 x 94 dialog in the window grey is on weston's dark background."""
        light = self.output().share_of((0, 0, *OUTPUT_SIZE), (239, 239, 239), 16)
        return light * OUTPUT_SIZE[0] * OUTPUT_SIZE[1] > 380 * 94 * 0.6

    def first_view(self, label):
        self.wait_for_table()
        problems = ["the table never settled"]
        deadline = time.monotonic() + REACTION_S
        while problems and time.monotonic() < deadline:
            if self.settled_view(timeout=2) is not None:
                problems = tt.check_first_view(self.grab_table())
        self.save_screen(f"{label}.png")
        check(not problems, f"{label}: " + "; ".join(problems))
        print(f"{label}: the table at {self.origin} on weston's output, four cards in hand, "
              f"the computer's backs in place")

    def play_game(self):
        deadline = time.monotonic() + GAME_DEADLINE_S
        view = self.settled_view()
        moves = {"card": 0, "end trick": 0, "draw cards": 0}
        while True:
            check(time.monotonic() < deadline, f"no game-over dialog after {GAME_DEADLINE_S} s "
                  f"({moves})")
            check(view is not None, f"the table never settled after {moves}")
            self.alive()
            chosen = choose_move(view, self.random)
            if chosen is None:
                self.before_dialog = self.output()
                break  # the pause before the game-over dialog
            move, rect = chosen
            self.click_in_table(rect)
            moves[move] += 1
            view = self.settled_view(differs_from=view)
            check(view is not None, f"no change on the table after a click on {move} ({moves})")
        print(f"game played: {moves}")

    def game_over(self):
        deadline = time.monotonic() + REACTION_S + 2
        texts = None
        while texts is None:
            check(time.monotonic() < deadline, "no game-over dialog after the last trick")
            self.alive()
            try:
                texts = read_game_over(self.env)
            except Failure:
                time.sleep(0.2)
        time.sleep(0.3)  # its first paint
        self.save_screen("game-over.png")
        print(f"game-over dialog read over AT-SPI: {texts}")
        check_game_over_texts(texts)
        after = self.output()
        box = changed_window(self.before_dialog, after, 250)
        check(box is not None and box[2:] == (402, 250),
              f"the game-over dialog on weston's output is {box}, not 402 x 250")
        check_dialog_colours(after.crop(*box), *box[2:])
        print(f"game-over dialog on weston's output at {box[:2]}, 402 x 250, in its colours")
        # Enter is the dialog's OK; the table stays, ready for the next game.
        self.xdo("key", "Return")
        deadline = time.monotonic() + REACTION_S
        while self.game_over_open():
            check(time.monotonic() < deadline, "Enter did not close the game-over dialog")
            time.sleep(0.1)
        print("Enter closed the game-over dialog")

    def game_over_open(self):
        try:
            read_game_over(self.env)
            return True
        except Failure as failure:
            if "found 0" in str(failure):
                return False
            raise

    def menu(self, letter):
        """Game menu by the keyboard: Alt+G, then the item's access key. Right after a menu has
        closed, weston may still hold its keyboard on the menu's surface (seen under a loaded
        sanitizer build): Alt+G is then lost, and pressed again once the menu failed to drop."""
        corner = (12, 1, 8, 5)  # bare green until the menu drops down over it
        for attempt in range(1, 4):
            self.xdo("key", "alt+g")
            deadline = time.monotonic() + 2
            while time.monotonic() < deadline:
                if self.grab_table().share_of(corner, tt.GREEN) <= 0.5:
                    if attempt > 1:
                        print(f"the Game menu opened at Alt+G number {attempt}")
                    self.xdo("key", letter)
                    return
                time.sleep(0.05)
        raise Failure("Alt+G did not open the Game menu, three times")


def missing_tools():
    gone = [t for t in ("Xvfb", "weston", "xdotool", "xwininfo") if shutil.which(t) is None]
    plugins = "/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms"
    names = os.listdir(plugins) if os.path.isdir(plugins) else []
    if not any(name.startswith("libqwayland") for name in names):
        gone.append("qt6-wayland")
    return gone + [t for t in x_session.missing_tools() if t not in ("openbox", "xprop")]


def changed_window(before, after, height):
    """The rectangle of a window of the given height that appeared between two pictures: the
    columns where most of that height changed (elsewhere only window titles may have changed,
    to show that another window is active), and the rows where those columns changed."""
    w = after.width
    changed = [[before.rgb[(y * w + x) * 3:(y * w + x) * 3 + 3] !=
                after.rgb[(y * w + x) * 3:(y * w + x) * 3 + 3] for x in range(w)]
               for y in range(after.height)]
    columns = [x for x in range(w) if sum(row[x] for row in changed) > height // 2]
    if not columns:
        return None
    rows = [y for y in range(after.height) if any(changed[y][x] for x in columns)]
    return (columns[0], rows[0], columns[-1] - columns[0] + 1, rows[-1] - rows[0] + 1)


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
    with open(os.path.join(log_dir, "tarvel.log"), errors="replace") as f:
        lines = [line.rstrip("\n") for line in f if line.strip()]
    for line in lines:
        print(f"  tarvel: {line}")
    if not lines:
        print("the program printed nothing")
    return [line for line in lines if not PLATFORM_RULES.search(line)]


def play(args, seed, scratch):
    runtime = os.path.join(scratch, "runtime")
    os.mkdir(runtime, 0o700)
    os.environ["XDG_RUNTIME_DIR"] = runtime
    try:
        with WestonSession(args.out, runtime) as session:
            groups = session.groups()
            player = Player(session, os.path.abspath(args.program), args.pictures, seed)
            groups.append(player.proc.pid)
            try:
                player.answer_welcome()
                player.first_view("first-view")
                player.play_game()
                player.game_over()
                new_game_then_exit(player)
            except Failure:
                player.save_screen("failure.png")
                raise
        running = [line for line in processes_in(groups) if not line.endswith(" Z")]
        check(not running, f"left running after the session: {running}")
        print("nothing left running: weston, Xvfb and the program have ended")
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
    parser.add_argument("--program", required=True)
    parser.add_argument("--pictures", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument(x_session.IN_PRIVATE_BUS, action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()

    status = x_session.enter_private_bus(args.in_private_bus, missing_tools)
    if status is not None:
        return status
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1 << 30)
    print(f"seed {seed} (rerun with --seed {seed})")
    os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="tarvel-wayland-") as scratch:
        return play(args, seed, scratch)


if __name__ == "__main__":
    sys.exit(main())

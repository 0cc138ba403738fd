# Plays one whole game of Tarvel as a player would: under Xvfb with openbox, with the mouse and
# keyboard through xdotool, looking at the screen's pixels, and reading the game-over dialog
# over the accessibility bus the way a screen reader does. Then New Game and Exit.
#
# Usage: python3 e2e_play.py --program PATH --out DIR [--seed N]
# Exits 0 on success, 1 on a failed check, 77 when the tools for it are missing.
import argparse
import os
import random
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tarvel_table as tt  # noqa: E402
import x_session  # noqa: E402
from x11_screen import Screen  # noqa: E402

PLAYER_NAME = "Ada Tester"
GAME_DEADLINE_S = 150
REACTION_S = 6
DOUBLE_CLICK_GAP_S = 0.5  # keep two clicks on one spot from counting as a double click


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def settle(view_now, timeout, differs_from=None):
    """What view_now() returns once it gives the same three times running (and, if given,
    differs from a former view); None when it does not settle in time."""
    deadline = time.monotonic() + timeout
    last, same = None, 0
    while time.monotonic() < deadline:
        view = view_now()
        if view == last:
            same += 1
        else:
            last, same = view, 0
        if same >= 2 and view != differs_from:
            return view
        time.sleep(0.06)
    return None


def choose_move(view, rng):
    """The random player's next move on a settled table, as (name, rectangle), or None when
    there is nothing to press: the pause before the game-over dialog."""
    cards = [i for i, shown in enumerate(view["player"]) if shown]
    if view["draw_cards"]:
        return "draw cards", tt.DRAW_CARDS
    if view["end_trick"] and (not cards or rng.random() < 0.5):
        return "end trick", tt.END_TRICK
    if cards:
        return "card", tt.PLAYER_BOXES[rng.choice(cards)]
    check(view["winner"], f"nothing to play and no trick winner shown: {view}")
    return None


def check_dialog_colours(dialog, width, height):
    for colour, what in (((255, 0, 0), "red heading"), ((0, 0, 192), "dark blue names"),
                         ((0, 128, 0), "green result")):
        share = dialog.share_of((0, 0, width, height), colour, tolerance=40)
        check(share > 0.003, f"the game-over dialog shows no {what} ({share:.2%})")


def check_game_over_texts(texts):
    check(len(texts) == 6, f"expected six texts in the game-over dialog, read {texts}")
    heading, name, mine, computer, theirs, result = texts
    check(heading == "Game Over", f"heading {heading!r}")
    check(name == PLAYER_NAME, f"name {name!r}, typed {PLAYER_NAME!r}")
    check(computer == "Computer Player", f"computer's row {computer!r}")
    for score in (mine, theirs):
        check(re.fullmatch(r"0|[1-9][0-9]*", score), f"score {score!r} is not a whole number")
    mine, theirs = int(mine), int(theirs)
    check(mine + theirs <= 16, f"scores {mine} + {theirs} exceed the 16 point cards")
    expected = "You win!" if mine > theirs else "I win!" if theirs > mine else "It's A Tie"
    check(result == expected, f"result {result!r} for {mine} to {theirs}, "
          f"expected {expected!r}")


def new_game_then_exit(player):
    """Game, New Game shows a fresh deal; Game, Exit then ends the program with status 0."""
    player.menu("n")
    player.first_view("new-game")
    player.menu("e")
    try:
        status = player.proc.wait(timeout=15)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end after Game, Exit")
    check(status == 0, f"the program ended with status {status}")
    print("Game, Exit: the program ended with status 0")


class Player:
    def __init__(self, session, program, out_dir, seed):
        self.session = session
        self.env = session.env
        self.out = out_dir
        self.random = random.Random(seed)
        # Started from an empty directory, as from a desktop menu.
        self.proc = session.start_program("tarvel", [program], cwd=session.workdir, extra_env={
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        self.screen = Screen(self.env["DISPLAY"])
        self.last_click = (None, 0.0)

    # xdotool ----------------------------------------------------------------------------------
    def xdo(self, *args):
        done = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                              timeout=20)
        return done.stdout

    def windows(self, title):
        """Visible windows of the program under test whose title is exactly `title`."""
        out = self.xdo("search", "--all", "--onlyvisible", "--pid", str(self.proc.pid), "--name",
                       f"^{re.escape(title)}$")
        return [w for w in out.split()]

    def geometry(self, window):
        geometry = x_session.window_geometry(self.env, window)
        check(geometry is not None, f"xwininfo knows no window {window}")
        return geometry

    def wait_for_window(self, title, width=None, height=None, timeout=20):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            check(self.proc.poll() is None, f"the program ended with status "
                  f"{self.proc.returncode} while waiting for the window \"{title}\"")
            for window in self.windows(title):
                geometry = self.geometry(window)
                if width in (None, geometry[2]) and height in (None, geometry[3]):
                    return window, geometry
            time.sleep(0.05)
        raise Failure(f"no window \"{title}\" {width or ''} x {height or ''} within {timeout} s")

    def focus(self, window):
        self.xdo("windowactivate", "--sync", window)
        self.xdo("windowfocus", "--sync", window)

    def click(self, x, y):
        spot, when = self.last_click
        if spot == (x, y) and time.monotonic() - when < DOUBLE_CLICK_GAP_S:
            time.sleep(DOUBLE_CLICK_GAP_S - (time.monotonic() - when))
        self.xdo("mousemove", "--sync", str(x), str(y), "click", "1")
        self.last_click = ((x, y), time.monotonic())

    # The table ---------------------------------------------------------------------------------
    def table_window(self):
        # The welcome dialog has the same title.
        self.table_id, _ = self.wait_for_window("Tarvel", width=tt.CLIENT_WIDTH)
        self.locate_table()
        return self.table_id

    def locate_table(self):
        """The client area's place on the screen, read afresh: the window manager may move it."""
        x, y, w, h = self.geometry(self.table_id)
        check(w == tt.CLIENT_WIDTH and 15 <= h - tt.CLIENT_HEIGHT <= 40,
              f"the table window is {w} x {h}, not a {tt.CLIENT_WIDTH} x {tt.CLIENT_HEIGHT} "
              f"client area below a menu bar")
        self.client_origin = (x, y + h - tt.CLIENT_HEIGHT)

    def grab_table(self):
        self.locate_table()
        x, y = self.client_origin
        return self.screen.grab(x, y, tt.CLIENT_WIDTH, tt.CLIENT_HEIGHT)

    def click_in_table(self, rect):
        x, y = self.client_origin
        self.click(x + rect[0] + rect[2] // 2, y + rect[1] + rect[3] // 2)

    def settled_view(self, timeout=REACTION_S, differs_from=None):
        """The table once it has stopped changing (and, if given, differs from a former view);
        "game over" once the game-over dialog is up."""
        def view_now():
            return "game over" if self.windows("Game Over") else tt.describe(self.grab_table())
        return settle(view_now, timeout, differs_from)

    def save_screen(self, name):
        w, h = self.session.size
        self.screen.grab(0, 0, w, h).save_png(os.path.join(self.out, name))

    # The game ----------------------------------------------------------------------------------
    def answer_welcome(self):
        window, _ = self.wait_for_window("Tarvel", width=380, height=94)
        self.focus(window)
        self.xdo("type", "--delay", "40", PLAYER_NAME)
        self.xdo("key", "Return")

    def first_view(self, label):
        self.table_window()
        problems, table = ["the table never settled"], None
        deadline = time.monotonic() + REACTION_S
        while problems and time.monotonic() < deadline:
            if self.settled_view(timeout=2) not in (None, "game over"):
                table = self.grab_table()
                problems = tt.check_first_view(table)
        self.save_screen(f"{label}.png")
        if problems and table is not None:
            table.save_png(os.path.join(self.out, f"{label}-table.png"))
        check(not problems, f"{label}: " + "; ".join(problems))
        print(f"{label}: green table, four cards in hand, the computer's backs in place")

    def play_game(self):
        deadline = time.monotonic() + GAME_DEADLINE_S
        view = self.settled_view()
        moves = {"card": 0, "end trick": 0, "draw cards": 0}
        while view != "game over":
            check(time.monotonic() < deadline, f"no game-over dialog after {GAME_DEADLINE_S} s "
                  f"({moves})")
            check(view is not None, f"the table never settled after {moves}")
            chosen = choose_move(view, self.random)
            if chosen is None:  # the pause before the game-over dialog
                view = self.settled_view(timeout=5, differs_from=view)
                continue
            move, rect = chosen
            self.click_in_table(rect)
            moves[move] += 1
            view = self.settled_view(differs_from=view)
            check(view is not None, f"no change on the table after a click on {move} ({moves})")
        print(f"game played: {moves}")
        return moves

    def game_over(self):
        window, (x, y, w, h) = self.wait_for_window("Game Over")
        check((w, h) == (402, 250), f"the game-over dialog is {w} x {h}, not 402 x 250")
        time.sleep(0.3)  # its first paint
        self.save_screen("game-over.png")
        dialog = self.screen.grab(x, y, w, h)
        check_dialog_colours(dialog, w, h)
        check(dialog.share_of((0, 0, w, h), tt.GREEN) < 0.2,
              "the game-over dialog's background is the table's green")
        self.check_final_table((x - self.client_origin[0], y - self.client_origin[1], w, h))
        texts = read_game_over(self.env)
        print(f"game-over dialog read over AT-SPI: {texts}")
        check_game_over_texts(texts)
        self.focus(window)
        self.xdo("key", "Return")
        deadline = time.monotonic() + REACTION_S
        while self.windows("Game Over"):
            check(time.monotonic() < deadline, "Enter did not close the game-over dialog")
            time.sleep(0.05)

    def check_final_table(self, covered):
        table = self.grab_table()
        problems = []

        def visible(rect):
            x, y, w, h = rect
            cx, cy, cw, ch = covered
            return [(i, j) for j in range(y, y + h) for i in range(x, x + w)
                    if not (cx <= i < cx + cw and cy <= j < cy + ch)]

        def green_share(rect):
            spots = visible(rect)
            if len(spots) < rect[2] * rect[3] // 2:
                return None  # mostly under the dialog
            return sum(1 for i, j in spots if table.pixel(i, j) == tt.GREEN) / len(spots)

        for name, rects in (("player's box", tt.PLAYER_BOXES), ("trick-winner box", [tt.WINNER_BOX]),
                            ("End Trick", [tt.END_TRICK]), ("Draw Cards", [tt.DRAW_CARDS])):
            for k, rect in enumerate(rects, 1):
                share = green_share(rect)
                if share is not None and share < 0.98:
                    problems.append(f"{name} {k} should be bare at the game's end")
        lead = green_share(tt.TRICK_BOXES[0])
        if lead is not None and lead > 0.5:
            problems.append("the last trick's lead card should stay on the table")
        check(not problems, "final table: " + "; ".join(problems))

    def menu(self, letter):
        """Game menu by the keyboard: Alt+G, then the item's access key."""
        self.focus(self.table_id)
        self.xdo("key", "alt+g")
        # The menu drops down over the table's top left corner, which is bare green otherwise.
        corner = (12, 1, 8, 5)
        deadline = time.monotonic() + REACTION_S
        while self.grab_table().share_of(corner, tt.GREEN) > 0.5:
            check(time.monotonic() < deadline, "Alt+G did not open the Game menu")
            time.sleep(0.05)
        self.xdo("key", letter)


def read_game_over(env):
    """The dialog's label texts, top to bottom and left to right, over AT-SPI."""
    script = r"""
import sys, pyatspi
def labels(node, out):
    for child in node:
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_LABEL:
            box = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            out.append((box.y, box.x, child.name))
        labels(child, out)
desktop = pyatspi.Registry.getDesktop(0)
apps = [a for a in desktop if a is not None and a.name == "Tarvel"]
if len(apps) != 1:
    sys.exit("expected one application named Tarvel on the accessibility bus, found %d" % len(apps))
dialogs = [w for w in apps[0] if w is not None and w.name == "Game Over"]
if len(dialogs) != 1:
    sys.exit("expected one window named Game Over, found %d" % len(dialogs))
found = []
labels(dialogs[0], found)
for y, x, name in sorted(found):
    print(name)
"""
    done = subprocess.run(["/usr/bin/python3", "-c", script], env=env, capture_output=True,
                          text=True, timeout=60)
    check(done.returncode == 0, f"reading the dialog over AT-SPI failed: {done.stderr.strip()}")
    return done.stdout.splitlines()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument(x_session.IN_PRIVATE_BUS, action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()

    status = x_session.enter_private_bus(args.in_private_bus)
    if status is not None:
        return status
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1 << 30)
    print(f"seed {seed} (rerun with --seed {seed})")
    os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="tarvel-e2e-") as scratch:
        return play(args, seed, scratch)


def play(args, seed, scratch):
    runtime = os.path.join(scratch, "runtime")
    os.mkdir(runtime, 0o700)
    os.environ["XDG_RUNTIME_DIR"] = runtime
    try:
        with x_session.Session(args.out) as session:
            session.workdir = os.path.join(scratch, "cwd")
            os.mkdir(session.workdir)
            player = Player(session, os.path.abspath(args.program), args.out, seed)
            try:
                player.answer_welcome()
                player.first_view("first-view")
                player.play_game()
                player.game_over()
                new_game_then_exit(player)
            except Failure:
                player.save_screen("failure.png")
                raise
    except Failure as failure:
        print(f"FAILED (seed {seed}): {failure}")
        print(f"screenshots and logs in {args.out}")
        return 1
    print(f"passed; screenshots in {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

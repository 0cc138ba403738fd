# Makes the screenshots in docs/ from the real program under Xvfb, and checks that each one's
# card boxes show, pixel for pixel, the picture files they must show at the screenshot's scale:
# the plain files at scale 1, their "@2x" companions at scale 2. A screenshot that fails the check
# is not written.
#
#   screenshots.py make --program PATH --pictures DIR --out DIR [--work DIR] [--seed N]
#       table.png (mid-game, End Trick on offer), table-de.png (the same in German),
#       game-over-dark.png (the darker qt6ct scheme) and table-2x.png (QT_SCALE_FACTOR=2), the
#       program started from the picture folder DIR;
#   screenshots.py check --pictures DIR PNG...
#       checks screenshots made here (each carries its scale and where the table lies in it).
# Exits 0 on success, 1 on a failed check, 77 when the tools for it are missing.
import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tarvel_table as tt  # noqa: E402  (first: it skips the test without python3-pil)
import e2e_play  # noqa: E402
from PIL import Image  # noqa: E402
import x_session  # noqa: E402
from package_checks import COMPANIONS, PICTURES  # noqa: E402
from x11_screen import Screen  # noqa: E402

TIMEOUT_S = 20
DARK_SCHEME = "/usr/share/qt6ct/colors/darker.conf"
BASE_ROLE = 9  # QPalette::Base
# In English whatever language the machine is set to; in German for the German shot.
ENGLISH = {"LANG": "C.UTF-8", "LANGUAGE": "", "LC_ALL": "", "LC_MESSAGES": ""}
X11 = dict(ENGLISH, QT_QPA_PLATFORM="xcb")
GERMAN = dict(X11, LANG="de_DE.UTF-8")
QT6CT_PLUGIN = "/usr/lib/x86_64-linux-gnu/qt6/plugins/platformthemes/libqt6ct.so"
# Text chunks each screenshot carries, so that it can be checked again later.
SCALE_KEY, TABLE_KEY, COVERED_KEY = "Tarvel scale", "Tarvel table", "Tarvel covered"


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Shot:
    """A screenshot with what is needed to check it: its scale, where the table's client area
    begins in it (picture pixels, negative when the shot starts inside the table), and the client
    rectangles (unscaled) that other windows cover."""

    def __init__(self, picture, scale, table_at, covered=()):
        self.picture, self.scale = picture, scale
        self.table_at, self.covered = tuple(table_at), list(covered)

    def save(self, path):
        text = {SCALE_KEY: str(self.scale), TABLE_KEY: "%d,%d" % self.table_at,
                COVERED_KEY: ";".join("%d,%d,%d,%d" % tuple(r) for r in self.covered)}
        self.picture.save_png(path, text)

    @classmethod
    def load(cls, path):
        picture = tt.read_picture(path)
        text = picture.image.info
        check(SCALE_KEY in text and TABLE_KEY in text,
              f"{path} does not say its scale and where the table is in it")
        covered = [tuple(int(v) for v in r.split(",")) for r in text.get(COVERED_KEY, "").split(";")
                   if r]
        return cls(picture, int(text[SCALE_KEY]),
                   (int(v) for v in text[TABLE_KEY].split(",")), covered)

    def table(self):
        """The client area as drawn, and the client rectangles it does not show."""
        s = self.scale
        width, height = tt.CLIENT_WIDTH * s, tt.CLIENT_HEIGHT * s
        canvas = Image.new("RGB", (width, height))
        x, y = self.table_at
        canvas.paste(self.picture.image, (-x, -y))
        # What the shot leaves out of the client area, counting every client pixel it shows only
        # in part: it shows [left, right) x [top, bottom) whole.
        left, top = -(x // s), -(y // s)
        right, bottom = (self.picture.width - x) // s, (self.picture.height - y) // s
        outside = [(0, 0, tt.CLIENT_WIDTH, top), (0, bottom, tt.CLIENT_WIDTH, tt.CLIENT_HEIGHT),
                   (0, 0, left, tt.CLIENT_HEIGHT), (right, 0, tt.CLIENT_WIDTH, tt.CLIENT_HEIGHT)]
        hidden = [(a, b, c - a, d - b) for a, b, c, d in outside if c > a and d > b]
        return tt.Picture.of(canvas), self.covered + hidden


def load_pictures(directory, scale):
    """The picture files a table drawn at `scale` shows: {name: Picture}."""
    check(scale in (1, 2), f"screenshots are checked at scale 1 or 2, not {scale}")
    names = PICTURES if scale == 1 else COMPANIONS
    return {name: tt.read_picture(os.path.join(directory, name)) for name in names}


def check_shot(shot, pictures, what):
    """Every card box in the shot that is not covered shows one of `pictures` (loaded for the
    shot's scale) pixel for pixel, or the bare table; at least one shows a card. Returns the
    boxes' contents."""
    table, covered = shot.table()
    shown = tt.box_contents(table, pictures, shot.scale, covered)
    wrong = [box for box, name in shown.items() if name is None]
    check(not wrong, f"{what}: no picture of scale {shot.scale} pixel for pixel in "
          + ", ".join(wrong))
    cards = [name for name in shown.values() if name.startswith(("C ", "B ")) and name[:3] != "C 0"]
    check(cards, f"{what}: no box shows a card, so nothing was compared")
    return shown


def save_checked(shot, pictures, out, name, work):
    try:
        shown = check_shot(shot, pictures, name)
    except Failure:
        shot.save(os.path.join(work, "failed-" + name))
        raise
    shot.save(os.path.join(out, name))
    cards = sorted({n for n in shown.values() if n != "the bare table"})
    print(f"{name}: {len(shown)} boxes in view equal the scale-{shot.scale} pictures pixel for "
          f"pixel ({', '.join(cards)})")


def steady_grab(screen, rect, ready=lambda picture: True):
    """The screen's rectangle once two grabs in a row agree and `ready` holds."""
    deadline = time.monotonic() + TIMEOUT_S
    last = None
    while time.monotonic() < deadline:
        shot = screen.grab(*rect)
        if last is not None and shot.rgb == last.rgb and ready(shot):
            return shot
        last = shot
        time.sleep(0.1)
    raise Failure(f"the screen at {rect} never settled")


class ScaledRun:
    """The program on a screen scaled by `scale`, typed past the welcome dialog."""

    def __init__(self, session, program, cwd, scale, name="Ada"):
        self.env, self.scale = session.env, scale
        self.proc = session.start_program("tarvel", [program], cwd=cwd, extra_env=dict(
            X11, QT_SCALE_FACTOR=str(scale)))
        self.screen = Screen(self.env["DISPLAY"])
        welcome, _ = self.window(380 * scale)
        self.xdo("windowactivate", "--sync", welcome)
        self.xdo("windowfocus", "--sync", welcome)
        self.xdo("type", "--delay", "40", name)
        self.xdo("key", "Return")

    def xdo(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                              timeout=20).stdout

    def window(self, width):
        """The program's visible window called Tarvel that is `width` screen pixels wide."""
        deadline = time.monotonic() + TIMEOUT_S
        while time.monotonic() < deadline:
            check(self.proc.poll() is None, f"the program ended with {self.proc.returncode}")
            found = self.xdo("search", "--all", "--onlyvisible", "--pid", str(self.proc.pid),
                             "--name", "^Tarvel$").split()
            for window in found:
                geometry = x_session.window_geometry(self.env, window)
                if geometry is not None and geometry[2] == width:
                    return window, geometry
            time.sleep(0.05)
        raise Failure(f"no window Tarvel {width} pixels wide within {TIMEOUT_S} s")

    def table(self):
        """The table window (menu bar and client area) once its cards are drawn and it has
        stopped changing."""
        s = self.scale
        _, (x, y, w, h) = self.window(tt.CLIENT_WIDTH * s)
        menu = h - tt.CLIENT_HEIGHT * s
        check(15 * s <= menu <= 40 * s, f"the table window is {w} x {h} on the screen, not a "
              f"{tt.CLIENT_WIDTH} x {tt.CLIENT_HEIGHT} client area at scale {s}")
        first_card = (tt.PLAYER_BOXES[0][0] * s, menu + tt.PLAYER_BOXES[0][1] * s,
                      tt.CARD[0] * s, tt.CARD[1] * s)
        picture = steady_grab(self.screen, (x, y, w, h),
                              lambda shot: shot.share_of(first_card, tt.GREEN) < 0.5)
        return Shot(picture, s, (0, menu))

    def stop(self):
        self.proc.terminate()
        self.proc.wait(timeout=TIMEOUT_S)


def card(name):
    """The card a face picture shows, from its name ("C 14.dat"); None for any other."""
    if name and name.startswith("C ") and not name.startswith("C 0."):
        return int(name[2:].split(".")[0].split("@")[0])
    return None


def takes(card_number, lead):
    """Whether a card takes the lead: the same place in its suit, or a seven."""
    return card_number is not None and card_number != lead and \
        ((card_number - lead) % 8 == 0 or card_number % 8 == 2)


def trick_seeking_move(view, table, pictures, rng):
    """The random player's move, but with the card chosen for End Trick, which comes only in a
    trick the player leads, once the computer has taken the lead and the player can take it
    back: against the computer's lead a card that takes it, so that the player may win the
    trick and lead the next; as the lead, a card that another in the hand takes."""
    chosen = e2e_play.choose_move(view, rng)
    if chosen is None or chosen[0] != "card":
        return chosen
    shown = tt.box_contents(table, pictures)
    hand = {k: card(shown.get(f"player's box {k + 1}")) for k in range(4) if view["player"][k]}
    lead = card(shown.get("trick box 1"))
    if lead is not None:
        good = [k for k, c in hand.items() if takes(c, lead)]
    else:
        good = [k for k, c in hand.items() if any(takes(other, c) for other in hand.values())]
    return ("card", tt.PLAYER_BOXES[rng.choice(good)]) if good else chosen


def table_mid_game(player, pictures, rng, games=5):
    """Plays with the player until End Trick is on offer, in a new game when one ends without;
    the table window (menu bar and client area) then."""
    player.answer_welcome()
    player.first_view("first-view")
    view = player.settled_view()
    while not (view is not None and view["end_trick"]):
        check(view is not None, "the table never settled")
        chosen = trick_seeking_move(view, player.grab_table(), pictures, rng)
        if chosen is None:  # the pause before the game-over dialog
            games -= 1
            check(games > 0, "End Trick was never offered")
            print("a game ended without End Trick on offer; New Game")
            player.game_over()
            player.menu("g", "n")
            player.first_view("new-game")
            view = player.settled_view()
            continue
        player.click_in_table(chosen[1])
        view = player.settled_view(differs_from=view)
    # The pointer off the table, so that no button is shown under it.
    player.rest_pointer()
    x, y = player.origin
    menu = e2e_play.MENU_BAR_HEIGHT
    picture = steady_grab(player.screen, (x, y - menu, tt.CLIENT_WIDTH, tt.CLIENT_HEIGHT + menu))
    return Shot(picture, 1, (0, menu))


def german_table_mid_game(session, program, cwd, pictures, rng, starts=5):
    """The table mid-game in German. The player reads the game-over dialog in English, so a game
    that ends without End Trick on offer is left for a fresh start instead of a new game."""
    for start in range(1, starts + 1):
        player = e2e_play.Player(session, program, cwd, rng.randrange(1 << 30), GERMAN)
        try:
            return table_mid_game(player, pictures, rng, games=1)
        except Failure:
            if start == starts:
                raise
            print("a German game ended without End Trick on offer; a fresh start")
        finally:
            player.proc.terminate()
            player.proc.wait(timeout=TIMEOUT_S)
    raise AssertionError("not reached")


def game_over(player, margin=20):
    """Plays a whole game; the game-over dialog then, with a margin of the table around it."""
    player.answer_welcome()
    player.first_view("first-view")
    player.play_game()
    dx, dy, dw, dh = player.game_over_dialog()
    player.rest_pointer()
    tx, ty = player.origin
    # The shot, clipped to the client area.
    left, top = max(dx - margin, tx), max(dy - margin, ty)
    right = min(dx + dw + margin, tx + tt.CLIENT_WIDTH)
    bottom = min(dy + dh + margin, ty + tt.CLIENT_HEIGHT)
    picture = steady_grab(player.screen, (left, top, right - left, bottom - top))
    return Shot(picture, 1, (tx - left, ty - top), [(dx - tx, dy - ty, dw, dh)])


def scheme_colour(path, role):
    """The active colour of a palette role (its place in Qt's list of roles) in a qt6ct colour
    scheme, as (r, g, b)."""
    with open(path, encoding="utf-8") as f:
        line = next(line for line in f if line.startswith("active_colors="))
    colour = line.split("=", 1)[1].split(",")[role].strip()  # #aarrggbb
    return tuple(int(colour[i:i + 2], 16) for i in (3, 5, 7))


def dark_config(directory):
    os.makedirs(os.path.join(directory, "qt6ct"))
    with open(os.path.join(directory, "qt6ct", "qt6ct.conf"), "w", encoding="utf-8") as f:
        f.write(f"[Appearance]\ncustom_palette=true\ncolor_scheme_path={DARK_SCHEME}\n"
                "style=Fusion\n")


def make(args, work, scratch):
    pictures = {scale: load_pictures(args.pictures, scale) for scale in (1, 2)}
    program, cwd = os.path.abspath(args.program), os.path.abspath(args.pictures)
    rng = random.Random(args.seed)
    runtime = os.path.join(scratch, "runtime")
    os.mkdir(runtime, 0o700)
    os.environ["XDG_RUNTIME_DIR"] = runtime
    with x_session.Session(work, 2560, 1600) as session:
        run = ScaledRun(session, program, cwd, 2)
        table_2x = run.table()
        run.stop()
        save_checked(table_2x, pictures[2], args.out, "table-2x.png", work)

        player = e2e_play.Player(session, program, cwd, rng.randrange(1 << 30), X11)
        shot = table_mid_game(player, pictures[1], rng)
        player.proc.terminate()
        player.proc.wait(timeout=TIMEOUT_S)
        save_checked(shot, pictures[1], args.out, "table.png", work)

        shot = german_table_mid_game(session, program, cwd, pictures[1], rng)
        save_checked(shot, pictures[1], args.out, "table-de.png", work)

        dark_config(os.path.join(scratch, "dark"))
        # The name box is drawn in the scheme's base colour.
        player = e2e_play.Player(
            session, program, cwd, rng.randrange(1 << 30),
            dict(X11, QT_QPA_PLATFORMTHEME="qt6ct", XDG_CONFIG_HOME=os.path.join(scratch, "dark")),
            name_box_colour=scheme_colour(DARK_SCHEME, BASE_ROLE))
        shot = game_over(player)
        save_checked(shot, pictures[1], args.out, "game-over-dark.png", work)


def cmd_make(args):
    status = x_session.enter_private_bus(args.in_private_bus)
    if status is not None:
        return status
    if not (os.path.exists(QT6CT_PLUGIN) and os.path.exists(DARK_SCHEME)):
        print("SKIP: qt6ct is not installed")
        return x_session.SKIP
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1 << 30)
    print(f"seed {seed} (rerun with --seed {seed})")
    os.makedirs(args.out, exist_ok=True)
    work = args.work or tempfile.mkdtemp(prefix="tarvel-screenshots-")
    os.makedirs(work, exist_ok=True)
    try:
        with tempfile.TemporaryDirectory(prefix="tarvel-shots-") as scratch:
            make(args, work, scratch)
    except (Failure, e2e_play.Failure) as failure:
        print(f"FAILED (seed {seed}): {failure}")
        print(f"logs in {work}")
        return 1
    if not args.work:
        shutil.rmtree(work)
    return 0


def cmd_check(args):
    failed = 0
    for path in args.screenshots:
        try:
            shot = Shot.load(path)
            shown = check_shot(shot, load_pictures(args.pictures, shot.scale), path)
        except Failure as failure:
            print(f"FAILED: {failure}")
            failed = 1
            continue
        print(f"{path}: {len(shown)} boxes in view equal the scale-{shot.scale} pictures pixel "
              f"for pixel")
    return failed


def main():
    parser = argparse.ArgumentParser()
    commands = parser.add_subparsers(dest="command", required=True)
    making = commands.add_parser("make")
    for name in ("--program", "--pictures", "--out"):
        making.add_argument(name, required=True)
    making.add_argument("--work")
    making.add_argument("--seed", type=int)
    making.add_argument(x_session.IN_PRIVATE_BUS, action="store_true", help=argparse.SUPPRESS)
    checking = commands.add_parser("check")
    checking.add_argument("--pictures", required=True)
    checking.add_argument("screenshots", nargs="+")
    args = parser.parse_args()
    return cmd_make(args) if args.command == "make" else cmd_check(args)


if __name__ == "__main__":
    sys.exit(main())

# The installed tree on a screen scaled by two: Tarvel built for a prefix of its own and
# installed there, started from an empty folder under Xvfb with QT_SCALE_FACTOR=2, shows the
# installed double-density pictures pixel for pixel, and needs none of its built-in copies.
#
# Usage: installed_2x.py --source DIR --build DIR --out DIR [--cxx COMPILER]
# Exits 0 on success, 1 on a failed check, 77 when the tools for it are missing.
import argparse
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tarvel_table as tt  # noqa: E402
import x_session  # noqa: E402
from package_checks import COMPANIONS, PICTURES_UNDER_PREFIX  # noqa: E402
from x11_screen import Screen  # noqa: E402

SCALE = 2
PLAYER_NAME = "Ada"
TIMEOUT_S = 20


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def install(args):
    """Builds the program for a prefix inside the build folder and installs it there; the build
    is kept between runs, so a rerun only installs."""
    prefix = os.path.join(args.build, "prefix")
    tree = os.path.join(args.build, "tree")
    env = dict(os.environ)
    if args.cxx:
        env["CXX"] = args.cxx
    for step in (["cmake", "-S", args.source, "-B", tree, "-DCMAKE_BUILD_TYPE=Release",
                  f"-DCMAKE_INSTALL_PREFIX={prefix}", "-DBUILD_TESTING=OFF"],
                 ["cmake", "--build", tree, "--parallel", "8", "--target", "tarvel",
                  "tarvel_packaging_docs"],
                 ["cmake", "--install", tree]):
        done = subprocess.run(step, env=env, stdout=subprocess.DEVNULL)
        check(done.returncode == 0, f"{' '.join(step)} failed")
    return os.path.join(prefix, "games", "tarvel"), os.path.join(prefix, PICTURES_UNDER_PREFIX)


class Run:
    def __init__(self, session, program, cwd):
        self.env = session.env
        self.proc = session.start_program("tarvel", [program], cwd=cwd, extra_env={
            "QT_QPA_PLATFORM": "xcb", "QT_SCALE_FACTOR": str(SCALE)})
        self.screen = Screen(self.env["DISPLAY"])

    def xdo(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                              timeout=20).stdout

    def geometry(self, window):
        geometry = x_session.window_geometry(self.env, window)
        check(geometry is not None, f"xwininfo knows no window {window}")
        return geometry

    def window(self, width):
        """The program's visible window called Tarvel that is `width` screen pixels wide."""
        deadline = time.monotonic() + TIMEOUT_S
        while time.monotonic() < deadline:
            check(self.proc.poll() is None, f"the program ended with {self.proc.returncode}")
            found = self.xdo("search", "--all", "--onlyvisible", "--pid", str(self.proc.pid),
                             "--name", "^Tarvel$").split()
            for window in found:
                geometry = self.geometry(window)
                if geometry[2] == width:
                    return window, geometry
            time.sleep(0.05)
        raise Failure(f"no window Tarvel {width} pixels wide within {TIMEOUT_S} s")

    def table(self):
        """The table's client area once its cards are drawn and it has stopped changing."""
        _, (x, y, w, h) = self.window(tt.CLIENT_WIDTH * SCALE)
        menu = h - tt.CLIENT_HEIGHT * SCALE
        check(15 * SCALE <= menu <= 40 * SCALE, f"the table window is {w} x {h} on the screen, "
              f"not a {tt.CLIENT_WIDTH} x {tt.CLIENT_HEIGHT} client area at scale {SCALE}")
        deadline = time.monotonic() + TIMEOUT_S
        last = None
        while time.monotonic() < deadline:
            shot = self.screen.grab(x, y + menu, tt.CLIENT_WIDTH * SCALE, tt.CLIENT_HEIGHT * SCALE)
            first_card = scaled(tt.PLAYER_BOXES[0])
            if shot.share_of(first_card, tt.GREEN) < 0.5 and last is not None \
                    and shot.rgb == last.rgb:
                return shot
            last = shot
            time.sleep(0.1)
        raise Failure("the table's cards were never drawn")


def scaled(rect):
    return tuple(v * SCALE for v in rect)


def check_pictures(table, pictures):
    """Every box that shows a whole picture holds one installed companion exactly, clipped to
    the box; returns what each box shows."""
    boxes = ([(f"player's box {k}", r) for k, r in enumerate(tt.PLAYER_BOXES, 1)]
             + [("the computer's first back", tt.COMPUTER_BOXES[0])]
             + [(f"trick box {k}", r) for k, r in enumerate(tt.TRICK_BOXES, 1)]
             + [("trick-winner box", tt.WINNER_BOX)])
    shown, problems = {}, []
    for what, rect in boxes:
        x, y, w, h = scaled(rect)
        seen = table.crop(x, y, w, h)
        names = [name for name, picture in pictures.items()
                 if picture.width >= w and picture.height >= h
                 and picture.crop(0, 0, w, h).rgb == seen.rgb]
        if names:
            shown[what] = names[0]
        else:
            problems.append(f"{what} shows no installed @2x picture pixel for pixel")
    check(not problems, "; ".join(problems))
    return shown


def play(args, scratch):
    program, picture_dir = install(args)
    pictures = {name: tt.read_png(os.path.join(picture_dir, name)) for name in COMPANIONS}
    runtime = os.path.join(scratch, "runtime")
    os.mkdir(runtime, 0o700)
    os.environ["XDG_RUNTIME_DIR"] = runtime
    cwd = os.path.join(scratch, "cwd")
    os.mkdir(cwd)
    with x_session.Session(args.out, 2560, 1600) as session:
        run = Run(session, program, cwd)
        welcome, _ = run.window(380 * SCALE)
        run.xdo("windowactivate", "--sync", welcome)
        run.xdo("windowfocus", "--sync", welcome)
        run.xdo("type", "--delay", "40", PLAYER_NAME)
        run.xdo("key", "Return")
        table = run.table()
        table.save_png(os.path.join(args.out, "table-2x.png"))
        shown = check_pictures(table, pictures)
    for what, name in shown.items():
        print(f"{what}: {name}")
    check(shown["player's box 1"].startswith("C ") and shown["player's box 1"] != "C 0@2x.dat",
          "the player's first box shows no face")
    check(shown["the computer's first back"].startswith("B "), "the computer shows no back")
    with open(os.path.join(args.out, "tarvel.log"), encoding="utf-8", errors="replace") as f:
        log = f.read()
    check("built-in copy" not in log and "ignoring picture file" not in log,
          f"the installed pictures were not all used:\n{log}")
    print(f"all {len(shown)} boxes show installed @2x pictures pixel for pixel; "
          f"screenshot in {args.out}/table-2x.png")


def main():
    parser = argparse.ArgumentParser()
    for name in ("--source", "--build", "--out"):
        parser.add_argument(name, required=True)
    parser.add_argument("--cxx")
    parser.add_argument(x_session.IN_PRIVATE_BUS, action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()

    status = x_session.enter_private_bus(args.in_private_bus)
    if status is not None:
        return status
    os.makedirs(args.out, exist_ok=True)
    os.makedirs(args.build, exist_ok=True)
    try:
        with tempfile.TemporaryDirectory(prefix="tarvel-2x-") as scratch:
            play(args, scratch)
    except Failure as failure:
        print(f"FAILED: {failure}")
        print(f"screenshots and logs in {args.out}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

# The installed tree on a screen scaled by two: Tarvel built for a prefix of its own with an
# absolute data directory outside it, as GNUInstallDirs allows, and installed there, started
# from an empty folder under Xvfb with QT_SCALE_FACTOR=2, shows the installed double-density
# pictures pixel for pixel, and needs none of its built-in copies.
#
# Usage: installed_2x.py --source DIR --build DIR --out DIR [--cxx COMPILER]
# Exits 0 on success, 1 on a failed check, 77 when the tools for it are missing.
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import screenshots  # noqa: E402
import x_session  # noqa: E402
from screenshots import Failure, check  # noqa: E402

SCALE = 2
PLAYER_NAME = "Ada"


def install(args):
    """Builds the program for a prefix inside the build folder, its data in a folder beside
    the prefix, and installs it there; the build is kept between runs, so a rerun only
    installs."""
    prefix = os.path.join(args.build, "prefix")
    data = os.path.join(args.build, "data")
    tree = os.path.join(args.build, "tree")
    env = dict(os.environ)
    if args.cxx:
        env["CXX"] = args.cxx
    for step in (["cmake", "-S", args.source, "-B", tree, "-DCMAKE_BUILD_TYPE=Release",
                  f"-DCMAKE_INSTALL_PREFIX={prefix}", f"-DCMAKE_INSTALL_DATADIR={data}",
                  "-DBUILD_TESTING=OFF", "-DTARVEL_BENCHMARKS=OFF"],
                 ["cmake", "--build", tree, "--parallel", "8", "--target", "tarvel",
                  "tarvel_packaging_docs"],
                 ["cmake", "--install", tree]):
        done = subprocess.run(step, env=env, stdout=subprocess.DEVNULL)
        check(done.returncode == 0, f"{' '.join(step)} failed")
    # Started from a copy in a folder with nothing beside it, so that only the data directory
    # the build was given can lead it to the pictures.
    elsewhere = os.path.join(args.build, "elsewhere")
    os.makedirs(elsewhere, exist_ok=True)
    program = shutil.copy2(os.path.join(prefix, "games", "tarvel"), elsewhere)
    return program, os.path.join(data, "games", "tarvel", "pictures")


def play(args, scratch):
    program, picture_dir = install(args)
    pictures = screenshots.load_pictures(picture_dir, SCALE)
    runtime = os.path.join(scratch, "runtime")
    os.mkdir(runtime, 0o700)
    os.environ["XDG_RUNTIME_DIR"] = runtime
    cwd = os.path.join(scratch, "cwd")
    os.mkdir(cwd)
    with x_session.Session(args.out, 2560, 1600) as session:
        shot = screenshots.ScaledRun(session, program, cwd, SCALE, PLAYER_NAME).table()
    try:
        shown = screenshots.check_shot(shot, pictures, "the installed tree at scale 2")
    except Failure:
        shot.save(os.path.join(args.out, "failed-table-2x.png"))
        raise
    # Called sharp only now that its boxes equal the installed companions.
    shot.save(os.path.join(args.out, "table-2x.png"))
    for what, name in shown.items():
        print(f"{what}: {name}")
    check(shown["player's box 1"].startswith("C ") and shown["player's box 1"] != "C 0@2x.dat",
          "the player's first box shows no face")
    check(shown["computer's box 1"].startswith("B "), "the computer shows no back")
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

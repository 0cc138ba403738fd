#!/usr/bin/env python3
"""Plays one game from a theme folder whose status calls never return (a preloaded stat() holds
every picture file's for ever, as a network mount whose server has gone would) and fails
unless the game reached the stall, was played to its end through its windows all the same, and
the program then ended by itself.

Usage: stalled_folder.py --program TARVEL --driver PLUGIN_DIR --shim STALL_SHIM --pictures ASSETS
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--driver", required=True, help="the folder of the game driver plugin")
    parser.add_argument("--shim", required=True, help="the preloaded stat() that never returns")
    parser.add_argument("--pictures", required=True, help="the source tree's assets folder")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="tarvel-stalled-") as work:
        folder = os.path.join(work, "theme")
        os.mkdir(folder)
        for name in os.listdir(args.pictures):
            if name.endswith(".dat"):
                shutil.copy(os.path.join(args.pictures, name), folder)
        note = os.path.join(work, "stalled")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen",
                   QT_PLUGIN_PATH=os.path.abspath(args.driver),
                   QT_QPA_GENERIC_PLUGINS="tarvelgames:1", LD_PRELOAD=os.path.abspath(args.shim),
                   TARVEL_STALL_NOTE=note)
        env.pop("QT_SCALE_FACTOR", None)
        # The sanitizer build's runtime wants to come first; the shim needs none of it.
        env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"),
                                                     "verify_asan_link_order=0"]))
        try:
            done = subprocess.run([os.path.abspath(args.program)], cwd=folder, env=env,
                                  stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                  timeout=60)
        except subprocess.TimeoutExpired:
            sys.exit("the game did not end within 60 s: the stalled folder held it")
        if not os.path.exists(note):
            sys.exit("the game never reached the stalled folder; the test proves nothing")
        if done.returncode != 0 or not any(line.startswith("game 1 ")
                                           for line in done.stdout.splitlines()):
            sys.exit(f"the game was not played to its end ({done.returncode}):\n"
                     f"{done.stdout[-2000:]}\n{done.stderr[-2000:]}")
    print("a game was played to its end and the program ended, its folder stalled")
    return 0


if __name__ == "__main__":
    sys.exit(main())

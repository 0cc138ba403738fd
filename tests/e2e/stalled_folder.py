#!/usr/bin/env python3
"""Starts the game from a theme folder whose status calls never return (a preloaded stat() holds
every picture file's for ever, as a network mount whose server has gone would), twice, and fails
unless each run reached the stall and the window answered all the same: in one, a game is played
to its end through its windows and the program then ends by itself; in the other, once the
stall is reached, Escape leaves the welcome dialog open with what was typed, as it does without
a stall, and Quit then ends the program within QUIT_BOUND seconds.

Usage: stalled_folder.py --program TARVEL --driver PLUGIN_DIR --shim STALL_SHIM --pictures ASSETS
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.dont_write_bytecode = True

QUIT_BOUND = 10  # seconds: far above what Quit takes, far below a stalled read's "for ever"


def environment(args, note, driver):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen",
               QT_PLUGIN_PATH=os.path.abspath(args.driver),
               QT_QPA_GENERIC_PLUGINS=f"tarvelgames:{driver}",
               LD_PRELOAD=os.path.abspath(args.shim), TARVEL_STALL_NOTE=note)
    env.pop("QT_SCALE_FACTOR", None)
    # The sanitizer build's runtime wants to come first; the shim needs none of it.
    env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"),
                                                 "verify_asan_link_order=0"]))
    return env


def play_a_game(args, folder, work):
    note = os.path.join(work, "stalled-game")
    try:
        done = subprocess.run([os.path.abspath(args.program)], cwd=folder,
                              env=environment(args, note, "1"), stdin=subprocess.DEVNULL,
                              capture_output=True, text=True, timeout=60)
    except subprocess.TimeoutExpired:
        sys.exit("the game did not end within 60 s: the stalled folder held it")
    if not os.path.exists(note):
        sys.exit("the game never reached the stalled folder; the test proves nothing")
    if done.returncode != 0 or not any(line.startswith("game 1 ")
                                       for line in done.stdout.splitlines()):
        sys.exit(f"the game was not played to its end ({done.returncode}):\n"
                 f"{done.stdout[-2000:]}\n{done.stderr[-2000:]}")


def escape_then_quit(args, folder, work):
    note = os.path.join(work, "stalled-quit")
    env = environment(args, note, "quit")
    # The driver presses Escape only once the shim has noted the stall.
    env["TARVEL_DRIVER_WAIT_FOR"] = note
    with subprocess.Popen([os.path.abspath(args.program)], cwd=folder, env=env,
                          stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, text=True) as program:
        # Standard error is drained beside, so that the program never waits on a full pipe.
        said = []
        drain = threading.Thread(target=lambda: said.extend(program.stderr), daemon=True)
        drain.start()
        watchdog = threading.Timer(60, program.kill)
        watchdog.start()
        lines = []
        quit_at = None
        for line in program.stdout:
            lines.append(line.split())
            if line.startswith("quit "):
                quit_at = time.monotonic()
                break
        try:
            status = program.wait(timeout=QUIT_BOUND if quit_at else 60)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()
            sys.exit(f"the program had not ended {QUIT_BOUND} s after Quit: the stalled folder "
                     "held it")
        finally:
            watchdog.cancel()
        ended_after = time.monotonic() - quit_at if quit_at else None
        rest = program.stdout.read()
        drain.join(5)
    said = "".join(said)
    if not os.path.exists(note):
        sys.exit("the program never reached the stalled folder; the test proves nothing")
    if quit_at is None:
        sys.exit(f"the program ended ({status}) before Quit was clicked (did Escape close the "
                 f"welcome dialog?): {lines}\n{said[-2000:]}")
    escape = next((words for words in lines if words[0] == "escape"), None)
    if not escape or escape[2:] != ["kept", "Bench"]:
        sys.exit(f"Escape did not leave the dialog as typed: {lines}")
    if status != 0 or any(words[0] == "table" for words in lines) or rest.strip():
        sys.exit(f"Quit did not end the program as it should ({status}): {lines} {rest!r}\n"
                 f"{said[-2000:]}")
    print(f"Escape left the dialog as typed; the program ended {ended_after * 1000:.0f} ms "
          "after Quit")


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
        play_a_game(args, folder, work)
        print("a game was played to its end and the program ended, its folder stalled")
        escape_then_quit(args, folder, work)
    return 0


if __name__ == "__main__":
    sys.exit(main())

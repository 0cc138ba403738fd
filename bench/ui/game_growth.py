#!/usr/bin/env python3
"""Plays N games through Tarvel's real windows and prints the heap and resident memory growth
per game after a warm-up.

The program runs on the offscreen platform with bench/ui's game driver loaded into it (a Qt
generic plugin, see game_driver.cpp), so what is measured is the unchanged program of any build:
the welcome dialog, the table, every card played with a click, End Trick, Draw Cards, the
game-over dialog and Game, New Game. After the warm-up game and after the last one the program
is left idle for 31 s, as a player's game leaves it, so that Qt's timed clean-ups run before
the figures are taken. Growth per game is the change between those two points divided by the
games between them: the heap in use (malloc's own count), the resident memory and its
anonymous part.

Usage: game_growth.py --build BUILD_DIR [--program TARVEL] [--games N] [--warm-up N]
       [--theme DIR]
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree


def driver_path(build):
    plugins = os.path.join(os.path.abspath(build), "bench", "ui")
    if not os.path.exists(os.path.join(plugins, "generic", "libtarvel_game_driver.so")):
        sys.exit(f"game_growth: no game driver under {plugins}/generic; build the project first")
    return plugins


def run_games(program, plugins, cwd, games, warm_up=0, timeout=None, env=None,
              stderr=subprocess.DEVNULL):
    """Runs the program with the driver in `cwd`, on the offscreen platform unless `env` says
    another. Returns the driver's lines as (seconds since start, words), and whether the run
    ended by itself within `timeout`."""
    games_arg = f"{games}:{warm_up}" if warm_up else str(games)
    env = dict(env) if env else dict(os.environ, QT_QPA_PLATFORM="offscreen")
    env.update(QT_PLUGIN_PATH=plugins, QT_QPA_GENERIC_PLUGINS=f"tarvelgames:{games_arg}")
    env.pop("QT_SCALE_FACTOR", None)
    lines = []
    start = time.monotonic()
    with subprocess.Popen([program], cwd=cwd, env=env, stdout=subprocess.PIPE,
                          stderr=stderr, text=True) as process:
        # A watchdog rather than a read timeout: the pipe is read line by line as it comes.
        timer = None
        if timeout:
            import threading
            timer = threading.Timer(timeout, process.kill)
            timer.start()
        for line in process.stdout:
            lines.append((time.monotonic() - start, line.split()))
        status = process.wait()
        if timer:
            timer.cancel()
    return lines, status == 0


def figures(words):
    """The numbers of a "game" or "settled" line by name."""
    return {words[i]: int(words[i + 1]) for i in range(2, len(words) - 1, 2)}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", required=True, help="the CMake build with the game driver")
    parser.add_argument("--program", help="the program to measure (default: the build's own)")
    parser.add_argument("--games", type=int, default=2000)
    parser.add_argument("--warm-up", type=int, default=100)
    parser.add_argument("--theme", help="a folder of picture files to start the program in")
    args = parser.parse_args()
    if not 0 < args.warm_up < args.games:
        sys.exit("game_growth: the warm-up must be at least 1 and fewer than the games")

    program = args.program or os.path.join(os.path.abspath(args.build), "ui", "tarvel")
    with tempfile.TemporaryDirectory(prefix="tarvel-growth-") as empty:
        lines, ended = run_games(program, driver_path(args.build), args.theme or empty,
                                 args.games, args.warm_up)
    settled = [figures(words) for _, words in lines if words[0] == "settled"]
    if not ended or len(settled) != 2:
        sys.exit(f"game_growth: the run did not finish; the driver said: {lines[-3:]}")
    played = args.games - args.warm_up
    first, last = settled
    print(f"{program}: {args.games} games, {args.warm_up} to warm up, "
          f"{lines[-1][0]:.0f} s in all")
    print(f"{'':>14} {'game ' + str(args.warm_up):>14} {'game ' + str(args.games):>14} "
          f"{'per game':>10}")
    for name, key, scale in (("heap", "heap", 1), ("resident", "rss", 1024),
                             ("anonymous", "anon", 1024)):
        a, b = first[key] * scale, last[key] * scale
        print(f"{name:>14} {a:>12} B {b:>12} B {(b - a) / played:>8.1f} B")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Measures how long Tarvel takes, and how much memory, to reach the table and to finish one
game from theme folders made as an attacker would make them.

The themes, each made here at the size of the 4 MiB file cap:
- inflate: a 73 x 97 RGBA PNG whose one image data chunk holds 4 MiB of compressed zeros
  (about 4 GiB inflated), for all 38 names;
- scans: a progressive 2000 x 2000 grey JPEG whose first scans are followed by tiny AC scans
  up to the cap (about 300,000), as "C 0.dat", which every game shows;
- svg-fifo: an SVG as "C 0.dat" whose image names a FIFO beside it;
- svg-png: an SVG as "C 0.dat" whose image names the inflate theme's PNG in another folder;
- large: one PNG of 2047 x 2047 pixels (about 25 KB) for all 38 names;
- gif-chain, jpeg-comments, jpeg-progressive-cmyk, bmp-24-cut, bmp-8-cut, bmp-1-cut,
  bmp-rle8-short, bmp-rle4-short, bmp-rle8-delta: each file the tests' picture_samples writes
  (the floods at the cap), for all 38 names;
- sound: the 38 ordinary PNG files of the source tree's own set, for what an honest theme costs;
- none: an empty folder, so the built-in pictures, for reference; with --interleave it runs
  again before each other theme, so a drift of the machine shows beside each row.
- bmp-1-huge, jpeg-progressive-bad-scan, jpeg-profile, png-16mib, bmp-rle8-4096: the third
  round's files, as picture_samples writes them, for all 38 names;
- jpeg-arithmetic, jpeg-progressive-noise: its last two, an arithmetic-coded grey JPEG of noise
  at the cap and a progressive one whose coefficients fill the decoder's 16 MiB, likewise.
Each program runs on the offscreen platform (or with --x11 under Xvfb and openbox) with the game
driver of --build loaded (see
game_driver.cpp), from each theme folder in turn, and plays one game. Printed: the time from
start to the table and to the end of the game (the last of --games), the peak resident memory
(VmHWM) by each, the
longest the window's thread was away from the driver's turns, the time from start until the last
of the theme's pictures had settled (its own or the built-in copy, for good: what a player waits
for, which may come after game over, as the driver plays a game in milliseconds; the program
ends only then), and the lines on standard error:
those refusing a file, and any others. With --decoder, each theme's "C 0.dat" is also given
once to the build's picture decoder as the game gives it (a card's box), with no deadline, and
its time from the request to the answer, its peak resident memory and its answer are printed.
A run that has not finished after --timeout seconds is stopped and shown as such.

Usage: hostile_themes.py --build BUILD_DIR [--program TARVEL ...] [--timeout S]
       [--themes NAME ...] [--interleave] [--x11]
"""
import argparse
import contextlib
import os
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time
import zlib

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                "packaging"))
import game_growth  # noqa: E402  (the driver's runner)
import measure  # noqa: E402  (the private bus and the X session)
from package_checks import PICTURES  # noqa: E402  (the names of the table's pictures)
CAP = 4 * 1024 * 1024
SAMPLES = ["gif-chain", "jpeg-comments", "jpeg-progressive-cmyk", "bmp-24-cut", "bmp-8-cut",
           "bmp-1-cut", "bmp-rle8-short", "bmp-rle4-short", "bmp-rle8-delta", "bmp-1-huge",
           "jpeg-progressive-bad-scan", "jpeg-profile", "png-16mib", "bmp-rle8-4096",
           "jpeg-arithmetic", "jpeg-progressive-noise"]


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(width, height, image_data, colour=6):
    header = struct.pack(">IIBBBBB", width, height, 8, colour, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", image_data)
            + chunk(b"IEND", b""))


def inflate_bomb():
    """The first 4 MiB - 200 bytes of zlib level 9 over 260 x 16 MiB of zeros."""
    compressor = zlib.compressobj(9)
    zeros = bytes(16 << 20)
    data = b"".join(compressor.compress(zeros) for _ in range(260)) + compressor.flush()
    return png(73, 97, data[:CAP - 200])


def large_png():
    rows = b"".join(b"\0" + bytes([10, 90, 200]) * 2047 for _ in range(2047))
    return png(2047, 2047, zlib.compress(rows, 9), colour=2)


def many_scans(work):
    """A progressive grey JPEG from ImageMagick, then AC scans of one end-of-band run each
    (Ss 1, Se 63) until the file reaches the cap."""
    convert = shutil.which("convert-im6.q16") or shutil.which("convert")
    if not convert:
        sys.exit("hostile_themes: ImageMagick is needed for the JPEG (Debian: imagemagick)")
    base = os.path.join(work, "base.jpg")
    subprocess.run([convert, "-size", "2000x2000", "gradient:", "-colorspace", "Gray",
                    "-interlace", "JPEG", "-quality", "50", base], check=True)
    with open(base, "rb") as source:
        jpeg = source.read()
    frame = jpeg.index(b"\xff\xc2")
    component = jpeg[frame + 10]
    # AC table 1 with one code, "0", for EOB14: a run of 2^14 + 14 more bits of blocks.
    table = b"\xff\xc4" + struct.pack(">H", 20) + b"\x11" + b"\x01" + bytes(15) + b"\xe0"
    # 62,500 blocks: runs of 32,767 and 29,733, as two 15-bit codes, padded with ones.
    bits = "0" + format(32767 - 16384, "014b") + "0" + format(29733 - 16384, "014b")
    bits += "1" * (-len(bits) % 8)
    entropy = bytes(int(bits[i:i + 8], 2) for i in range(0, len(bits), 8))
    entropy = entropy.replace(b"\xff", b"\xff\x00")
    scan = b"\xff\xda" + struct.pack(">HBBBBBB", 8, 1, component, 0x01, 1, 63, 0) + entropy
    count = (CAP - len(jpeg) - len(table)) // len(scan)
    return jpeg[:-2] + table + scan * count + jpeg[-2:], count


def svg(target):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'
            f' width="73" height="97"><image xlink:href="{target}" width="73" height="97"/>'
            f'</svg>').encode()


def make_themes(work, wanted, build):
    themes = {}

    def folder(name):
        path = os.path.join(work, name)
        os.mkdir(path)
        return path

    def all_names(path, data):
        shared = os.path.join(path, "picture")
        with open(shared, "wb") as out:
            out.write(data)
        for name in PICTURES:
            os.symlink("picture", os.path.join(path, name))

    bomb = inflate_bomb() if {"inflate", "svg-png"} & wanted else None
    if "inflate" in wanted:
        themes["inflate"] = folder("inflate")
        all_names(themes["inflate"], bomb)
    if "scans" in wanted:
        themes["scans"] = folder("scans")
        data, count = many_scans(work)
        print(f"scans: {count} extra scans, {len(data)} bytes")
        with open(os.path.join(themes["scans"], "C 0.dat"), "wb") as out:
            out.write(data)
    if "svg-fifo" in wanted:
        themes["svg-fifo"] = folder("svg-fifo")
        os.mkfifo(os.path.join(themes["svg-fifo"], "x.fifo"))
        with open(os.path.join(themes["svg-fifo"], "C 0.dat"), "wb") as out:
            out.write(svg("x.fifo"))
    if "svg-png" in wanted:
        themes["svg-png"] = folder("svg-png")
        elsewhere = os.path.join(folder("elsewhere"), "bomb.png")
        with open(elsewhere, "wb") as out:
            out.write(bomb)
        with open(os.path.join(themes["svg-png"], "C 0.dat"), "wb") as out:
            out.write(svg(elsewhere))
    if "large" in wanted:
        themes["large"] = folder("large")
        all_names(themes["large"], large_png())
    samples = [name for name in SAMPLES if name in wanted]
    if samples:
        writer = os.path.join(os.path.abspath(build), "tests", "picture_samples")
        if not os.path.exists(writer):
            sys.exit(f"hostile_themes: no {writer}; build the tests first")
        made = os.path.join(work, "samples")
        subprocess.run([writer, made, str(CAP)], check=True)
        for name in samples:
            themes[name] = folder(name)
            with open(os.path.join(made, name + ".dat"), "rb") as source:
                all_names(themes[name], source.read())
    if "sound" in wanted:
        themes["sound"] = folder("sound")
        assets = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
        for name in PICTURES:
            shutil.copy(os.path.join(assets, name), themes["sound"])
    if "none" in wanted:
        themes["none"] = folder("none")
    return themes


def measure_run(program, plugins, theme, timeout, env, work, games=1):
    log = os.path.join(work, "stderr.log")
    with open(log, "w") as stderr:
        lines, ended = game_growth.run_games(program, plugins, theme, games, timeout=timeout,
                                             env=env, stderr=stderr)
    with open(log, errors="replace") as stderr:
        said = [line for line in stderr if "XDG_RUNTIME_DIR" not in line]
    refused = sum(line.startswith("Tarvel: ignoring picture file") for line in said)
    table = next(((t, w) for t, w in lines if w[0] == "table"), None)
    game = next(((t, game_growth.figures(w)) for t, w in reversed(lines) if w[0] == "game"),
                None)
    pictures = next((float(w[1]) for _, w in lines if w[0] == "pictures"), None)
    cell = []
    if table:
        cell.append(f"{table[0] * 1000:8.1f} ms {int(table[1][5]) / 1024:6.1f} MB")
    else:
        cell.append(f"{'none in ' + str(timeout) + ' s':>19}")
    if game:
        cell.append(f"{game[0] * 1000:8.1f} ms {game[1]['peak'] / 1024:6.1f} MB")
        turn = game[1].get("turn")
        cell.append(f"{turn / 1000:8.1f} ms" if turn is not None else f"{'':>11}")
    else:
        cell.append(f"{'stopped' if not ended else 'none':>19}")
        cell.append(f"{'':>11}")
    # The driver's times count from its own start: set on the clock of the table's line.
    if pictures is not None and table:
        cell.append(f"{pictures + table[0] * 1000 - float(table[1][1]):11.1f} ms")
    else:
        cell.append(f"{'none':>14}")
    cell.append(f"{refused:7d} {len(said) - refused:6d}")
    return "  ".join(cell)


def decoder_figures(decoder, data):
    """Gives `data` to the picture decoder as the game does, over a socket pair as descriptor 3,
    and returns its time from the request to the whole answer, its peak resident memory and
    what it answered."""
    ours, theirs = socket.socketpair()
    program = subprocess.Popen([decoder, str(os.getpid())], close_fds=False,
                               preexec_fn=lambda: os.dup2(theirs.fileno(), 3),
                               stderr=subprocess.DEVNULL)
    theirs.close()
    ours.settimeout(30)

    def take(size):
        got = b""
        while len(got) < size:
            more = ours.recv(size - len(got))
            if not more:
                return None
            got += more
        return got

    try:
        if take(4) != b"TPD1":
            return f"did not start ({program.wait()})"
        start = time.monotonic()
        ours.sendall(struct.pack("=IHH", len(data), 73, 97) + data)
        header = take(8)
        answer = None
        if header:
            size, width, height = struct.unpack("=IHH", header)
            text = take(size)
            pixels = take(width * height * 4) if text is not None else None
            if pixels is not None:
                first = text.decode(errors="replace").split("\n")[0]
                answer = f"{width} x {height}" if width else f"refused: {first[:60]}"
        took = (time.monotonic() - start) * 1000
        with open(f"/proc/{program.pid}/status") as status:
            peak = next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))
    except (OSError, socket.timeout, StopIteration):
        answer, took, peak = None, 0, 0
    ours.close()
    status = program.wait()
    if answer is None:
        return f"no answer, ended with {status}"
    return f"{took:8.1f} ms {peak / 1024:7.1f} MB  {answer}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", required=True, help="the CMake build with the game driver")
    parser.add_argument("--program", action="append",
                        help="a program to measure, again for each (default: the build's own)")
    parser.add_argument("--timeout", type=float, default=120)
    parser.add_argument("--themes", nargs="+",
                        default=["none", "sound", "inflate", "scans", "svg-fifo", "svg-png",
                                 "large"]
                        + SAMPLES)
    parser.add_argument("--interleave", action="store_true",
                        help="run the built-in set (none) again before each other theme")
    parser.add_argument("--x11", action="store_true",
                        help="run under Xvfb with openbox instead of the offscreen platform")
    parser.add_argument("--games", type=int, default=1,
                        help="games a run plays; game over is the last one's, the peak the run's")
    parser.add_argument("--decoder", action="store_true",
                        help="also measure the build's picture decoder on each theme's C 0.dat")
    measure.add_bus_flag(parser)
    args = parser.parse_args()
    if args.x11:
        measure.enter_session_bus(args)
    plugins = game_growth.driver_path(args.build)
    build = os.path.abspath(args.build)
    programs = args.program or [measure.find_tarvel(build)]
    order = list(args.themes)
    if args.interleave:
        order = [run for name in order if name != "none" for run in ("none", name)] + ["none"]
    with tempfile.TemporaryDirectory(prefix="tarvel-hostile-") as work:
        themes = make_themes(work, set(order), args.build)
        session = (measure.x_session.Session(work, 1280, 1024, window_manager=True)
                   if args.x11 else contextlib.nullcontext())
        with session as running:
            env = measure.x_environment(running, work) if args.x11 else None
            print(f"{'theme':<26} {'program':<30} {'start→table, peak':>19}  "
                  f"{'start→game over, peak':>19}  {'turn':>11}  {'start→pictures':>14}  "
                  f"{'refused':>7} {'other':>6}")
            for name in order:
                for program in programs:
                    figures = measure_run(program, plugins, themes[name], args.timeout, env, work,
                                          args.games)
                    print(f"{name:<26} {program[-30:]:<30} {figures}", flush=True)
            if args.decoder:
                decoder = os.path.join(build, "ui", "app", "tarvel-picture-decoder")
                print(f"\n{'theme':<26} {'decoder: request→answer, peak, answer'}")
                for name in dict.fromkeys(order):
                    sample = os.path.join(themes[name], "C 0.dat")
                    if os.path.exists(sample):
                        with open(sample, "rb") as source:
                            print(f"{name:<26} {decoder_figures(decoder, source.read())}",
                                  flush=True)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Times the capture tool and Flameshot side by side on one X display.

Usage: peers.py ROUNDS WINE TOOL OUTDIR

Two measures, each taken the same way for both programs, alternating:
- start to overlay shown: from starting the program until the X screen's
  middle pixel, white before, shows the dimmed overlay;
- region to file: from starting an unattended capture of a 200 x 100
  region into a PNG until the program has exited and the file is there.
Prints one Markdown table row per measure.
"""
import os
import statistics
import subprocess
import sys
import time

from x_screen import MIDDLE, WHITE, launch, pixel, stop, wait_for, white_root


def overlay_ms(command):
    """From start until the white middle of the screen shows dimmed."""
    if not white_root():
        return None
    start = time.monotonic()
    process = launch(command)
    shown = wait_for(lambda: pixel(*MIDDLE) not in (WHITE, None), 30, 0.001) is not None
    took = (time.monotonic() - start) * 1000
    stop(process)
    time.sleep(0.3)  # the X server forgets the last window before the next start
    return took if shown else None


def file_ms(command, path):
    if os.path.exists(path):
        os.remove(path)
    start = time.monotonic()
    process = launch(command)
    try:
        code = process.wait(timeout=30)
    except subprocess.TimeoutExpired:
        stop(process)
        return None
    took = (time.monotonic() - start) * 1000
    if code != 0 or not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        head = f.read(24)
    # A PNG whose IHDR says 200 x 100.
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[16:24] != (200).to_bytes(4, "big") + (100).to_bytes(4, "big"):
        return None
    return took


def summary(values):
    good = [v for v in values if v is not None]
    if not good:
        return "failed"
    failed = len(values) - len(good)
    text = "%.1f ms" % statistics.median(good)
    return text + (" (%d failed)" % failed if failed else "")


def main():
    rounds, wine, tool, out_dir = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
    ours_png = os.path.join(out_dir, "peers-ours.png")
    theirs_png = os.path.join(out_dir, "peers-flameshot.png")
    ours_overlay = [wine, tool]
    theirs_overlay = ["flameshot", "gui"]
    ours_file = [wine, tool, "--out", "Z:" + ours_png, "--region", "10,10,200,100"]
    theirs_file = ["flameshot", "screen", "--region", "200x100+10+10", "-p", theirs_png]
    # Once each first, so that both start from a warm file cache.
    overlay_ms(ours_overlay)
    overlay_ms(theirs_overlay)
    results = {key: [] for key in ("oo", "to", "of", "tf")}
    for _ in range(rounds):
        results["oo"].append(overlay_ms(ours_overlay))
        results["to"].append(overlay_ms(theirs_overlay))
        results["of"].append(file_ms(ours_file, ours_png))
        results["tf"].append(file_ms(theirs_file, theirs_png))
    print("| start to overlay shown, median of %d | %s | %s |" % (rounds, summary(results["oo"]), summary(results["to"])))
    print("| region to file unattended (200 × 100 PNG), median of %d | %s | %s |"
          % (rounds, summary(results["of"]), summary(results["tf"])))


if __name__ == "__main__":
    main()

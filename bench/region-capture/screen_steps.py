#!/usr/bin/env python3
"""Times the capture tool as its user sees it: on the X screen, with the
pointer moved at the X level (XTest), beside a minimal Wine program and,
for the drag steps, Flameshot.

Usage: screen_steps.py start ROUNDS WINE TOOL MINIMAL
       screen_steps.py steps ROUNDS STEPS WINE TOOL MINIMAL

start: from starting the program until the X screen shows the whole frozen
screen dimmed (five points over a white root window, each 0x7F7F7F); the
tool and the minimal program alternate. Prints one table row.

steps: three drags each round, each program in turn (the order turns every
round): a selection from a tenth to nine tenths of the screen, a rectangle
mark inside it, and that mark moved. A step is one pointer move; it ends
when the screen shows the expected pixel at the new corner (or, for a
move, on the mark's moved edge). Prints one row per program.
"""
import statistics
import sys
import time

from x_screen import (HEIGHT, MIDDLE, WHITE, WIDTH, button, key, launch, move, pixel, row, stop, wait_for,
                      white_root)

DIMMED_WHITE = 0x7F7F7F
ACCENT, RED = 0x00AEFF, 0xFF0000


def percentile(values, at):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(at * len(ordered)))]


# Five points of the screen, clear of the pointer's aids and the screen's edges.
def probes():
    return [(WIDTH // 20, HEIGHT // 20), (WIDTH - WIDTH // 20, HEIGHT // 20), MIDDLE,
            (WIDTH // 20, HEIGHT - HEIGHT // 20), (WIDTH - WIDTH // 20, HEIGHT - HEIGHT // 20)]


def start_ms(command):
    """From start until the whole screen shows dimmed white."""
    white_root()
    move(WIDTH // 3, HEIGHT // 3)
    points = probes()
    start = time.perf_counter()
    process = launch(command)
    shown = wait_for(lambda: all(pixel(x, y) == DIMMED_WHITE for x, y in points), 30)
    took = (time.perf_counter() - start) * 1000
    stop(process)
    return took if shown is not None else None


# What each program shows at a step, relative to the pointer: the selection's
# corner and the rectangle mark's corner, with the key that chooses the mark.
class Program:
    def __init__(self, name, command, selection_corner, mark_key, mark_corner, leave_tool):
        self.name, self.command = name, command
        self.selection_corner, self.mark_key, self.mark_corner = selection_corner, mark_key, mark_corner
        self.leave_tool = leave_tool
        self.times = {"selection": [], "draw": [], "move": []}
        self.missed = 0


def timed_steps(program, kind, at, steps, delta, probe, colour):
    """Steps of delta from at, each timed until probe(x, y) shows colour."""
    x, y = at
    for _ in range(steps):
        x, y = x + delta[0], y + delta[1]
        spot = probe(x, y)
        shown_already = pixel(*spot) == colour  # the step would time nothing
        move(x, y)
        if shown_already:
            continue
        took = wait_for(lambda: pixel(*spot) == colour, 5)
        if took is None:
            program.missed += 1
        else:
            program.times[kind].append(took)
    button(False)


def timed_drag(program, kind, start, steps, delta, probe, colour):
    """A drag from start: a press, two small moves that start the drag, then
    timed steps of delta each; probe(x, y) gives the pixel that shows a step."""
    for _ in range(2):  # a press that comes before the program takes input is tried again
        move(*start)
        button(True)
        warm = [(start[0] + 4 * i, start[1] + 4 * i) for i in (1, 2)]
        for x, y in warm:
            move(x, y)
            seen = wait_for(lambda: pixel(*probe(x, y)) == colour, 5) is not None
        if seen:
            break
        button(False)
    timed_steps(program, kind, warm[-1], steps, delta, probe, colour)


def red_edge(x, y):
    """The left end of the red run nearest to x in the row y, or None."""
    line = row(x - 60, y, 120)
    reds = [i for i, value in enumerate(line) if value == RED]
    if not reds:
        return None
    nearest = min(reds, key=lambda i: abs(i - 60))
    while nearest > 0 and line[nearest - 1] == RED:
        nearest -= 1
    return x - 60 + nearest


def timed_move(program, grip, steps, delta):
    """The mark whose edge is at grip dragged by it: a click takes hold of
    it, a press and five small moves start the move; once the mark has
    settled, its edge's place against the pointer is read off the screen
    for the timed steps."""
    move(*grip)
    button(True)
    button(False)
    time.sleep(0.6)  # the double-click time, so that the next press is a press of its own
    button(True)
    x, y = grip
    for _ in range(5):  # Flameshot starts a move only after a few moves apart in time
        x, y = x + 4, y + 4
        move(x, y)
        time.sleep(0.05)
    time.sleep(0.5)  # settled: the last warm-up move shown
    edge = red_edge(x, y)
    if edge is None:
        program.missed += steps
        button(False)
        return
    offset = edge - x
    timed_steps(program, "move", (x, y), steps, delta, lambda x, y: (x + offset, y), RED)


def run_program(program, steps):
    white_root()
    move(WIDTH // 3, HEIGHT // 3)
    process = launch(program.command)
    wait_for(lambda: pixel(*MIDDLE) not in (WHITE, None), 30)
    time.sleep(0.5)  # a person starts to drag a moment after the overlay shows
    # The selection: from a tenth of the screen to nine tenths.
    sx, sy = WIDTH // 10, HEIGHT // 10
    span = (WIDTH * 8 // 10 - 8) // steps, (HEIGHT * 8 // 10 - 8) // steps
    corner = program.selection_corner
    timed_drag(program, "selection", (sx, sy), steps, span, lambda x, y: (x + corner, y + corner), ACCENT)
    # A rectangle mark from a fifth to three fifths of the screen.
    key(program.mark_key)
    mx, my = WIDTH // 5, HEIGHT // 5
    span = (WIDTH * 2 // 5 - 8) // steps, (HEIGHT * 2 // 5 - 8) // steps
    corner = program.mark_corner
    timed_drag(program, "draw", (mx, my), steps, span, lambda x, y: (x + corner, y + corner), RED)
    # The mark moved by its left edge.
    key(program.leave_tool)
    timed_move(program, (mx, HEIGHT * 2 // 5), steps, (max(4, WIDTH // 320), max(2, HEIGHT // 360)))
    stop(process)


def main():
    mode = sys.argv[1]
    if mode == "start":
        rounds, wine, tool, minimal = int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5]
        ours, theirs = [], []
        start_ms([wine, tool])  # once each first, from a warm file cache
        start_ms([wine, minimal])
        for _ in range(rounds):
            ours.append(start_ms([wine, tool]))
            theirs.append(start_ms([wine, minimal]))
        good_ours, good_theirs = [v for v in ours if v], [v for v in theirs if v]
        a, b = statistics.median(good_ours), statistics.median(good_theirs)
        failed = len(ours) - len(good_ours) + len(theirs) - len(good_theirs)
        print("| %d x %d | %d | %.1f ms | %.1f ms | %.2f |%s" % (WIDTH, HEIGHT, rounds, a, b, a / b,
                                                              " %d not seen" % failed if failed else ""))
        return
    rounds, steps, wine, tool, minimal = int(sys.argv[2]), int(sys.argv[3]), sys.argv[4], sys.argv[5], sys.argv[6]
    programs = [
        Program("region-capture", [wine, tool], 1, "r", 0, "Escape"),
        Program("Flameshot 12.1", ["flameshot", "gui"], 0, "s", 0, "s"),
        Program("minimal Wine program", [wine, minimal], 1, "r", 1, "Shift_L"),
    ]
    for round_number in range(rounds):
        turn = round_number % len(programs)
        for program in programs[turn:] + programs[:turn]:
            run_program(program, steps)
    for program in programs:
        cells = []
        for kind in ("selection", "draw", "move"):
            values = program.times[kind]
            cells.append("%.1f / %.1f ms" % (statistics.median(values), percentile(values, 0.95))
                         if values else "none seen")
        print("| %s | %s | %d |" % (program.name, " | ".join(cells), program.missed))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Plays climbs with the bots, and prints the rows of the table in docs/balance.md.

    tools/bots/balance.py                     the whole table, which takes some minutes
    tools/bots/balance.py expert Speed 4 9    one row
"""

import argparse
import statistics
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

DEV_TOOL = Path(__file__).resolve().parents[2] / "build/release/crimp-dev"

TABLE = [
    *[("novice", mode, 0, stage) for mode in ("Speed", "Match") for stage in (0, 1, 2, 9)],
    ("novice", "OnlineMatch", 0, 0),
    ("novice", "Infinity", 0, 0),
    *[("novice", "Rhythm", song, 0) for song in range(20)],
    *[("steady", mode, area, 9) for mode in ("Speed", "Match") for area in (0, 1, 2, 3)],
    *[("steady", "Infinity", area, 0) for area in (0, 2, 4)],
    *[("expert", mode, area, 9) for mode in ("Speed", "Match") for area in (3, 4)],
    ("mash", "Speed", 0, 9),
]

SCRIPT = """
autoplay {0}
climb {1} {2} {3}
until GameState._isPlaying == true
until GameState._isGameEnd == true 3000
print GameState._stageIsClear
print PlayerState.Main._playerUpStep
print GameState._startTime
print GameState._endTime
"""
GOLD_TIME = "print GameState._speedStage._goalTime.0\n"


def play(climb, seed):
    """Whether it was won, the step reached, the seconds taken and whether that is gold."""
    with tempfile.NamedTemporaryFile("w", suffix=".play") as script:
        script.write(SCRIPT.format(*climb) + (GOLD_TIME if climb[1] == "Speed" else ""))
        script.flush()
        output = subprocess.check_output(
            [DEV_TOOL, "script", script.name, "--seed", str(seed)], text=True)
    won, step, start, end, *gold = (line.split(" = ")[1] for line in output.splitlines())
    seconds = float(end) - float(start)
    is_gold = won == "true" and bool(gold) and seconds <= float(gold[0])
    return won == "true", int(step), seconds, is_gold


def print_row(climb, runs, pool):
    wins, steps, seconds, golds = zip(*pool.map(lambda seed: play(climb, seed), range(1, runs + 1)))
    bot, mode, area, stage = climb
    cells = [
        bot,
        f"{mode} {area + 1}" + (f"-{stage + 1}" if mode in ("Speed", "Match", "Rhythm") else ""),
        "" if mode == "Infinity" else sum(wins),
        sum(golds) if mode == "Speed" else "",
        f"{min(steps)}, {statistics.median(steps):.0f}",
        f"{statistics.median(seconds):.1f}",
    ]
    print("|", " | ".join(map(str, cells)), "|", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("climb", nargs="*", metavar="BOT MODE AREA STAGE")
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--jobs", type=int, default=3)
    options = parser.parse_args()
    climbs = [(*options.climb[:2], *map(int, options.climb[2:]))] if options.climb else TABLE
    with ThreadPoolExecutor(options.jobs) as pool:
        for climb in climbs:
            print_row(climb, options.runs, pool)


if __name__ == "__main__":
    main()

"""Renders the scores into content/Music and charts the songs into content/Charts, printing a table row for each chart.

Arguments name the scores to make; none means all.
"""

import sys
from multiprocessing import Pool
from pathlib import Path

import mixer
from chart import Chart, moments
from score import Score
from wave_io import CONTENT, SONG_RATE, read, write_ogg


def make(path):
    score = Score(path)
    recording = CONTENT / "Music" / f"{score.name}.ogg"
    if path.parent.name == "loops":
        write_ogg(recording, mixer.loop(score), quality=3)
        return []
    write_ogg(recording, mixer.song(score), quality=4, rate=SONG_RATE)
    return write_charts(score, read(recording, channels=1, rate=SONG_RATE)[:, 0])


def write_charts(score, mono):
    candidates = moments(score, mono, SONG_RATE)
    rows = []
    for difficulty in score.header["charts"].split():
        chart = Chart(score, candidates, difficulty)
        (CONTENT / "Charts" / f"{score.name}-{difficulty}.txt").write_text(chart.text())
        pace = len(chart.notes) / (chart.notes[-1].time - chart.start_wait)
        worst_ms = 1000 * max(abs(note.error) for note in chart.notes)
        rows.append(f"| {score.name}-{difficulty} | {len(chart.notes)} | {chart.lanes.count(2)} | {pace:.1f} "
                    f"| {chart.start_wait:.3f} | {chart.beat_angle} | {chart.start_angle} "
                    f"| {len(mono) / SONG_RATE:.2f} | {worst_ms:.1f} |")
    return rows


def main():
    paths = sorted(Path(__file__).parent.glob("*/*.score"))
    with Pool(2) as pool:
        for rows in pool.imap(make, [path for path in paths if path.stem in sys.argv[1:] or not sys.argv[1:]]):
            for row in rows:
                print(row)


if __name__ == "__main__":
    main()

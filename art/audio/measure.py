"""Measures the rendered songs as a mastering engineer would, and checks that the game hears their tempo.

    python3 measure.py [NAME...] [--program build/release/crimp-dev] [--pictures FOLDER]

Prints a row per song: integrated loudness (EBU R128) and its distance from the median of all songs, the
loudest sample, how many samples reach full scale, the longest stretch without a new section or a part that
the section before lacked, and the tempo that `crimp-dev beats` finds in an mp3 of the Ogg. With --pictures,
each song's spectrogram is drawn into FOLDER, to be compared side by side.
"""

import argparse
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy as np

from chart import attack_error
from score import DRUMS, Score
from wave_io import CONTENT, SONG_RATE, decibels, read

ROOT = CONTENT.parent
FULL_SCALE = 32767 / 32768
MAX_LOUDNESS_SPREAD_LU = 1
MAX_UNCHANGED_SECONDS = 30
MAX_TEMPO_ERROR = 0.02
MAX_NOTE_ERROR_MS = 10


def integrated_loudness(path):
    """EBU R128 integrated loudness in LUFS, by a meter other than the one that the mixer levels with."""
    report = subprocess.run(["ffmpeg", "-nostats", "-hide_banner", "-i", str(path), "-af", "ebur128", "-f", "null",
                             "-"], check=True, capture_output=True, text=True).stderr
    return float(re.findall(r"I:\s+(-?[\d.]+) LUFS", report)[-1])


def longest_unchanged(score):
    """Seconds of the longest stretch in which neither a section starts nor a part joins that was not playing."""
    starts = score.section_beats + [score.beats]
    changes, playing = [0.0], set()
    for begin, end in zip(starts, starts[1:]):
        parts = {("kit" if note.part in DRUMS else note.part, note.part) for note in score.notes
                 if begin <= note.beat < end}
        changes.append(score.seconds(begin))
        for part in parts - playing:
            changes.append(score.seconds(min(note.beat for note in score.notes
                                             if begin <= note.beat < end and note.part == part[1])))
        playing = parts
    changes.append(score.seconds(score.beats))
    return max(np.diff(sorted(changes)))


def worst_note_error(name, mono):
    """Milliseconds from the furthest note of the song's shipped charts to its attack in the mixed sound."""
    times = [float(time) for chart in sorted((CONTENT / "Charts").glob(f"{name}-*.txt"))
             for time in re.findall(r"\{200 ([\d.]+) 0\}", chart.read_text())[1:]]
    return 1000 * max(abs(attack_error(mono, time, SONG_RATE)) for time in times)


def found_tempo(program, ogg, folder):
    mp3 = Path(folder) / f"{ogg.stem}.mp3"
    wave = mp3.with_suffix(".wav")
    subprocess.run(["sox", "-V1", str(ogg), str(wave)], check=True)
    subprocess.run(["lame", "--quiet", "-b", "192", str(wave), str(mp3)], check=True)
    beats = [float(line) for line in subprocess.run([program, "beats", str(mp3)], check=True, capture_output=True,
                                                    text=True).stdout.split()]
    return 60 / np.median(np.diff(beats))


def spectrogram(ogg, folder):
    subprocess.run(["sox", "-V1", str(ogg), "-n", "remix", "-", "rate", "16k", "spectrogram", "-x", "900", "-y",
                    "257", "-z", "90", "-t", ogg.stem, "-o", str(Path(folder) / f"{ogg.stem}.png")], check=True)


def measure(name, program, folder, pictures):
    score = Score(Path(__file__).parent / "songs" / f"{name}.score")
    ogg = CONTENT / "Music" / f"{name}.ogg"
    samples = read(ogg, channels=2, rate=SONG_RATE)
    if pictures:
        spectrogram(ogg, pictures)
    return {"name": name, "bpm": score.bpm, "lufs": integrated_loudness(ogg), "peak": decibels(np.abs(samples).max()),
            "clipped": int((np.abs(samples) >= FULL_SCALE).sum()), "unchanged": longest_unchanged(score),
            "note_error": worst_note_error(name, samples.mean(axis=1)),
            "tempo": found_tempo(program, ogg, folder)}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("names", nargs="*")
    parser.add_argument("--program", default=str(ROOT / "build" / "release" / "crimp-dev"))
    parser.add_argument("--pictures")
    arguments = parser.parse_args()
    names = arguments.names or sorted(path.stem for path in (Path(__file__).parent / "songs").glob("*.score"))
    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(4) as pool:
        rows = list(pool.map(lambda name: measure(name, arguments.program, folder, arguments.pictures), names))
    median = np.median([row["lufs"] for row in rows])
    faults = 0
    print("| Song | LUFS | From the median | Peak dBFS | Clipped | Longest unchanged s | Worst note ms | bpm | Found |")
    print("|---|---|---|---|---|---|---|---|---|")
    for row in rows:
        spread = row["lufs"] - median
        tempo_error = abs(row["tempo"] / row["bpm"] - 1)
        faults += row["clipped"] > 0
        faults += (row["unchanged"] > MAX_UNCHANGED_SECONDS) + (tempo_error > MAX_TEMPO_ERROR)
        faults += row["note_error"] > MAX_NOTE_ERROR_MS
        print(f"| {row['name']} | {row['lufs']:.1f} | {spread:+.1f} | {row['peak']:.1f} | {row['clipped']} "
              f"| {row['unchanged']:.1f} | {row['note_error']:.1f} | {row['bpm']} | {row['tempo']:.1f} |")
    spread = max(row["lufs"] for row in rows) - min(row["lufs"] for row in rows)
    print(f"\nLoudness spread {spread:.1f} LU (at most {MAX_LOUDNESS_SPREAD_LU})")
    sys.exit(1 if faults or spread > MAX_LOUDNESS_SPREAD_LU else 0)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Measures the beat analyser on music that is not ours and whose true beats are known.

Usage: tools/beats/measure.py FOLDER [--program build/release/crimp-dev]

The music comes from the Debian packages listed for it in art/packages.txt. It is turned into mp3
files under FOLDER on the first run. The true beats are the quarter notes of each piece's score.
"""

import argparse
import subprocess
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import mido
import numpy as np

RECORDINGS = Path("/usr/share/games/fretsonfire/data/songs/muldjord")
SCORES = Path("/usr/share/games/openttd/baseset/openmsx")
SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Full.sf3"
WINDOW_SECONDS = 0.07


def true_beats(score_path):
    """The times of the quarter notes from the score's first note to its last."""
    score = mido.MidiFile(score_path, clip=True)
    ticks, seconds, tempo, notes = [0], [0.0], 500000, []
    for message in mido.merge_tracks(score.tracks):
        ticks.append(ticks[-1] + message.time)
        seconds.append(seconds[-1] + mido.tick2second(message.time, score.ticks_per_beat, tempo))
        if message.type == "set_tempo":
            tempo = message.tempo
        elif message.type == "note_on" and message.velocity > 0:
            notes.append(seconds[-1])
    beats = np.interp(np.arange(0, ticks[-1] + 1, score.ticks_per_beat), ticks, seconds)
    return beats[(beats > notes[0] - WINDOW_SECONDS) & (beats < notes[-1] + WINDOW_SECONDS)]


def mix_recording(score, wave):
    parts = [score.parent / "song.ogg", score.parent / "guitar.ogg"]
    subprocess.run(["sox", "-V1", "-m", *parts, wave], check=True)


def render_score(score, wave):
    subprocess.run(["fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-g", "0.4",
                    "-r", "44100", "-F", wave, SOUNDFONT, score], check=True, capture_output=True)


def prepare(score, song, make_wave):
    if not song.exists():
        song.parent.mkdir(parents=True, exist_ok=True)
        wave = song.with_suffix(".wav")
        make_wave(score, wave)
        subprocess.run(["lame", "--quiet", "-q", "7", "-b", "160", wave, song], check=True)
        wave.unlink()


def compare(found, truth):
    """The F-measure, and the signed offsets of the beats that were hit."""
    if len(found) == 0:
        return 0.0, np.array([])
    offsets = np.array([found[np.argmin(abs(found - beat))] - beat for beat in truth])
    hits = offsets[abs(offsets) <= WINDOW_SECONDS]
    return 2 * len(hits) / (len(found) + len(truth)), hits


def tempo_of(beats):
    return 60 / np.median(np.diff(beats)) if len(beats) > 1 else 0


def measure(name, pieces, program):
    measures, offsets, music_seconds, spent_seconds = [], [], 0, 0
    for score, song in pieces:
        start = time.monotonic()
        output = subprocess.run([program, "beats", song], check=True, capture_output=True).stdout
        spent_seconds += time.monotonic() - start
        found, truth = np.array(output.split(), dtype=float), true_beats(score)
        f_measure, hits = compare(found, truth)
        measures.append(f_measure)
        offsets.extend(hits)
        music_seconds += truth[-1]
        offset = 1000 * np.median(hits) if len(hits) else 0
        print(f"  {song.stem:24} F {f_measure:.2f}  {offset:+5.1f} ms"
              f"  {tempo_of(found):5.1f} bpm for {tempo_of(truth):5.1f}")
    print(f"{name}: mean F {np.mean(measures):.3f}, median offset"
          f" {1000 * np.median(np.abs(offsets)):.1f} ms,"
          f" {music_seconds / spent_seconds:.0f} times real time")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", type=Path)
    parser.add_argument("--program", default="build/release/crimp-dev")
    options = parser.parse_args()

    recordings = [(score, options.folder / "recordings" / f"{score.parent.name}.mp3")
                  for score in sorted(RECORDINGS.glob("*/notes.mid"))]
    scores = [(score, options.folder / "scores" / f"{score.stem}.mp3")
              for score in sorted(SCORES.glob("*.mid"))]
    with ThreadPoolExecutor(max_workers=2) as workers:
        list(workers.map(lambda piece: prepare(*piece, mix_recording), recordings))
        list(workers.map(lambda piece: prepare(*piece, render_score), scores))
    measure("Recordings", recordings, options.program)
    measure("Rendered scores", scores, options.program)


if __name__ == "__main__":
    main()

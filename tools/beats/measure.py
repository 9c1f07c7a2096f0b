#!/usr/bin/python3
"""Measures the beat analyser on music whose true beats are known.

Usage: tools/beats/measure.py FOLDER [--recordings DIR] [--scores DIR]
                              [--program build/release/crimp-dev] [--held-out]

--recordings names a folder of pieces, a folder each, holding the piece's multitrack recording and
its score as notes.mid; --scores a folder of .mid scores, which are rendered with the soundfont.
Both are music of other authors that the analyser may be tuned on, and are not part of the game.
They are turned into mp3 files under FOLDER on the first run. The true beats are the quarter notes
of each piece's score.

With --held-out, it measures instead what the analyser was never tuned on: our own songs, whose
beats follow from their tempo, and scores written here that drift, hesitate or lean on offbeats.
"""

import argparse
import re
import subprocess
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import mido
import numpy as np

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


def generated_scores(folder):
    """Small scores whose phase or tempo a beat tracker fitted to steady music would lose."""
    ticks_per_beat, bars = 480, 32
    chords = [[52, 55, 59], [57, 60, 64], [50, 53, 57], [55, 59, 62]]

    def piece(bpm_at, parts, program):
        """`parts` gives, for a bar, (beat, channel, note, velocity, beats held) of its notes."""
        score = mido.MidiFile(ticks_per_beat=ticks_per_beat)
        tempo, events = mido.MidiTrack(), []
        for beat in range(4 * bars + 4):
            tempo.append(mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(bpm_at(beat / 4 / bars)),
                                          time=0 if beat == 0 else ticks_per_beat))
        for bar in range(bars):
            for beat, channel, note, velocity, held in parts(bar):
                start = round((4 * bar + beat) * ticks_per_beat)
                events.append((start, mido.Message("note_on", channel=channel, note=note,
                                                   velocity=velocity)))
                events.append((start + round(held * ticks_per_beat),
                               mido.Message("note_off", channel=channel, note=note)))
        notes, now = mido.MidiTrack(), 0
        for channel, number in program.items():
            notes.append(mido.Message("program_change", channel=channel, program=number))
        for start, message in sorted(events, key=lambda event: event[0]):
            notes.append(message.copy(time=start - now))
            now = start
        score.tracks += [tempo, notes]
        return score

    def chord(bar, beat, velocity, held=0.4, channel=0):
        return [(beat, channel, note, velocity, held) for note in chords[bar // 2 % 4]]

    def bass(bar, beats, velocity=90):
        return [(beat, 1, chords[bar // 2 % 4][0] - 12, velocity, 0.3) for beat in beats]

    def drums(pattern, velocity):
        return [(i / 4, 9, note, velocity[note], 0.1) for note, line in pattern.items()
                for i, symbol in enumerate(line) if symbol == "x"]

    def one_drop(bar):
        return (sum((chord(bar, beat + 0.5, 100) for beat in range(4)), [])
                + bass(bar, [0.5, 2.5]) + drums({36: "........x.......", 42: "..x...x...x...x.",
                                                   37: "........x......."}, {36: 80, 42: 70, 37: 60}))

    def pushes(bar):
        return (chord(bar, 0, 70) + chord(bar, 1.5, 110) + chord(bar, 3.5, 110)
                + bass(bar, [0, 0.75, 1.5, 2.75, 3.5])
                + drums({36: "x.....x...x.....", 38: "....x.......x...", 42: "x.x.x.x.x.x.x.x."},
                        {36: 90, 38: 80, 42: 40}))

    def waltz_free(bar):
        return ([(0, 0, chords[bar // 2 % 4][0] - 12, 90, 1.0)]
                + [(beat + offset, 0, note, 60, 0.4) for beat in (1, 2, 3)
                   for offset, note in zip((0, 0.5), chords[bar // 2 % 4][1:])])

    def rock(bar):
        return (chord(bar, 0, 80, 1.8, 2) + chord(bar, 2, 80, 1.8, 2) + bass(bar, [0, 1, 2, 3])
                + drums({36: "x.......x.x.....", 38: "....x.......x...", 42: "x.x.x.x.x.x.x.x."},
                        {36: 100, 38: 90, 42: 50}))

    def offbeat_hats(bar):
        return (bass(bar, [0, 2.5], 70) + chord(bar, 0, 50, 3.5, 2)
                + drums({36: "x.........x.....", 46: "..x...x...x...x.", 39: "....x.......x..."},
                        {36: 70, 46: 110, 39: 60}))

    pieces = {
        "one_drop": (lambda at: 76, one_drop, {0: 27, 1: 33}),
        "pushes": (lambda at: 118, pushes, {0: 4, 1: 33}),
        "rubato_piano": (lambda at: 96 * (1 + 0.08 * np.sin(2 * np.pi * 3 * at)), waltz_free, {0: 0}),
        "accelerando": (lambda at: 100 + 36 * at, rock, {1: 33, 2: 29}),
        "slowing_offbeats": (lambda at: 138 - 28 * at, offbeat_hats, {0: 48, 1: 38, 2: 48}),
        "wandering_rock": (lambda at: 124 * (1 + 0.05 * np.sin(2 * np.pi * 1.5 * at)), rock,
                           {1: 33, 2: 29}),
        "free_piano": (lambda at: 84 * (1 + 0.12 * np.sin(2 * np.pi * 5 * at)), waltz_free, {0: 0}),
        "long_accelerando": (lambda at: 90 + 60 * at, pushes, {0: 4, 1: 33}),
        "second_wind": (lambda at: 100 if at < 0.5 else 128, rock, {1: 33, 2: 29}),
    }
    folder.mkdir(parents=True, exist_ok=True)
    for name, (bpm_at, parts, program) in pieces.items():
        path = folder / f"{name}.mid"
        if not path.exists():
            piece(bpm_at, parts, program).save(path)
        yield path


def our_songs(folder):
    """Our shipped songs begin on a beat at their catalogue's tempo."""
    for model in sorted(Path("content/Model/Songs").glob("song*.yaml")):
        bpm = float(re.search(r"_bgmBpm: *([\d.]+)", model.read_text())[1])
        song = folder / f"{model.stem}.mp3"
        prepare(Path(f"content/Music/{model.stem}.ogg"), song,
                lambda music, wave: subprocess.run(["sox", "-V1", music, wave], check=True))
        length = float(subprocess.run(["soxi", "-D", song], check=True, capture_output=True,
                                      text=True).stdout)
        yield np.arange(0, length, 60 / bpm), song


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
        found = np.array(output.split(), dtype=float)
        truth = true_beats(score) if isinstance(score, Path) else score
        f_measure, hits = compare(found, truth)
        measures.append(f_measure)
        offsets.extend(hits)
        music_seconds += truth[-1]
        offset = 1000 * np.median(hits) if len(hits) else 0
        print(f"  {song.stem:24} F {f_measure:.2f}  {offset:+5.1f} ms"
              f"  {tempo_of(found):5.1f} bpm for {tempo_of(truth):5.1f}")
    print(f"{name}: mean F {np.mean(measures):.3f}, worst {min(measures):.2f}, median offset"
          f" {1000 * np.median(np.abs(offsets)):.1f} ms,"
          f" {music_seconds / spent_seconds:.0f} times real time")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", type=Path)
    parser.add_argument("--program", default="build/release/crimp-dev")
    parser.add_argument("--held-out", action="store_true")
    parser.add_argument("--recordings", type=Path)
    parser.add_argument("--scores", type=Path)
    options = parser.parse_args()

    if options.held_out:
        generated = [(score, options.folder / "generated" / f"{score.stem}.mp3")
                     for score in generated_scores(options.folder / "generated")]
        with ThreadPoolExecutor(max_workers=2) as workers:
            list(workers.map(lambda piece: prepare(*piece, render_score), generated))
        measure("Our songs", list(our_songs(options.folder / "ours")), options.program)
        measure("Generated scores", generated, options.program)
        return

    recordings = [(score, options.folder / "recordings" / f"{score.parent.name}.mp3")
                  for score in sorted(options.recordings.glob("*/notes.mid"))] if options.recordings else []
    scores = [(score, options.folder / "scores" / f"{score.stem}.mp3")
              for score in sorted(options.scores.glob("*.mid"))] if options.scores else []
    with ThreadPoolExecutor(max_workers=2) as workers:
        list(workers.map(lambda piece: prepare(*piece, mix_recording), recordings))
        list(workers.map(lambda piece: prepare(*piece, render_score), scores))
    if recordings:
        measure("Recordings", recordings, options.program)
    if scores:
        measure("Rendered scores", scores, options.program)


if __name__ == "__main__":
    main()

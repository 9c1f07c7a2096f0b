"""Derives a song's charts from its score, using only moments whose attack is heard on time in the recording."""

from collections import defaultdict, namedtuple
from dataclasses import dataclass

import numpy as np

from score import BEATS_PER_BAR
from wave_io import RATE

MAX_ATTACK_ERROR = 0.008
MAX_SWING_DEGREES = 150
MAX_LEAN_DEGREES = 50
PLAIN_OPENING_NOTES = 6
COIN_ITEM, TIME_STAMP_EVENT = 3, 200
BACKING_WEIGHTS = {"kick": 0.25, "snare": 0.35, "clap": 0.3, "rim": 0.25, "crash": 0.6, "hitom": 0.6, "tom": 0.6,
                   "lowtom": 0.6, "bass": 0.15, "comp": 0.1, "riff": 0.15}

# A moment is worth charting when its weight exceeds the cost; accents from `accent` upwards take the second lane.
Difficulty = namedtuple("Difficulty", "min_gap cost offbeat_cost accent degrees_per_second")
DIFFICULTIES = {
    "easy": Difficulty(0.48, 1.8, 0.6, 4, 100),
    "normal": Difficulty(0.245, 1.15, 0.25, 3, 130),
    "hard": Difficulty(0.22, 0.5, 0, 2, 165),
    "challenge": Difficulty(0.22, 0.05, 0, 1, 180),
}


@dataclass
class Moment:
    """Everything that is struck at one time."""
    beat: float
    time: float
    weight: float
    accent: int
    error: float


def attack_error(mono, time, rate=RATE):
    """How far the sharpest rise of the spectrum within 40 ms lies from the given time, to half a millisecond."""
    size, hop, reach, lag, memory = 256, rate // 2000, 80, 5, 24
    centres = int(time * rate) + hop * np.arange(-reach - lag - memory, reach + 1)
    frames = mono[centres[:, None] + np.arange(-size // 2, size // 2)] * np.hanning(size)
    spectra = np.abs(np.fft.rfft(frames)) ** 0.5
    before = np.lib.stride_tricks.sliding_window_view(spectra[: -lag - 1], memory, axis=0).max(axis=2)
    rise = np.maximum(spectra[lag + memory :] - before, 0).sum(axis=1)
    return (np.argmax(rise) - reach - lag / 2) * hop / rate


def _moment(score, mono, rate, beat, notes):
    parts = {note.part for note in notes if note.velocity > 75}
    tune_beats = max((note.beats for note in notes if note.part == "lead"), default=0)
    backbeat = bool(parts & {"snare", "clap", "rim"})
    weight = 0.1 + min(sum(BACKING_WEIGHTS.get(part, 0) for part in parts), 0.6)
    weight += (0.9 + 0.3 * min(tune_beats, 1.5) if tune_beats else 0) + 0.15 * (beat % 1 == 0) + 0.2 * (beat % 2 == 0)
    opens_phrase = (beat - score.section_beats[1]) % (4 * BEATS_PER_BAR) == 0
    closes_bar = backbeat and tune_beats > 0 and beat % BEATS_PER_BAR >= 2
    accents = (backbeat, closes_bar, tune_beats >= 1.5, opens_phrase or "crash" in parts)
    accent = max((rank for rank, holds in enumerate(accents, 1) if holds), default=0)
    return Moment(beat, score.seconds(beat), weight, accent, attack_error(mono, score.seconds(beat), rate))


def moments(score, mono, rate):
    """Every moment after the intro, with its attack measured in the recording at its own rate."""
    struck = defaultdict(list)
    for note in score.notes:
        if note.beat >= score.section_beats[1] and note.part != "pad":
            struck[round(note.beat, 4)].append(note)
    return [_moment(score, mono, rate, beat, struck[beat]) for beat in sorted(struck)]


class Chart:
    def __init__(self, score, candidates, difficulty):
        self._rules = DIFFICULTIES[difficulty]
        self.beat_angle = 10 * round(score.seconds(self._rules.degrees_per_second) / 10)
        self._max_gap_beats = min(MAX_SWING_DEGREES / self.beat_angle, 2)
        lead_in_beats = int(self._max_gap_beats)
        self.start_angle = -self.beat_angle * lead_in_beats // 2
        self.notes = self._choose([moment for moment in candidates if abs(moment.error) <= MAX_ATTACK_ERROR])
        self.start_wait = score.seconds(self.notes[0].beat - lead_in_beats)
        self.lanes = [2 if index >= PLAIN_OPENING_NOTES and note.accent >= self._rules.accent else 1
                      for index, note in enumerate(self.notes)]

    def _choose(self, candidates):
        """Finds the weightiest run of moments whose wall still goes upwards.

        The hands swing alternately left and right by an angle that grows with the gap, so an uneven rhythm tilts
        the wall. The search therefore tracks the arm's elevation at each note and pays for leaning.
        """
        best = [{} for _ in candidates]  # Per moment, from elevation to (worth, run).
        best[0][-self.start_angle] = (0, (candidates[0],))
        for index, here in enumerate(candidates):
            for there, arrivals in zip(candidates[index + 1 :], best[index + 1 :]):
                if there.beat - here.beat > self._max_gap_beats + 1e-3:
                    break
                if there.time - here.time >= self._rules.min_gap:
                    self._extend(best[index], (there.beat - here.beat) * self.beat_angle, there, arrivals)
        return max(best[-1].values(), key=lambda entry: entry[0])[1]

    def _extend(self, runs, swing, moment, arrivals):
        profit = moment.weight - self._rules.cost - self._rules.offbeat_cost * (moment.beat % 1 != 0)
        for elevation, (worth, run) in runs.items():
            reached = round(swing - elevation, 1)
            lean = abs(reached - elevation) / 2 / MAX_LEAN_DEGREES
            total = worth + profit - 0.2 * lean**2
            if lean <= 1 and (reached not in arrivals or total > arrivals[reached][0]):
                arrivals[reached] = (total, (*run, moment))

    def text(self):
        """The opening rest and then a note a line, with a coin on the first note of every fourth bar."""
        def entry(lane, item, time):
            return f"{lane},{item},0,{{{TIME_STAMP_EVENT} {round(time, 3):g} 0}}"

        phrases = [(note.beat - self.notes[0].beat + 2 * BEATS_PER_BAR) // (4 * BEATS_PER_BAR) for note in self.notes]
        items = [COIN_ITEM if now != before else 0 for before, now in zip([0, *phrases], phrases)]
        entries = map(entry, self.lanes, items, (note.time for note in self.notes))
        return "/\n".join([entry(0, 0, self.start_wait), *entries]) + "\n"

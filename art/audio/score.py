"""Reads a score (README.md describes the notation) into timed notes."""

import re
from dataclasses import dataclass

BEATS_PER_BAR = 4
STEPS_PER_BAR = (1, 2, 4, 8, 16)
SEMITONES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
CHORDS = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "M7": (0, 4, 7, 11),
    "6": (0, 4, 7, 9), "sus": (0, 5, 7), "dim": (0, 3, 6, 9),
}
DRUMS = {  # Key and velocity.
    "kick": (36, 118), "snare": (38, 108), "clap": (39, 100), "rim": (37, 100), "hat": (42, 80), "open": (46, 72),
    "ride": (51, 80), "shaker": (70, 72), "tamb": (54, 72), "conga": (63, 88), "tumba": (64, 88), "block": (76, 78),
    "cowbell": (56, 70), "hitom": (48, 104), "tom": (45, 106), "lowtom": (41, 110), "crash": (49, 98),
}
LOWEST_KEY = {"bass": 31, "comp": 53, "pad": 55, "arp": 57, "riff": 40}


@dataclass
class Note:
    part: str  # A pitched part, or the name of a drum.
    beat: float
    beats: float
    key: int
    velocity: int


def _semitone(name):
    return SEMITONES[name[0].lower()] + {"": 0, "#": 1, "b": -1}[name[1:]]


def _numbers(line):
    return {name: int(number) for name, number in re.findall(r"(\w+)=(-?\d+)", line)}


def _steps(line, bars):
    """Yields (beat, length, symbol) for each sounding step of a line, repeated to fill the bars."""
    cells = [cell.split() for cell in line.split("|")]
    cells = [list(cell[0]) if len(cell) == 1 and not re.fullmatch(r"[a-gA-G].*", cell[0]) else cell for cell in cells]
    if bars % len(cells) or any(len(cell) not in STEPS_PER_BAR for cell in cells):
        raise ValueError(f"does not fit {bars} bars: {line}")
    steps = []
    for bar in range(bars):
        cell = cells[bar % len(cells)]
        length = BEATS_PER_BAR / len(cell)
        for index, symbol in enumerate(cell):
            if symbol == "-":
                steps[-1][1] += length
            else:
                steps.append([bar * BEATS_PER_BAR + index * length, length, symbol])
    return [step for step in steps if step[2] != "."]


def _keys(symbol, chord, part, shift):
    """The keys that a symbol stands for over a chord."""
    if symbol[0] in SEMITONES:
        return [_semitone(symbol[:-1]) + 12 * (int(symbol[-1]) + 1) + shift]
    name, quality = re.fullmatch(r"([A-G][#b]?)(.*)", chord).groups()
    tones, lowest = CHORDS[quality], LOWEST_KEY[part]
    root = lowest + (_semitone(name) + shift - lowest) % 12
    if symbol == "x":
        return [lowest + (root + tone - lowest) % 12 for tone in tones]
    degrees = {"1": [0], "3": [tones[1]], "5": [tones[2]], "7": [(*tones, 12)[3]], "8": [12],
               "t": [12 + tones[1]], "v": [tones[2] - 12 if root >= 33 else tones[2]], "p": [0, 7, 12]}
    return [root + degree for degree in degrees[symbol]]


class Score:
    def __init__(self, path):
        self.name = path.stem
        self.header, self._sections = self._parse(path.read_text())
        self.bpm = int(self.header["bpm"])
        self.programs = _numbers(self.header["band"])
        self.trims_db = _numbers(self.header.get("trim", ""))
        self.notes = []
        self.section_beats = []
        self.beats = 0
        for entry in self.header["form"].split():
            name, _, shift = entry.partition("+")
            self._append(self._sections[name], int(shift or 0))
        self._swing(float(self.header.get("swing", 0.5)))

    def seconds(self, beat):
        return beat * 60 / self.bpm

    @staticmethod
    def _parse(text):
        header, sections = {}, {}
        current = header
        for line in re.sub(r"\|\n +", "| ", text).splitlines():
            if heading := re.fullmatch(r"\[(\w+)(?: from (\w+))?\]", line):
                current = sections[heading[1]] = dict(sections[heading[2]]) if heading[2] else {}
            elif line and not line.startswith("#"):
                key, value = line.split(None, 1)
                current[key] = value
        return header, sections

    def _append(self, section, shift):
        bars = section["chords"].count("|") + 1
        notes = self._pitched(section, bars, shift) + self._drums(section, bars)
        for note in notes:
            note.beat += self.beats
        self.notes += notes
        self.section_beats.append(self.beats)
        self.beats += bars * BEATS_PER_BAR

    def _pitched(self, section, bars, shift):
        chords = _steps(section["chords"], bars)
        notes = []
        for part in (part for part in self.programs if part in section and part != "kit"):
            line, octaves = section[part], 0
            if double := re.fullmatch(r"=(\w+)([+-]\d)?", line):
                line, octaves = section[double[1]], int(double[2] or 0)
            for beat, length, symbol in _steps(line, bars):
                chord = [name for start, _, name in chords if start <= beat][-1]
                velocity = 88 + 8 * (beat % 1 == 0) + 8 * (length >= 1)
                notes += [Note(part, beat, length, key + 12 * octaves, velocity)
                          for key in _keys(symbol, chord, part, shift)]
        return notes

    def _drums(self, section, bars):
        def hits(drum, line, bars, offset=0):
            key, velocity = DRUMS[drum]
            return [Note(drum, offset + beat, 0.25, key, velocity if symbol == "x" else int(velocity * 0.66))
                    for beat, _, symbol in _steps(line, bars)]

        notes = [note for drum in DRUMS if drum in section for note in hits(drum, section[drum], bars)]
        if "fill" in section:
            last_bar = (bars - 1) * BEATS_PER_BAR
            fill = [note for drum, line in self._sections[section["fill"]].items()
                    for note in hits(drum, line, 1, last_bar)]
            start = min(note.beat for note in fill)
            notes = [note for note in notes if note.beat < start or note.part == "kick"] + fill
        if section.get("splash") == "yes":
            notes += hits("crash", "x", 1)
        return notes

    def _swing(self, offbeat):
        """Moves the middle of each beat to the given fraction of it."""
        def swung(beat):
            whole, part = divmod(beat, 1)
            return whole + (2 * part * offbeat if part <= 0.5 else 1 - 2 * (1 - part) * (1 - offbeat))

        for note in self.notes:
            note.beat, note.beats = swung(note.beat), swung(note.beat + note.beats) - swung(note.beat)

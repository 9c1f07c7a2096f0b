"""Turns a score into a finished stereo recording: each part is levelled by measurement, then the whole is limited.

Songs end at one integrated loudness, so that none sounds louder than another in the song list."""

from collections import namedtuple

import numpy as np

from sampler import Sampler
from score import DRUMS
from wave_io import RATE, filtered, gain, integrated_loudness, loudness

SONG_DB = -17
SONG_LUFS = -15.5
LEVELLING_PASSES = 2
LOOP_DB = -21  # Lower, to leave room for the sounds of the climb.
CEILING_DB = -2.5
TAIL_SECONDS = 2

Channel = namedtuple("Channel", "level_db pan reverb low_cut legato")
CHANNELS = {
    "lead": Channel(0, 0, 0.35, 140, 0.9),
    "echo": Channel(-6, 0.25, 0.5, 200, 0.9),
    "bass": Channel(-4, 0, 0, 35, 0.85),
    "riff": Channel(-6, -0.35, 0.15, 90, 0.8),
    "comp": Channel(-6.5, -0.4, 0.3, 150, 0.8),
    "arp": Channel(-9, 0.5, 0.45, 200, 0.9),
    "pad": Channel(-11, 0.1, 0.7, 220, 0.97),
    "kit": Channel(-2.5, 0, 0.15, 35, 0.9),
}


def stem(score, part):
    channel = CHANNELS[part]
    notes = [(score.seconds(note.beat), score.seconds(note.beats) * channel.legato, note.key, note.velocity)
             for note in score.notes if part == ("kit" if note.part in DRUMS else note.part)]
    with Sampler(score.programs[part], part == "kit", channel.pan, channel.reverb) as sampler:
        samples = sampler.play(notes, score.seconds(score.beats) + TAIL_SECONDS)
    samples = filtered(samples, lambda f: 1 / np.sqrt(1 + (channel.low_cut / f) ** 4))
    return samples * gain(channel.level_db + score.trims_db.get(part, 0) - loudness(samples, percentile=90))


def _limited(samples, level_db):
    """Looks ahead for peaks and ducks smoothly round them. It wraps at the ends, so a loop stays seamless."""
    block, reach = 64, 6
    samples = samples * gain(level_db - loudness(samples))
    peaks = np.maximum.reduceat(np.abs(samples).max(axis=1), np.arange(0, len(samples), block))
    allowed = gain(CEILING_DB) / np.maximum(peaks, gain(CEILING_DB))
    held = np.min([np.roll(allowed, shift) for shift in range(-reach, 3 * reach)], axis=0)
    smooth = np.mean([np.roll(held, shift) for shift in range(1 - reach, reach)], axis=0)
    return samples * np.interp(np.arange(len(samples)) / block, np.arange(len(smooth)) + 0.5, smooth)[:, None]


def _band(score):
    return sum(stem(score, part) for part in score.programs)


def song(score):
    """The limiter squeezes a busy song more than a sparse one, so its level is set again from what it gave."""
    band, level_db = _band(score), SONG_DB
    for _ in range(LEVELLING_PASSES):
        level_db += SONG_LUFS - integrated_loudness(_limited(band, level_db))
    samples = _limited(band, level_db)
    return samples * np.minimum(np.arange(len(samples), 0, -1) / (TAIL_SECONDS * RATE), 1)[:, None]


def loop(score):
    """What rings on past the last bar is laid over the first."""
    body, tail = np.split(_band(score), [round(score.seconds(score.beats) * RATE)])
    body[: len(tail)] += tail * np.linspace(1, 0, len(tail))[:, None]
    return _limited(body, LOOP_DB)

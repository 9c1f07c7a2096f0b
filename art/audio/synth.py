"""The building blocks of the sound effects. Each returns mono samples; times are seconds, pitches Hz."""

import numpy as np

from wave_io import RATE, filtered

_random = np.random.default_rng(0)

# The first three formants of each vowel, for a low voice.
VOWELS = {
    "a": (760, 1250, 2600), "e": (520, 1850, 2550), "i": (300, 2250, 3000),
    "o": (500, 880, 2500), "u": (340, 800, 2350), "^": (620, 1200, 2500),
}


def reseed(name):
    """Makes a sound's noise depend on its name alone, so that rendering is repeatable."""
    global _random
    _random = np.random.default_rng(list(name.encode()))


def uniform(low, high):
    return _random.uniform(low, high)


def pitch(midi):
    return 440 * 2 ** ((midi - 69) / 12)


def clock(length):
    return np.arange(int(length * RATE)) / RATE


def curve(points, length):
    """Evenly spaced values joined by straight lines."""
    points = np.atleast_1d(points)
    return np.interp(clock(length), np.linspace(0, length, len(points)), points)


def strike(length, attack=0.001):
    """An envelope that rises at once and has died away by the end."""
    t = clock(length)
    return np.minimum(t / attack, 1) * np.exp(-5 * t / length) * (1 - (t / length) ** 4)


def hold(length, attack=0.005, release=0.04):
    t = clock(length)
    return np.minimum(t / attack, 1) * np.minimum((length - t) / release, 1)


def tone(pitches, length, harmonics=(1,)):
    phase = 2 * np.pi * np.cumsum(curve(pitches, length)) / RATE
    return sum(level * np.sin(number * phase) for number, level in enumerate(harmonics, 1))


def noise(low, high, length):
    white = _random.standard_normal(len(clock(length)))
    band = filtered(white, lambda f: 1 / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 6)))
    return band / (3 * band.std())


def mix(*layers):
    """Sums layers, each either samples or (start, samples)."""
    placed = [(int(layer[0] * RATE), layer[1]) if isinstance(layer, tuple) else (0, layer) for layer in layers]
    out = np.zeros(max(start + len(samples) for start, samples in placed))
    for start, samples in placed:
        out[start : start + len(samples)] += samples
    return out


def puff(low, high, length):
    return noise(low, high, length) * strike(length)


def thump(start, end, length):
    return tone(end + (start - end) * np.exp(-np.arange(24) / 3), length, (1, 0.35, 0.12)) * strike(length)


def _struck(frequency, length, modes):
    return mix(*(level * tone(frequency * ratio, length * life) * strike(length * life)
                 for ratio, level, life in modes if frequency * ratio < 14000))


def wood(midi, length=0.15):
    return _struck(pitch(midi), length, ((1, 1, 1), (2, 0.15, 0.6), (3.95, 0.3, 0.3)))


def bell(midi, length=0.5):
    return _struck(pitch(midi), length, ((1, 1, 1), (2, 0.35, 0.7), (3.01, 0.14, 0.4), (5.4, 0.07, 0.15)))


def beep(midi, length):
    return tone(pitch(midi), length, (1, 0.12, 0.25, 0, 0.08)) * hold(length, 0.003, length / 2)


def horn(midi, length, bend=0):
    t = clock(length)
    wobble = 0.15 * np.sin(2 * np.pi * 5.5 * t) * np.minimum(t / 0.4, 1)
    pitches = pitch(midi - 0.5 * np.exp(-t / 0.02) + wobble + bend * (t / length) ** 2)
    harmonics = [np.exp(-n / 5) / n**0.7 for n in range(1, 11)]
    body = tone(pitches * 1.002, length, harmonics) + 0.6 * tone(pitches * 0.997, length, harmonics)
    return body * hold(length, 0.012, length * 0.45) * 0.6


def run(instrument, notes, step, length):
    return mix(*((index * step, instrument(note, length)) for index, note in enumerate(notes)))


def chord(instrument, notes, length):
    return run(instrument, notes, 0, length) / len(notes) ** 0.6


def whoosh(centres, length, peak=0.4):
    """Noise whose band glides through the given centres."""
    path = np.log2(curve(centres, length))
    bands = [noise(2**octave / 1.2, 2**octave * 1.2, length) * np.exp(-((path - octave) / 0.45) ** 2)
             for octave in np.arange(path.min(), path.max() + 0.5, 0.5)]
    return sum(bands) * np.interp(clock(length), (0, peak * length, length), (0.25, 1, 0)) ** 1.5 * hold(length)


def rubble(count, length, low=300, high=2500):
    """Stones that clatter thickly at first and thin out."""
    def stone(progress):
        centre = np.exp(uniform(np.log(low), np.log(high)))
        body = puff(centre / 1.4, centre * 1.6, uniform(0.02, 0.07))
        return progress * length, body * uniform(0.4, 1) * (1 - 0.85 * progress)
    return mix(stone(0), *(stone(uniform(0, 1) ** 1.6) for _ in range(count)))


def voice(vowels, pitches, length, size=1.0, breath=0.05):
    """A cry that glides through vowels; a larger size raises the formants to a smaller throat."""
    fundamental = curve(pitches, length) * (1 + 0.012 * np.sin(2 * np.pi * 7 * clock(length)))
    phase = 2 * np.pi * np.cumsum(fundamental) / RATE
    formants = [curve([VOWELS[vowel][index] * size for vowel in vowels], length) for index in range(3)]
    out = np.zeros(len(phase))
    for number in range(1, int(5000 / np.min(pitches))):
        frequency = number * fundamental
        level = sum(weight / (1 + ((frequency - formant) / width) ** 2)
                    for formant, weight, width in zip(formants, (1, 0.7, 0.3), (120, 150, 220)))
        out += (level + 0.25 * (number == 1)) / number**0.5 * np.sin(number * phase)
    out = out / np.abs(out).max() + breath * noise(900, 4000, length)
    return out * hold(length, 0.015, length * 0.4)


def room(samples, length=0.5, amount=0.18):
    tail = puff(300, 5000, length)
    size = len(samples) + len(tail)
    wet = np.fft.irfft(np.fft.rfft(samples, size) * np.fft.rfft(tail / np.linalg.norm(tail), size), size)
    return mix(samples, (0.015, wet * amount * 0.6))

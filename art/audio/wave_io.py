"""Reading, writing and measuring audio as numpy arrays of frames by channels."""

import subprocess
from pathlib import Path

import numpy as np

RATE = 44100
# The game mixes at this rate. A song made at another is converted as it plays, and the converter's
# step, rounded, moves the music a few milliseconds away from the song's clock over two minutes.
SONG_RATE = 48000
CONTENT = Path(__file__).resolve().parents[2] / "content"


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def gain(level_db):
    return 10 ** (level_db / 20)


def read(path, channels, rate=RATE):
    command = ["sox", "-V1", str(path), "-t", "f32", "-r", str(rate), "-c", str(channels), "-"]
    data = subprocess.run(command, check=True, capture_output=True).stdout
    return np.frombuffer(data, np.float32).reshape(-1, channels)


def write_ogg(path, samples, quality, rate=RATE):
    """Encodes at the given rate, converting first when it is not the one the samples were made at."""
    channels = 1 if samples.ndim == 1 else samples.shape[1]
    command = ["oggenc", "-Q", "-r", "-C", str(channels), "-R", str(rate), "-q", str(quality), "-s", "1"]
    data = np.round(samples * 32767).astype("<i2").tobytes()
    if rate != RATE:
        convert = ["sox", "-V1", "-t", "s16", "-r", str(RATE), "-c", str(channels), "-", "-t", "s16", "-r", str(rate),
                   "-", "rate", "-v"]
        data = subprocess.run(convert, input=data, check=True, capture_output=True).stdout
    subprocess.run([*command, "-o", str(path), "-"], input=data, check=True)


def filtered(samples, response):
    """Applies a zero-phase filter given as a function from frequency to gain."""
    size = 1 << len(samples).bit_length()
    curve = response(np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1e-3))
    return np.fft.irfft(np.fft.rfft(samples.T, size) * curve, size).T[: len(samples)]


def loudness(samples, window=0.4, percentile=75):
    """The level in dB of the louder stretches, weighted roughly as the ear hears it."""
    mono = samples if samples.ndim == 1 else samples.mean(axis=1)
    size = int(window * RATE)
    mono = np.pad(mono, (0, -len(mono) % size))
    heard = filtered(mono, lambda f: f / np.hypot(f, 90) * (1 + 0.55 * f**2 / (f**2 + 1700**2)))
    return decibels(np.sqrt(np.percentile((heard.reshape(-1, size) ** 2).mean(axis=1), percentile)))


def _k_weighting(f):
    """The magnitude of EBU R128's two-stage weighting filter: a shelf for the head and a low cut."""
    def biquad(b, a):
        z = np.exp(-2j * np.pi * f / RATE)
        return np.abs(np.polyval(b[::-1], z) / np.polyval(a[::-1], z))

    w0, gain_ratio, q = 2 * np.pi * 1681.974450955533 / RATE, 10 ** (3.999843853973347 / 40), 0.7071752369554196
    alpha, cos, root = np.sin(w0) / (2 * q), np.cos(w0), np.sqrt(gain_ratio)
    shelf = biquad([gain_ratio * ((gain_ratio + 1) + (gain_ratio - 1) * cos + 2 * root * alpha),
                    -2 * gain_ratio * ((gain_ratio - 1) + (gain_ratio + 1) * cos),
                    gain_ratio * ((gain_ratio + 1) + (gain_ratio - 1) * cos - 2 * root * alpha)],
                   [(gain_ratio + 1) - (gain_ratio - 1) * cos + 2 * root * alpha,
                    2 * ((gain_ratio - 1) - (gain_ratio + 1) * cos),
                    (gain_ratio + 1) - (gain_ratio - 1) * cos - 2 * root * alpha])
    w0, q = 2 * np.pi * 38.13547087602444 / RATE, 0.5003270373238773
    alpha, cos = np.sin(w0) / (2 * q), np.cos(w0)
    low_cut = biquad([(1 + cos) / 2, -(1 + cos), (1 + cos) / 2], [1 + alpha, -2 * cos, 1 - alpha])
    return shelf * low_cut


def integrated_loudness(samples):
    """EBU R128's integrated loudness in LUFS: 400 ms blocks, gated absolutely at -70 and relatively 10 LU down."""
    size, hop = int(0.4 * RATE), int(0.1 * RATE)
    weighted = filtered(samples, _k_weighting) ** 2
    starts = np.arange(0, len(weighted) - size + 1, hop)
    sums = np.cumsum(np.vstack([np.zeros((1, weighted.shape[1])), weighted]), axis=0)
    power = ((sums[starts + size] - sums[starts]) / size).sum(axis=1)

    def level(blocks):
        return -0.691 + 10 * np.log10(max(blocks.mean(), 1e-12))

    loud = power[-0.691 + 10 * np.log10(np.maximum(power, 1e-12)) > -70]
    return level(loud[-0.691 + 10 * np.log10(np.maximum(loud, 1e-12)) > level(loud) - 10])

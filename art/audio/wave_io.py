"""Reading, writing and measuring audio as numpy arrays of frames by channels."""

import subprocess
from pathlib import Path

import numpy as np

RATE = 44100
CONTENT = Path(__file__).resolve().parents[2] / "content"


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def gain(level_db):
    return 10 ** (level_db / 20)


def read(path, channels):
    command = ["sox", "-V1", str(path), "-t", "f32", "-r", str(RATE), "-c", str(channels), "-"]
    data = subprocess.run(command, check=True, capture_output=True).stdout
    return np.frombuffer(data, np.float32).reshape(-1, channels)


def write_ogg(path, samples, quality):
    channels = 1 if samples.ndim == 1 else samples.shape[1]
    command = ["oggenc", "-Q", "-r", "-C", str(channels), "-R", str(RATE), "-q", str(quality), "-s", "1"]
    data = np.round(samples * 32767).astype("<i2").tobytes()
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

"""Plays notes on one General MIDI instrument through the FluidSynth library."""

import ctypes
import ctypes.util

import numpy as np

from wave_io import RATE

SOUNDFONT = b"/usr/share/sounds/sf3/MuseScore_General_Full.sf3"
DRUM_CHANNEL = 9
PAN, REVERB_SEND = 10, 91
MAX_LATENCY = 0.025

_fluid = ctypes.CDLL(ctypes.util.find_library("fluidsynth"))
_fluid.new_fluid_settings.restype = _fluid.new_fluid_synth.restype = ctypes.c_void_p


class Sampler:
    def __init__(self, program, is_drums, pan, reverb):
        self._settings = ctypes.c_void_p(_fluid.new_fluid_settings())
        _fluid.fluid_settings_setint(self._settings, b"synth.dynamic-sample-loading", 1)
        _fluid.fluid_settings_setint(self._settings, b"synth.chorus.active", 0)
        for name, value in {b"room-size": 0.6, b"damp": 0.4, b"width": 1.0, b"level": 0.7}.items():
            _fluid.fluid_settings_setnum(self._settings, b"synth.reverb." + name, ctypes.c_double(value))
        self._synth = ctypes.c_void_p(_fluid.new_fluid_synth(self._settings))
        self._channel = DRUM_CHANNEL if is_drums else 0
        if _fluid.fluid_synth_sfload(self._synth, SOUNDFONT, 0) < 0:
            raise FileNotFoundError(SOUNDFONT)
        _fluid.fluid_synth_program_change(self._synth, self._channel, program)
        _fluid.fluid_synth_cc(self._synth, self._channel, PAN, int(64 + 63 * pan))
        _fluid.fluid_synth_cc(self._synth, self._channel, REVERB_SEND, int(127 * reverb))

    def __enter__(self):
        return self

    def __exit__(self, *_):
        _fluid.delete_fluid_synth(self._synth)
        _fluid.delete_fluid_settings(self._settings)

    def play(self, notes, length):
        """Renders (start, duration, key, velocity) notes, each struck early by its key's latency."""
        latency = {key: self._latency(key) for key in sorted({note[2] for note in notes})}
        return self._render([(max(start - latency[key], 0), duration, key, velocity)
                             for start, duration, key, velocity in notes], length)

    def _latency(self, key):
        """The time from striking a key until it has a quarter of its early strength."""
        level = np.abs(self._render([(0, 0.08, key, 100)], 0.1)).max(axis=1)
        _fluid.fluid_synth_all_sounds_off(self._synth, -1)
        self._render([], 1.5)
        return min(np.argmax(level > level.max() / 4) / RATE, MAX_LATENCY)

    def _render(self, notes, length):
        out = np.zeros((int(length * RATE), 2), np.float32)
        events = [(start, velocity, key) for start, _, key, velocity in notes]
        events += [(start + duration, 0, key) for start, duration, key, _ in notes]
        done = 0
        for time, velocity, key in sorted(events):
            frame = min(int(time * RATE), len(out))
            self._write(out[done:frame])
            done = frame
            _fluid.fluid_synth_noteon(self._synth, self._channel, key, velocity)
        self._write(out[done:])
        return out

    def _write(self, frames):
        if len(frames):
            address = ctypes.c_void_p(frames.ctypes.data)
            _fluid.fluid_synth_write_float(self._synth, len(frames), address, 0, 2, address, 1, 2)

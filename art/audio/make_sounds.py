"""Synthesises every sound effect into content/Sounds. Arguments name the sounds to make; none means all."""

import sys

import numpy as np

from synth import (beep, bell, chord, clock, hold, horn, mix, puff, reseed, room, rubble, run, strike,
                   thump, tone, uniform, voice, whoosh, wood)
from wave_io import CONTENT, RATE, gain, loudness, write_ogg

PEAK_DB = -2
FEMALE = (1.65, 1.3)  # Factors on a cry's pitch and formants.
MALE = (1.0, 1.1)


def grab(body):
    """A chalky pat. It has no clear pitch, so that it suits a song in any key."""
    return mix(thump(body * 2.2, body, 0.075), 1.1 * puff(body * 3, body * 9, 0.04), 0.25 * puff(2500, 6000, 0.07))


def cry(speaker, vowels, pitches, length):
    return voice(vowels, np.array(pitches) * speaker[0], length, speaker[1])


def hup(speaker):
    return mix(0.25 * puff(800, 3000, 0.06), (0.02, cry(speaker, "^^u", (230, 290, 330), 0.11)),
               (0.15, 0.15 * puff(300, 1500, 0.03)))


def ow(speaker):
    return cry(speaker, "aaou", (290, 350, 280, 200), 0.3)


def uh_oh(speaker):
    return mix(cry(speaker, "^", (290, 305), 0.09), (0.13, cry(speaker, "oou", (250, 235, 215), 0.17)))


def yay(speaker):
    return cry(speaker, "ieaeei", (230, 320, 370, 380, 360, 310), 0.5)


def whoa(speaker):
    return cry(speaker, "uaaaao", (300, 400, 370, 310, 250, 180), 0.9)


def crowd():
    shouts = [(uniform(0, 0.3), voice(("ieaei", "uoaao")[index % 2], np.array((0.8, 1.1, 1.15, 1.05, 0.85))
                                      * uniform(220, 520), uniform(0.7, 1.3), uniform(1, 1.3), 0.2) * 0.3)
              for index in range(20)]
    return room(mix(rubble(130, 1.8, 900, 2600), *shouts), 0.7, 0.5)


def smash(depth, length):
    return room(mix(thump(depth * 3, depth, length * 0.6), 1.3 * puff(120, 1600, length * 0.6),
                    0.8 * puff(1200, 5000, 0.06), 0.7 * rubble(int(45 * length), length)))


def buzz(length):
    flutter = 0.7 + 0.3 * np.sin(2 * np.pi * 25 * clock(length))
    hum = tone(100, length, [1 / n**0.8 for n in range(1, 24)]) * flutter * 0.3
    return mix(hum * hold(length, 0.004, 0.12), 0.6 * rubble(int(40 * length), length * 0.9, 2500, 6000))


def sparkle(notes, step=0.06, length=0.5):
    return room(run(bell, notes, step, length))


def fanfare(lead_in, step, final, length):
    arrival = len(lead_in) * step
    return room(mix(run(horn, lead_in, step, step), (arrival, chord(horn, final, length)),
                    (arrival, 0.6 * thump(180, 80, 0.4)), (arrival, 0.2 * puff(4000, 10000, length)),
                    (arrival, 0.3 * run(bell, [note + 24 for note in final], 0.07, 0.7))), 0.8, 0.3)


def lament(notes, step):
    return room(mix(run(horn, notes[:-1], step, step), ((len(notes) - 1) * step, horn(notes[-1], 0.8, -1)),
                    0.4 * run(wood, [note - 12 for note in notes], step, 0.5)))


def blip(pitches, length):
    return tone(pitches, length, (1, 0.15)) * strike(length)


# Name: (loudness in dB, recipe). The loudness sets the balance, so every sound is played at full volume.
SOUNDS = {
    "hand01": (-24, lambda: grab(190)),
    "hand02": (-24, lambda: grab(225)),
    "gasps": (-21, lambda: mix(whoosh((2600, 1400, 700), 0.28, 0.1), 0.6 * thump(220, 90, 0.14))),
    "missF": (-17, lambda: ow(FEMALE)),
    "missM": (-17, lambda: ow(MALE)),
    "cutComboF": (-21, lambda: uh_oh(FEMALE)),
    "cutComboM": (-21, lambda: uh_oh(MALE)),
    "jumpF": (-19, lambda: hup(FEMALE)),
    "jumpM": (-19, lambda: hup(MALE)),
    "yayF": (-16, lambda: yay(FEMALE)),
    "yayM": (-16, lambda: yay(MALE)),
    "fallF": (-17, lambda: whoa(FEMALE)),
    "fallM": (-17, lambda: whoa(MALE)),
    "land": (-20, lambda: mix(thump(240, 85, 0.18), 0.6 * puff(300, 2200, 0.14))),

    "fallWarn": (-17, lambda: run(beep, (81, 76, 81, 76), 0.12, 0.1)),
    "rockWhoosh": (-19, lambda: mix(whoosh((1500, 900, 400, 180), 0.9), 0.2 * rubble(14, 0.7))),
    "clash01": (-15, lambda: smash(95, 0.45)),
    "clash02": (-15, lambda: smash(115, 0.4)),
    "rockSlide": (-21, lambda: mix(whoosh((180, 300, 480), 0.45, 0.8), 0.6 * rubble(40, 0.4, 200, 1100))),
    "rockImpact": (-15, lambda: smash(65, 0.6)),
    "cracking": (-22, lambda: mix(puff(1200, 6000, 0.025), rubble(14, 0.22, 700, 4500))),
    "collapse": (-16, lambda: mix(smash(60, 1.1), (0.18, 0.5 * smash(85, 0.7)))),
    "electricity": (-24, lambda: buzz(0.8)),
    "zap": (-17, lambda: mix(buzz(0.3), 0.6 * thump(2600, 240, 0.3))),

    "countBeep": (-18, lambda: mix(beep(72, 0.16), 0.5 * wood(72))),
    "countGo": (-15, lambda: room(mix(chord(beep, (72, 79, 84), 0.55), 0.5 * bell(84)))),
    "buzzer": (-15, lambda: room(mix(thump(300, 110, 0.12), chord(horn, (67, 72, 76), 0.6)))),
    "checkpoint": (-15, lambda: mix(smash(110, 0.5), (0.05, 0.6 * sparkle((79, 84, 88, 91))))),
    "elevator": (-20, lambda: mix(thump(200, 90, 0.15), 0.5 * whoosh((250, 700, 1500, 900), 1.5, 0.6),
                                  0.2 * tone((90, 170, 210, 150), 1.5, (1, 0.6, 0.4, 0.2)) * hold(1.5, 0.1, 0.4),
                                  (1.4, 0.5 * bell(88, 0.7)))),
    "feverStart": (-16, lambda: mix(whoosh((400, 1500, 5000), 0.6, 0.7), sparkle((72, 76, 79, 84, 88, 91, 96)) / 2)),
    "timeWarn": (-21, lambda: run(wood, (88, 83), 0.09, 0.08)),
    "getCoin": (-23, lambda: mix(0.6 * bell(91, 0.08), (0.04, bell(96, 0.22)))),
    "getItem": (-19, lambda: mix(blip((400, 1200), 0.12), (0.04, 0.6 * sparkle((79, 86, 91), 0.05, 0.3)))),

    "cheer": (-20, crowd),
    "win": (-15, lambda: fanfare((67, 72, 74, 76, 74, 79), 0.11, (60, 67, 76, 84), 1.1)),
    "lose": (-18, lambda: lament((67, 63, 65, 62, 60), 0.2)),
    "gameOver": (-17, lambda: mix(thump(160, 55, 0.7), room(chord(horn, (48, 55, 63), 0.9)))),
    "medal": (-16, lambda: mix(thump(260, 110, 0.15), room(chord(bell, (79, 86, 91), 1.0)))),
    "newRecord": (-15, lambda: fanfare((72, 76, 81), 0.09, (67, 74, 79, 83), 0.7)),

    "click": (-24, lambda: mix(blip((620, 900), 0.06), 0.3 * puff(1500, 5000, 0.012))),
    "select": (-22, lambda: run(wood, (79, 84), 0.045, 0.12)),
    "ok": (-19, lambda: sparkle((79, 88), 0.08, 0.35)),
    "outClick": (-21, lambda: run(wood, (62, 58), 0.09, 0.16)),
    "clickOut": (-22, lambda: mix(blip((640, 330), 0.11), (0.07, 0.7 * wood(58)))),
    "whoosh": (-27, lambda: whoosh((500, 1400, 2600), 0.22)),
    "tick": (-29, lambda: wood(91, 0.035)),
    "coinCollect": (-25, lambda: mix(bell(96, 0.16), 0.4 * bell(103, 0.08))),
    "msgNormal": (-22, lambda: mix(blip((350, 800), 0.09), (0.05, 0.6 * bell(84, 0.25)))),
    "msgUnlock": (-16, lambda: mix(rubble(3, 0.08, 1500, 3500), (0.08, sparkle((72, 79, 84, 86, 91, 96), 0.075, 0.9)))),
    "buy": (-18, lambda: mix(0.8 * rubble(8, 0.1, 3000, 7000), thump(320, 160, 0.08), (0.07, sparkle((88, 93), 0.05)))),
    "reward": (-17, lambda: sparkle((76, 79, 84, 81, 88, 91, 96), 0.065, 0.6)),
}


def finished(samples, level_db):
    """Sets the loudness, rounds off any peaks above the ceiling and cuts the inaudible ends."""
    samples = samples * gain(level_db - loudness(samples, 0.1, 100))
    samples = gain(PEAK_DB) * np.tanh(samples / gain(PEAK_DB))
    audible = np.flatnonzero(np.abs(samples) > gain(-60))
    samples = samples[audible[0] : audible[-1]]
    return samples * np.minimum(np.arange(len(samples), 0, -1) / (0.004 * RATE), 1)


def main():
    for name in sys.argv[1:] or SOUNDS:
        level_db, recipe = SOUNDS[name]
        reseed(name)
        write_ogg(CONTENT / "Sounds" / f"{name}.ogg", finished(recipe(), level_db), quality=5)


if __name__ == "__main__":
    main()

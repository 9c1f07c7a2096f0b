"""The six climbers. Each function dresses a figure and says how its rig differs."""

from dataclasses import dataclass, field

from anatomy import (ARM, FOOT, INK, LEG, STEEL, TORSO, WHITE, Skull, arms, blush, brows, eyes,
                     grin, harness, legs, nose_and_ears, shoes, tail_skin, torso, tuft)
from figure import oval, star
from skeleton import (BACK, CHEST, ELBOW_X, EYE_HEIGHT, EYES, FORWARD, HEAD, KNEE_HEIGHT, LEG_X,
                      MOUTH, MOUTH_HEIGHT, PELVIS, RIGHT, SHOULDER_HEIGHT, UP)


@dataclass
class Traits:
    hand_colour: int
    rig: dict = field(default_factory=dict)


def pia(figure):
    """A sprinter on the wall, with a high ponytail."""
    skin, hair, shine = 0xFFCBA4, 0x8A3E22, 0xA85430
    top, tights, teal, yellow = 0xFF4F87, 0x3A4C9C, 0x1FD6C4, 0xFFD23C
    skull = Skull()
    skull.build(figure, skin)
    eyes(figure, 0x1E9E8C, lashes=True)
    brows(figure, hair, height=0.088, width=0.013)
    grin(figure)
    blush(figure, 0xFFA193)
    nose_and_ears(figure, skin)
    skull.cap(figure, (52, 56, 72, 96, 118, 132, 136),
              [(0, 0.035, hair), (0.25, 0.036, shine), (0.45, 0.036, hair), (0.62, 0.036, teal),
               (0.7, 0.05, teal), (0.78, 0.036, hair), (0.95, 0.026, hair), (1, -0.008, hair)])
    for start, end, width in (((14, 40), (-30, 72), 0.07), ((-14, 40), (-58, 82), 0.06),
                              ((20, 42), (50, 76), 0.055)):
        skull.lock(figure, start, end, width, shine, 0.028, -0.012)
    with figure.both_sides():
        skull.lock(figure, (66, 60), (68, 126), 0.04, hair, 0.022)

    chain = ((0, -0.2, 1.43), (0, -0.35, 1.46), (0, -0.42, 1.29), (0, -0.37, 1.04))
    figure.tube([((0, -0.17, 1.4), 0.04, hair), ((0, -0.26, 1.49), 0.068, shine),
                 ((0, -0.36, 1.47), (0.11, 0.085), hair), ((0, -0.42, 1.34), (0.12, 0.092)),
                 ((0, -0.4, 1.2), (0.085, 0.066)), ((0.02, -0.38, 1.1), 0.04),
                 ((0.06, -0.42, 1.01), 0)], tail_skin(HEAD, chain), 8)
    figure.blob((0, -0.215, 1.445), (0.08, 0.08, 0.036), yellow, HEAD, 8, 4, turn=(45, 0, 0))

    torso(figure, [(0.45, 0, tights), (0.48, (0.125, 0.09)), (0.55, (0.155, 0.115)),
                   (0.63, (0.13, 0.1), top), (0.68, (0.128, 0.102), WHITE),
                   (0.715, (0.132, 0.106), top), (0.83, (0.15, 0.115)), (0.91, (0.135, 0.09)),
                   (0.95, (0.07, 0.06), skin), (0.96, 0.05), (1.02, 0.05)])
    figure.decal(star(0, 0.81, 0.062), WHITE, TORSO, 2, BACK)
    figure.decal(star(0, 0.81, 0.045), yellow, TORSO)
    arms(figure, [(0.09, 0.04, top), (0.16, 0.064), (0.235, 0.06, WHITE), (0.255, 0.058, skin),
                  (0.26, 0.046), (0.335, 0.042), (0.375, 0.041), (0.43, 0.045), (0.59, 0.034)])
    legs(figure, [(0.57, 0.055, tights), (0.49, 0.076), (0.37, 0.064), (0.31, 0.057),
                  (0.25, 0.057, teal), (0.225, 0.055, skin), (0.22, 0.048), (0.12, 0.038)])
    shoes(figure, yellow, top)
    harness(figure, teal, yellow)
    return Traits(skin, dict(tail=(HEAD, chain)))


def milo(figure):
    """An easy-going boulderer in a bobble hat and a hoodie."""
    skin, hair, hat, cream = 0xB5744A, 0x2E1F1C, 0xF0402F, 0xFFF1D6
    hoodie, hem, shorts, orange = 0x2F8DF5, 0x1F66CC, 0xE6C07A, 0xFF9420
    skull = Skull()
    skull.build(figure, skin, polars=(50, 72, 90, 106, 122, 140, 160))
    eyes(figure, 0x7A4520)
    brows(figure, hair, height=0.082, width=0.02)
    grin(figure, 0.062, 0.046)
    blush(figure, 0xC86A4E)
    nose_and_ears(figure, skin)
    skull.cap(figure, (60, 66, 84, 100, 104),
              [(0, 0.1, hat), (0.22, 0.078, hat), (0.42, 0.05, cream), (0.52, 0.04, hat),
               (0.74, 0.028, 0xD42C24), (0.77, 0.052, 0xD42C24), (0.98, 0.046, 0xD42C24),
               (1, -0.005, hat)], 20)
    figure.blob((0, -0.03, 1.61), 0.078, cream, HEAD, 10, 6)
    with figure.both_sides():
        for azimuth, polar, tip in ((72, 76, 104), (112, 88, 126), (140, 95, 136), (167, 98, 140)):
            skull.lock(figure, (azimuth, polar), (azimuth - 5, tip), 0.062, hair, 0.006, 0.025)

    torso(figure, [(0.44, 0, shorts), (0.48, (0.135, 0.095)), (0.56, (0.155, 0.115)),
                   (0.625, (0.14, 0.11), hem), (0.63, (0.162, 0.126)),
                   (0.665, (0.166, 0.13), hoodie), (0.72, (0.176, 0.138)), (0.84, (0.168, 0.128)),
                   (0.92, (0.14, 0.1)), (0.96, 0.055, skin), (1.02, 0.055)])
    figure.decal([(-0.085, 0.69), (0, 0.69), (0.085, 0.69), (0.03, 0.79), (0, 0.755),
                  (-0.025, 0.775)], cream, TORSO, 1, BACK)
    with figure.both_sides():
        figure.stroke([(0.04, 0.9), (0.045, 0.85), (0.042, 0.79)], 0.016, cream, TORSO)
    figure.blob((0, -0.04, 0.95), (0.145, 0.135, 0.045), hem, CHEST, 10, 4, turn=(20, 0, 0))
    figure.blob((0, -0.135, 0.89), (0.115, 0.05, 0.075), hem, CHEST, 8, 4)
    arms(figure, [(0.09, 0.045, hoodie), (0.16, 0.07), (0.33, 0.061), (0.375, 0.06),
                  (0.42, 0.063, cream), (0.455, 0.063, hoodie), (0.51, 0.058, hem), (0.53, 0.042),
                  (0.59, 0.036)])
    legs(figure, [(0.57, 0.055, shorts), (0.49, 0.08), (0.36, 0.083), (0.3, 0.083, skin),
                  (0.305, 0.05), (0.24, 0.048), (0.2, 0.047, cream), (0.12, 0.044)])
    shoes(figure, hat, cream, size=1.06)
    harness(figure, 0x37405A, orange, (0.16, 0.124), 0.087, (0, -0.175))
    return Traits(skin, dict(crown=1.56, temple=0.3, back=0.15))


def juniper(figure):
    """A fox scout with tall ears and a brush as big as her body."""
    fur, cream, dark, vest, scarf = 0xFF8226, 0xFFF3DE, 0x4A2C2A, 0x2FAE62, 0xFFD23C
    skull = Skull((0.28, 0.24, 0.235), cheeks=0.12, roundness=0.95)
    skull.build(figure, lambda p: cream if p.z < 1.15 and p.y > -0.03 else fur)
    eyes(figure, 0x3E9A34, x=0.118, lashes=True)
    with figure.both_sides():
        figure.decal(oval(0.1, 1.295, 0.028, 0.016, 6), cream, HEAD)
    figure.lathe((0, 0, 1.112), FORWARD, [(0.18, (0.1, 0.062), cream), (0.26, (0.07, 0.05)),
                                          (0.31, (0.04, 0.032)), (0.325, 0)], HEAD)
    grin(figure, 0.036, 0.026, 1.103)
    figure.blob((0, 0.318, 1.135), (0.03, 0.022, 0.02), INK, HEAD, 6, 4)
    with figure.both_sides():
        figure.tube([((0.14, -0.01, 1.36), (0.095, 0.05), fur), ((0.19, -0.01, 1.48), (0.1, 0.045)),
                     ((0.228, -0.01, 1.58), (0.06, 0.03), dark), ((0.255, -0.01, 1.68), 0)], HEAD,
                    8)
        figure.decal([(0.145, 1.47), (0.19, 1.445), (0.24, 1.45), (0.24, 1.52), (0.226, 1.58),
                      (0.18, 1.53)], cream, HEAD, 2)
        tuft(figure, (0.22, 0.02, 1.15), (0.39, 0, 1.14), 0.06, cream, HEAD)
        tuft(figure, (0.2, 0.02, 1.09), (0.34, 0, 1.03), 0.052, cream, HEAD)
    for azimuth, start, end in ((180, 70, 135), (152, 95, 142), (208, 95, 142)):
        skull.lock(figure, (azimuth, start), (azimuth, end), 0.075, 0xE8661A, -0.004, 0.04)
    tuft(figure, (0, 0.08, 1.41), (0.02, 0.17, 1.52), 0.05, fur, HEAD)

    torso(figure, [(0.45, 0, fur), (0.48, (0.125, 0.09)), (0.55, (0.152, 0.115)),
                   (0.64, (0.13, 0.1), 0x1F8A4C), (0.642, (0.15, 0.12)),
                   (0.675, (0.15, 0.12), vest),
                   (0.83, (0.155, 0.12)), (0.92, (0.135, 0.09)), (0.96, 0.055, fur), (1.02, 0.055)])
    figure.decal([(0, 0.67), (0.035, 0.78), (0.06, 0.9), (0, 0.9), (-0.06, 0.9), (-0.035, 0.78)],
                 cream, TORSO, 1, rings=2)
    figure.blob((0, 0, 0.955), (0.125, 0.112, 0.042), scarf, CHEST, 10, 4)
    figure.tube([((0, -0.09, 0.95), (0.105, 0.02), scarf), ((0, -0.128, 0.87), (0.07, 0.016)),
                 ((0, -0.135, 0.78), 0)], CHEST)
    arms(figure, [(0.09, 0.04, vest), (0.16, 0.064), (0.2, 0.062, fur), (0.205, 0.05),
                  (0.335, 0.044), (0.375, 0.043), (0.43, 0.047), (0.48, 0.045, dark),
                  (0.59, 0.035)])
    legs(figure, [(0.57, 0.055, fur), (0.48, 0.078), (0.37, 0.066), (0.31, 0.054),
                  (0.24, 0.05, dark), (0.12, 0.04)])
    shoes(figure, vest, cream, dark)
    harness(figure, dark, 0x35B6F0, bag_at=(-0.135, -0.115))

    chain = ((0, -0.1, 0.53), (0.04, -0.26, 0.44), (0.13, -0.42, 0.44), (0.27, -0.54, 0.64))
    figure.tube([((0, -0.08, 0.54), 0.035, fur), ((0.015, -0.19, 0.47), 0.07),
                 ((0.06, -0.31, 0.425), 0.118), ((0.135, -0.43, 0.45), 0.138),
                 ((0.2, -0.5, 0.53), 0.12, cream), ((0.245, -0.53, 0.62), 0.075),
                 ((0.3, -0.52, 0.73), 0)], tail_skin(PELVIS, chain), 10)
    return Traits(dark, dict(crown=1.46, tail=(PELVIS, chain)))


def tumble(figure):
    """A round, shaggy yeti."""
    fur, shade, skin, horn, shorts = 0xF4F9FF, 0xCFE2FA, 0x62B4F0, 0xFFC15E, 0x8A4FE0
    skull = Skull((0.295, 0.25, 0.245), cheeks=0.14)
    skull.build(figure, fur)
    figure.blob((0, 0.13, 1.17), (0.235, 0.15, 0.16), skin, HEAD, 16, 8, 0.8)
    eyes(figure, 0x2A4FA8, x=0.095, size=0.85)
    grin(figure, 0.09, 0.048, MOUTH_HEIGHT + 0.025)
    with figure.both_sides():
        figure.decal([(0.04, 1.11), (0.054, 1.076), (0.07, 1.11)], WHITE, MOUTH, 4)
        figure.tube([((0.2, 0, 1.36), 0.058, horn), ((0.3, 0, 1.41), 0.052),
                     ((0.345, 0, 1.49), 0.036), ((0.32, 0, 1.58), 0)], HEAD, 6, FORWARD)
        tuft(figure, (0.24, 0.02, 1.19), (0.39, 0.02, 1.13), 0.07, fur, HEAD)
        tuft(figure, (0.22, 0.02, 1.1), (0.35, 0.02, 0.99), 0.07, fur, HEAD)
        skull.lock(figure, (18, 35), (30, 76), 0.07, fur, 0.012, 0.02)
        for azimuth in (120, 158):
            skull.lock(figure, (azimuth, 85), (azimuth, 138), 0.085, shade, 0.0, 0.05)
        tuft(figure, (0.04, 0, 1.42), (0.11, -0.02, 1.54), 0.05, fur, HEAD)
        tuft(figure, (0.41, -0.02, 0.885), (0.34, -0.13, 0.87), 0.05, shade, ARM)
    skull.lock(figure, (0, 30), (0, 80), 0.07, fur, 0.015, 0.025)
    skull.lock(figure, (180, 45), (180, 112), 0.1, fur, 0.005, 0.045)
    tuft(figure, (0, 0, 1.42), (0, 0.03, 1.59), 0.062, fur, HEAD)
    figure.blob((0, 0.28, 1.148), (0.032, 0.018, 0.018), 0x2F6FC4, HEAD, 6, 3)

    torso(figure, [(0.42, 0, shorts), (0.46, (0.15, 0.12)), (0.54, (0.205, 0.165)),
                   (0.62, (0.205, 0.165), fur), (0.69, (0.225, 0.182)), (0.8, (0.215, 0.172)),
                   (0.91, (0.18, 0.14)), (1.02, 0.11)], roundness=1)
    figure.decal(oval(0, 0.76, 0.115, 0.11), 0xA9D6FA, TORSO, 4, rings=2)
    for x, z in ((-0.09, 0.88), (0.09, 0.88), (0, 0.83)):
        tuft(figure, (x, -0.11, z), (x * 1.3, -0.215, z - 0.14), 0.06, shade, TORSO)
    arms(figure, [(0.1, 0.06, fur), (0.18, 0.086), (0.33, 0.072), (0.375, 0.072), (0.43, 0.082),
                  (0.525, 0.084, shade), (0.52, 0.04, skin), (0.59, 0.036)])
    legs(figure, [(0.57, 0.07, shorts), (0.48, 0.098), (0.37, 0.098, fur), (0.368, 0.08),
                  (0.31, 0.078), (0.24, 0.084), (0.12, 0.09, shade), (0.13, 0.04)])
    with figure.both_sides():
        figure.blob((LEG_X + 0.005, 0.045, 0.06), (0.085, 0.135, 0.062), skin, FOOT, 8, 4, 0.8)
        for toe in (-1, 0, 1):
            tuft(figure, (LEG_X + toe * 0.045, 0.14, 0.04), (LEG_X + toe * 0.055, 0.205, 0.025),
                 0.024, WHITE, FOOT)
    harness(figure, 0xFF5A3C, horn, (0.22, 0.18), 0.104, (0, -0.225))
    return Traits(skin, dict(crown=1.48, temple=0.31, back=0.18))


def bolt(figure):
    """A maintenance robot with a screen for a face and a springy aerial."""
    shell, dark, light, red = 0xFFC51F, 0x3A4258, 0x5CF6FF, 0xFF4438
    Skull((0.275, 0.225, 0.215), cheeks=0, roundness=0.5).build(
        figure, shell, 16, (12, 35, 60, 90, 120, 145, 168))
    figure.lathe((0, 0, 1.19), FORWARD, [(0.17, (0.238, 0.168), STEEL), (0.24, (0.228, 0.158)),
                                         (0.242, (0.208, 0.14), 0x141C34), (0.25, 0)], HEAD, 16,
                 0.5)
    with figure.both_sides():
        figure.decal(oval(0.1, EYE_HEIGHT + 0.02, 0.042, 0.06, 12), light, EYES, material="Unlit")
        figure.decal(oval(0.112, EYE_HEIGHT + 0.045, 0.013, 0.015, 6), WHITE, EYES, 1,
                     material="Unlit")
        figure.decal(oval(0.155, 1.12, 0.022, 0.011, 6), 0xFF6FA8, HEAD, material="Unlit")
        figure.lathe((0, 0, 1.21), RIGHT, [(0.26, 0.095, dark), (0.305, 0.09, red), (0.31, 0.062),
                                           (0.335, 0.05), (0.34, 0)], HEAD)
    figure.stroke(oval(0, MOUTH_HEIGHT + 0.045, 0.055, 0.036, 6, 200, 340), 0.018, light, MOUTH,
                  material="Unlit")
    for z in (1.15, 1.21, 1.27):
        figure.stroke([(x, z) for x in (-0.125, -0.11, 0, 0.11, 0.125)], 0.028, dark, HEAD, 1, BACK)
    chain = ((0, -0.1, 1.42), (0, -0.11, 1.5), (0, -0.12, 1.58), (0, -0.13, 1.67))
    aerial = tail_skin(HEAD, chain)
    figure.tube([(chain[0], 0.05, dark), ((0, -0.105, 1.46), 0.014), (chain[1], 0.012, STEEL),
                 (chain[2], 0.012), (chain[3], 0.012)], aerial)
    figure.blob(chain[3], 0.047, red, aerial, material="Unlit")

    torso(figure, [(0.45, 0, dark), (0.47, (0.11, 0.085)), (0.55, (0.14, 0.105)),
                   (0.63, (0.11, 0.09)),
                   (0.67, (0.11, 0.09), shell), (0.675, (0.145, 0.115)), (0.74, (0.165, 0.13)),
                   (0.9, (0.17, 0.13)), (0.945, (0.13, 0.1), STEEL), (0.95, 0.05), (1.03, 0.05)],
          roundness=0.6)
    figure.decal(oval(0, 0.81, 0.058, 0.058), dark, TORSO)
    figure.decal(oval(0, 0.81, 0.04, 0.04), light, TORSO, 1, material="Unlit")
    figure.blob((0, -0.13, 0.81), (0.11, 0.035, 0.095), dark, CHEST, 8, 4, 0.4)
    for z, colour in ((0.77, 0x5CFF8A), (0.81, 0x5CFF8A), (0.85, light)):
        figure.decal([(-0.06, z - 0.012), (0.06, z - 0.012), (0.06, z + 0.012), (-0.06, z + 0.012)],
                     colour, CHEST, 1, BACK, "Unlit")
    arms(figure, [(0.12, 0.05, red), (0.18, 0.074), (0.235, 0.06, dark), (0.24, 0.032, STEEL),
                  (0.335, 0.032), (0.41, 0.032, shell), (0.42, 0.054), (0.52, 0.06, dark),
                  (0.53, 0.036), (0.59, 0.034)])
    legs(figure, [(0.55, 0.05, shell), (0.48, 0.068), (0.39, 0.06, dark), (0.385, 0.036, STEEL),
                  (0.27, 0.036, shell), (0.262, 0.058), (0.14, 0.072, dark), (0.13, 0.03)])
    with figure.both_sides():
        figure.blob((ELBOW_X, 0, SHOULDER_HEIGHT), 0.048, dark, ARM, 6, 4)
        figure.blob((LEG_X, 0, KNEE_HEIGHT + 0.005), 0.055, dark, LEG, 6, 4)
    shoes(figure, STEEL, red, dark, 1.1)
    harness(figure, red, 0x35B6F0, (0.148, 0.114), 0.07)
    return Traits(STEEL, dict(crown=1.44, temple=0.32, back=0.16, tail=(HEAD, chain)))


def kiko(figure):
    """A ninja with a scroll on her back and a long headband."""
    suit, dark, skin, ribbon, wrap = 0x8560F5, 0x4C38AC, 0xFFD9B8, 0xB8F23A, 0xF1ECFF
    skull = Skull((0.275, 0.25, 0.25))
    skull.build(figure, lambda p: skin if 1.12 < p.z < 1.3 and p.y > 0.11 else suit,
                polars=(25, 50, 72, 90, 112, 135, 158))
    eyes(figure, 0xB0327A, size=0.92, lashes=True)
    brows(figure, INK, slant=0.016, height=0.07, width=0.014)
    figure.lathe((0, 0, 0), UP, [(0.975, (0.12, 0.11), dark), (1.02, (0.215, 0.2)),
                                 (1.08, (0.274, 0.252)), (1.125, (0.288, 0.264)),
                                 (1.13, (0.25, 0.22))], HEAD, 16, 0.9)
    figure.lathe((0, 0, 0), UP, [(1.283, (0.24, 0.22), ribbon), (1.285, (0.281, 0.258)),
                                 (1.35, (0.255, 0.234)), (1.355, (0.21, 0.19))], HEAD, 16, 0.9)
    figure.blob((0, 0.245, 1.32), (0.075, 0.016, 0.036), STEEL, HEAD, 8, 4, 0.5, (18, 0, 0))
    figure.decal(star(0, 1.32, 0.026, 4, 0.4), dark, HEAD)
    figure.blob((0, -0.26, 1.32), (0.05, 0.04, 0.044), ribbon, HEAD, 6, 4)
    chain = ((0, -0.27, 1.32), (0, -0.35, 1.22), (0, -0.37, 1.06), (0, -0.38, 0.86))
    with figure.both_sides():
        figure.tube([((0.01, -0.26, 1.32), (0.02, 0.01), ribbon),
                     ((0.06, -0.34, 1.25), (0.04, 0.01)),
                     ((0.11, -0.365, 1.12), (0.046, 0.01)), ((0.13, -0.37, 0.99), (0.042, 0.01)),
                     ((0.2, -0.38, 0.86), 0)], tail_skin(HEAD, chain), 4)
        figure.blob((0.19, -0.02, 1.455), 0.082, 0x2B2140, HEAD, 10, 6)
        figure.blob((0.16, -0.02, 1.41), (0.075, 0.075, 0.022), 0xFF4F87, HEAD, 8, 3,
                    turn=(0, 35, 0))

    torso(figure, [(0.44, 0, dark), (0.48, (0.13, 0.095)), (0.55, (0.152, 0.115)),
                   (0.63, (0.13, 0.1), suit), (0.72, (0.14, 0.11)), (0.83, (0.155, 0.118)),
                   (0.92, (0.135, 0.09)), (0.96, 0.07, dark), (1.02, 0.07)])
    figure.stroke([(0.075, 0.91), (0.03, 0.82), (-0.02, 0.73), (-0.07, 0.65)], 0.028, wrap, TORSO,
                  3)
    figure.stroke([(-0.075, 0.91), (-0.04, 0.85), (0.01, 0.79)], 0.028, wrap, TORSO, 2)
    figure.lathe((0, -0.14, 0.79), (0.75, 0, 0.66),
                 [(-0.2, 0, 0xD83A4A), (-0.195, 0.022), (-0.16, 0.022, 0xFFF0C8), (-0.158, 0.043),
                  (-0.03, 0.043, 0xD83A4A), (0.03, 0.043, 0xFFF0C8), (0.158, 0.043),
                  (0.16, 0.022, 0xD83A4A), (0.195, 0.022), (0.2, 0)], CHEST, 6)
    arms(figure, [(0.09, 0.04, suit), (0.16, 0.064), (0.33, 0.058), (0.375, 0.057), (0.42, 0.058),
                  (0.43, 0.044, wrap), (0.5, 0.042), (0.59, 0.035)])
    legs(figure, [(0.57, 0.055, dark), (0.49, 0.078), (0.37, 0.086), (0.31, 0.082), (0.25, 0.068),
                  (0.235, 0.047, wrap), (0.12, 0.04)])
    shoes(figure, suit, dark, wrap, 0.95)
    harness(figure, ribbon, 0xFF4F87, thigh=0.087)
    return Traits(skin, dict(crown=1.47, back=0.15, tail=(HEAD, chain)))


CAST = {"ch01": pia, "ch02": milo, "ch03": juniper, "ch04": tumble, "ch05": bolt, "ch06": kiko}

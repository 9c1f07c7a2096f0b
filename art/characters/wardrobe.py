"""Gloves, skinned to the hand bones, and accessories, built around their anchors."""

from math import cos, pi, radians, sin, tau

from mathutils import Vector

from anatomy import HAND, STEEL, WHITE, WRIST, fingers, palms, tuft
from figure import Figure, oval, star
from skeleton import BACK, DOWN, FORWARD, RIGHT, SHOULDER_HEIGHT, UP, WRIST_X

GLOVE_PADDING = 0.009
GLOVED_FINGER_RADIUS = 0.029
BADGE = (WRIST_X + 0.066, SHOULDER_HEIGHT)
CAPE_COLUMNS, CAPE_ROWS = 7, 8
RED, GOLD, NAVY = 0xF0383C, 0xFFC72E, 0x323A56


def _glove(figure, back, cuff, length=0.045, flare=0.056, **finger_options):
    rows = [(WRIST_X - length, 0.03, cuff), (WRIST_X - length, flare), (WRIST_X - 0.012, 0.054)]
    palms(figure, back, GLOVE_PADDING, rows)
    fingers(figure, back, GLOVED_FINGER_RADIUS, **finger_options)


def _badge(figure, outline, colour, material="Character"):
    with figure.both_sides():
        figure.decal(outline, colour, HAND, 1, BACK, material)


def crag_mitts(figure):
    _glove(figure, RED, WHITE, tips=WHITE, stubs=True)
    _badge(figure, oval(*BADGE, 0.022, 0.022, 8), WHITE)


def trail_gloves(figure):
    _glove(figure, 0x3CCB5A, WHITE, tips=0xC8F548)
    x, z = BADGE
    _badge(figure, [(x - 0.03, z), (x, z - 0.024), (x + 0.036, z), (x, z + 0.024)], WHITE)


def snow_gloves(figure):
    _glove(figure, 0x3FA9F5, WHITE, 0.06, 0.07)
    _badge(figure, star(*BADGE, 0.036, 6, 0.45), WHITE)
    with figure.both_sides():
        figure.blob((WRIST_X - 0.03, 0, SHOULDER_HEIGHT), (0.042, 0.076, 0.08), WHITE, WRIST, 6, 5)


def tiger_paws(figure):
    _glove(figure, 0xFF9A26, 0xFFF3DE, tips=0xFFF3DE, flare=0.066)
    x, z = BADGE
    for along in (x - 0.018, x + 0.008, x + 0.032):
        _badge(figure, oval(along, z, 0.007, 0.044, 6), 0x3A2420)


def magma_gauntlets(figure):
    _glove(figure, 0x40303C, RED, 0.08, 0.08, tips=0xFF6A1E)
    _badge(figure, oval(*BADGE, 0.032, 0.036, 6), 0xFFB02E, "Unlit")
    with figure.both_sides():
        for rise in (-0.04, 0, 0.04):
            root = Vector((WRIST_X - 0.04, -0.045, SHOULDER_HEIGHT + rise))
            tuft(figure, root, root + Vector((-0.05, -0.065, rise)), 0.022, GOLD, WRIST)


def star_gauntlets(figure):
    _glove(figure, GOLD, 0x8A4FE0, 0.085, 0.082, tips=0xFFF0B0)
    _badge(figure, star(*BADGE, 0.04), 0x6CF8FF, "Unlit")


GLOVES = {"gv01": crag_mitts, "gv02": trail_gloves, "gv03": snow_gloves, "gv04": tiger_paws,
          "gv05": magma_gauntlets, "gv06": star_gauntlets}


def propeller_cap():
    cap, propeller = Figure("HeadCenter"), Figure("Propeller")

    def panel(centre):
        return (RED, GOLD, 0x2F8DF5, 0x3CCB5A)[(centre.x > 0) + 2 * (centre.y > 0)]

    cap.lathe((0, 0, 0), UP, [(-0.075, 0, WHITE), (-0.075, 0.205), (-0.04, 0.205, panel),
                              (0.025, 0.175), (0.075, 0.105), (0.092, 0.016, STEEL), (0.17, 0.012),
                              (0.17, 0)], None, 12)
    cap.blob((0, 0.22, -0.05), (0.13, 0.11, 0.014), RED, None, 10, 3, turn=(8, 0, 0))
    propeller.origin = Vector((0, 0, 0.17))
    propeller.blob((0, 0, 0), 0.028, GOLD, None, 6, 4)
    for sign, colour in ((1, RED), (-1, 0x2F8DF5)):
        propeller.blob((0.115 * sign, 0, 0), (0.105, 0.045, 0.01), colour, None, 8, 3,
                       turn=(28 * sign, 0, 0))
    return [cap, propeller]


def headphones():
    colour = 0xFF3D8E
    band = Figure("HeadCenter")
    band.tube([((0.325 * cos(angle), 0.03, -0.29 + 0.325 * sin(angle)), (0.04, 0.017), WHITE)
               for angle in (pi * i / 10 for i in range(11))], None, 6, FORWARD, 0.6)
    parts = [band]
    for name, sign in (("HeadLeft", -1), ("HeadRight", 1)):
        cup = Figure(name)
        cup.lathe((0, 0.02, 0), RIGHT * sign,
                  [(-0.03, 0, NAVY), (-0.04, 0.07), (-0.01, 0.112), (0.025, 0.108, colour),
                   (0.03, 0.118), (0.075, 0.1, WHITE), (0.088, 0.07, 0x5CF6FF), (0.1, 0)], None, 12)
        parts.append(cup)
    return parts


def wings():
    parts = []
    for name, sign in (("BackLeft", -1), ("BackRight", 1)):
        wing = Figure(name)
        feathers = ((42, 0.5, WHITE), (20, 0.47, 0xEAF6FF), (-3, 0.39, 0xCDEBFF),
                    (-28, 0.29, 0xA8DCFF))
        for layer, (degrees, length, colour) in enumerate(feathers):
            direction = (cos(radians(degrees)) * sign, -0.42, sin(radians(degrees)))
            wing.lathe((0, 0.004 * layer - 0.02, 0), direction,
                       [(0, (0.012, 0.025), colour), (length * 0.55, (0.018, 0.066)),
                        (length * 0.86, (0.014, 0.052)), (length, 0)], None, 6, across=FORWARD)
        wing.blob((0.08 * sign, -0.065, 0.025), (0.11, 0.028, 0.07), WHITE, None, 8, 4,
                  turn=(0, -25 * sign, -22 * sign))
        parts.append(wing)
    return parts


def cape():
    """The sheet is a regular grid, for cloth."""
    sheet, collar = Figure("Cape"), Figure("BackCenter")

    def point(row, column):
        down, across = row / (CAPE_ROWS - 1), 2 * column / (CAPE_COLUMNS - 1) - 1
        pleat = 0.035 * down * (0, -1, 0.6, 1, 0.6, -1, 0)[column]
        depth = 0.04 * across ** 2 - 0.025 - 0.15 * down ** 0.7 + pleat
        return (across * (0.13 + 0.16 * down), depth, 0.07 - 0.58 * down)

    def stripe(centre):
        return RED if abs(centre.x) < (0.15 - centre.z * 0.276) * 2 / 3 else 0xC4203A

    rows = [[point(row, column) for column in reversed(range(CAPE_COLUMNS))]
            for row in range(CAPE_ROWS)]
    sheet.loft(rows, [stripe] * (CAPE_ROWS - 2) + [GOLD], None, "Foliage", closed=False)
    collar.tube([((x, y, 0.075), 0.024, GOLD) for x, y in
                 ((-0.12, 0.12), (-0.135, 0.02), (-0.07, -0.02), (0.07, -0.02), (0.135, 0.02),
                  (0.12, 0.12))], None, 6, UP)
    with collar.both_sides():
        collar.blob((0.125, 0.01, 0.075), 0.036, GOLD, None, 6, 4)
    return [collar, sheet]


def jet_pack():
    pack = Figure("BackCenter")
    pack.blob((0, -0.03, -0.06), (0.1, 0.05, 0.115), NAVY, None, 8, 4, 0.5)
    with pack.both_sides():
        pack.lathe((0.09, -0.095, 0), DOWN,
                   [(-0.14, 0, RED), (-0.09, 0.046), (-0.03, 0.07, WHITE), (0.06, 0.074, RED),
                    (0.09, 0.073, WHITE), (0.16, 0.062, NAVY), (0.175, 0.038), (0.225, 0.058),
                    (0.22, 0)], None)
        pack.tube([((0.14, -0.095, -0.09), (0.012, 0.065), RED),
                   ((0.2, -0.095, -0.16), (0.01, 0.045)),
                   ((0.22, -0.095, -0.25), 0)], None, 4, FORWARD)
        pack.lathe((0.09, -0.095, 0), DOWN, [(0.22, 0.036, 0xFFF2A0), (0.27, 0.044, 0xFF9A26),
                                             (0.38, 0)], None, 6, material="Unlit")
    return [pack]


def crown():
    points = 6
    figure = Figure("HeadCenter")

    def ring(radius, height, peak=0.0):
        return [(radius * cos(tau * i / (2 * points)), radius * sin(tau * i / (2 * points)),
                 height + peak * (i % 2)) for i in range(2 * points)]

    rings = [ring(0.135, -0.05), ring(0.155, -0.03), ring(0.155, 0.005), ring(0.138, 0.015),
             ring(0.172, 0.075, 0.09), ring(0.12, 0.03)]
    figure.loft(rings, [WHITE, WHITE, WHITE, GOLD, 0xE09A1A], None)
    figure.blob((0, 0, 0.04), (0.125, 0.125, 0.075), RED, None, 8, 4)
    for i, tip in enumerate(rings[4][1::2]):
        figure.blob(tip, 0.022, 0xFFF0B0, None, 5, 3)
        figure.blob((tip[0] * 0.87, tip[1] * 0.87, 0.062), (0.02, 0.02, 0.03),
                    (0x2FD0F5, 0xFF3D8E)[i % 2], None, 4, 2)
    return [figure]


ACCESSORIES = {"ac01": propeller_cap, "ac02": headphones, "ac03": wings, "ac04": cape,
               "ac05": jet_pack, "ac06": crown}

# The anchor that carries each accessory part.
ANCHORS = {"HeadCenter": "pAccHeadC", "Propeller": "pAccHeadC", "HeadLeft": "pAccHeadL",
           "HeadRight": "pAccHeadR", "BackCenter": "pAccBackC", "Cape": "pAccBackC",
           "BackLeft": "pAccBackL", "BackRight": "pAccBackR"}

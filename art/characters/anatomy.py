"""The pieces that climbers have in common. Limbs are built on the right and mirrored."""

from math import cos, radians, sin, tau

from mathutils import Vector

from figure import blend, oval, squared
from skeleton import (CHEST, DOWN, ELBOW_X, EYE_HEIGHT, EYES, FINGER_JOINT_X, FORWARD, HEAD,
                      HEAD_CENTRE, KNEE_HEIGHT, KNUCKLE_X, LEG_X, MOUTH, MOUTH_HEIGHT, PELVIS,
                      RIGHT, SHOULDER_HEIGHT, SPINE, TAIL, THUMB_DIRECTION, THUMB_ROOT, UP,
                      WRIST_X, limb)

INK, WHITE, STEEL = 0x2A1E2E, 0xFFFFFF, 0xD5DCE6
ARM_AXIS = Vector((0, 0, SHOULDER_HEIGHT))
HAND, FOOT = limb("R", "Hand"), limb("R", "Foot")
FINGER_ROWS = ((-0.046, 0.092), (0.0, 0.112), (0.046, 0.102))  # height above the wrist, length

TORSO = blend(lambda p: p.z, (0.58, PELVIS), (0.68, SPINE), (0.8, CHEST))
ARM = blend(lambda p: p.x, (0.09, limb("R", "Clavicle")), (0.18, limb("R", "UpperArm")),
            (ELBOW_X - 0.045, limb("R", "UpperArm")), (ELBOW_X + 0.045, limb("R", "Forearm")))
LEG = blend(lambda p: p.z, (KNEE_HEIGHT - 0.05, limb("R", "Calf")),
            (KNEE_HEIGHT + 0.05, limb("R", "Thigh")), (0.5, limb("R", "Thigh")), (0.6, PELVIS))
WRIST = blend(lambda p: p.x, (WRIST_X - 0.015, limb("R", "Forearm")), (WRIST_X + 0.02, HAND))
FINGER = blend(lambda p: p.x, (KNUCKLE_X - 0.02, HAND), (KNUCKLE_X + 0.015, limb("R", "Finger1")),
               (FINGER_JOINT_X - 0.02, limb("R", "Finger1")),
               (FINGER_JOINT_X + 0.02, limb("R", "Finger11")))


def tail_skin(parent, points):
    """Weights by distance from the root of a spring chain."""
    root = Vector(points[0])
    reach = [(Vector(point) - root).length for point in points]
    middles = [((near + far) / 2, bone) for near, far, bone in zip(reach, reach[1:], TAIL)]
    return blend(lambda p: (p - root).length, (0, parent), *middles)


class Skull:
    """A head's surface. Azimuth is in degrees from the nose, polar in degrees from the crown."""

    def __init__(self, radii=(0.272, 0.245, 0.245), cheeks=0.07, roundness=0.9):
        self.radii, self.cheeks, self.roundness = radii, cheeks, roundness

    def point(self, azimuth, polar, lift=0.0):
        azimuth, polar = radians(azimuth), radians(polar)
        girth = squared(sin(polar), self.roundness) * (1 - self.cheeks * sin(2 * polar) * 0.7)
        unit = (girth * squared(sin(azimuth), self.roundness),
                girth * squared(cos(azimuth), self.roundness), squared(cos(polar), self.roundness))
        return HEAD_CENTRE + Vector([u * (r + lift) for u, r in zip(unit, self.radii)])

    def build(self, figure, paint, sides=24, polars=(25, 50, 72, 90, 106, 122, 140, 160)):
        rings = [[self.point(360 * i / sides, polar) for i in range(sides)] for polar in polars]
        rings = [[self.point(0, 0)], *rings, [self.point(0, 180)]]
        figure.loft(rings, [paint] * len(rings), HEAD)

    def cap(self, figure, hem, rows, sides=24):
        """Hair or a hat. `hem` lists the edge's polar angle at even steps from nose to nape, and
        rows are (share of the way from crown to hem, lift off the skull, paint)."""
        def edge(azimuth):
            place = min(azimuth, 360 - azimuth) / 180 * (len(hem) - 1)
            low = min(int(place), len(hem) - 2)
            return hem[low] + (hem[low + 1] - hem[low]) * (place - low)

        azimuths = [360 * i / sides for i in range(sides)]
        rings = [[self.point(azimuth, edge(azimuth) * share, lift)
                  for azimuth in (azimuths if share else [0])] for share, lift, _ in rows]
        figure.loft(rings, [row[2] for row in rows], HEAD)

    def lock(self, figure, start, end, width, paint, lift=0.025, flick=0.0):
        """A tapering lock of hair that lies on the skull between two (azimuth, polar) places."""
        rows = []
        for share, girth in ((0, 0.6), (0.35, 1), (0.72, 0.75), (1, 0)):
            place = [a + (b - a) * share for a, b in zip(start, end)]
            radius = (width * girth, 0.026 * girth) if girth else 0
            rows.append((self.point(*place, lift + flick * share ** 2), radius, paint))
        outward = rows[1][0] - HEAD_CENTRE
        figure.tube(rows, HEAD, 4, (rows[-1][0] - rows[0][0]).cross(outward).normalized())


def eyes(figure, iris, x=0.108, size=1.0, lashes=False):
    z = EYE_HEIGHT

    def spot(dx, dz, width, height, colour, layer, sides):
        outline = oval(x + dx * size, z + dz * size, width * size, height * size, sides)
        figure.decal(outline, colour, EYES, layer, material="Unlit")

    with figure.both_sides():
        spot(0, 0, 0.054, 0.062, 0xF8F4F0, 1, 12)
        spot(-0.007, -0.002, 0.041, 0.053, iris, 2, 12)
        spot(-0.008, 0.005, 0.029, 0.039, INK, 3, 10)
        spot(0.007, 0.023, 0.014, 0.015, WHITE, 4, 6)
        lid = oval(x, z, 0.055 * size, 0.061 * size, 7, 15, 165)
        flick = [(x + 0.076 * size, z + 0.03)] if lashes else []
        figure.stroke(flick + lid[1 if lashes else 0:], 0.016, INK, EYES, 5, material="Unlit")


def brows(figure, colour, slant=0.0, height=0.092, width=0.017):
    z = EYE_HEIGHT + height
    with figure.both_sides():
        figure.stroke([(0.062, z - slant), (0.09, z + 0.009 - slant / 2), (0.122, z + 0.01),
                       (0.152, z + slant / 2)], width, colour, HEAD, 1)


def grin(figure, width=0.048, depth=0.042, height=MOUTH_HEIGHT + 0.018):
    figure.decal(oval(0, height, width, depth, 8, 180, 360), 0x7A2233, MOUTH, 1)
    figure.decal(oval(0, height - depth * 0.68, width * 0.5, depth * 0.26, 6), 0xFF8A8F, MOUTH, 2)
    figure.decal(oval(0, height - 0.001, width * 0.8, depth * 0.26, 5, 180, 360), WHITE, MOUTH, 2)


def blush(figure, colour):
    with figure.both_sides():
        figure.decal(oval(0.17, 1.11, 0.032, 0.019, 8), colour, HEAD)


def nose_and_ears(figure, skin):
    figure.blob((0, 0.243, 1.142), (0.021, 0.018, 0.015), skin, HEAD, 6, 3)
    with figure.both_sides():
        figure.blob((0.275, 0.005, 1.165), (0.04, 0.024, 0.052), skin, HEAD, 6, 4,
                    turn=(0, 15, -20))


def torso(figure, rows, sides=12, roundness=0.9):
    figure.lathe((0, 0, 0), UP, rows, TORSO, sides, roundness)


def arms(figure, rows, sides=8):
    with figure.both_sides():
        figure.lathe(ARM_AXIS, RIGHT, rows, ARM, sides)


def legs(figure, rows, sides=8):
    """Rows run from the hip down and give heights."""
    with figure.both_sides():
        figure.lathe((LEG_X, 0, 0), DOWN, [(-row[0], *row[1:]) for row in rows], LEG, sides)


def shoes(figure, upper, trim, sole=WHITE, size=1.0):
    """Sliced from the sole up: each slice is (height, centre along the foot, half-axes, paint)."""
    slices = ((0.0, 0.04, 0, 0, sole), (0.0, 0.04, 0.066, 0.118, sole),
              (0.032, 0.04, 0.073, 0.127, upper), (0.078, 0.034, 0.066, 0.112, upper),
              (0.112, 0.002, 0.056, 0.066, trim), (0.135, 0, 0.058, 0.062, trim),
              (0.14, 0, 0, 0, trim))
    rings = [[(LEG_X + width * size * squared(cos(tau * i / 10), 0.85),
               (y + length * squared(sin(tau * i / 10), 0.85)) * size, z)
              for i in range(10 if width else 1)] for z, y, width, length, _ in slices]
    with figure.both_sides():
        figure.loft(rings, [row[4] for row in slices], FOOT)
        figure.blob((LEG_X, 0.112 * size, 0.055), (0.071 * size, 0.06 * size, 0.043), trim, FOOT,
                    8, 4)


def harness(figure, strap, bag, waist=(0.15, 0.118), thigh=0.08, bag_at=(0.0, -0.165)):
    width, depth = waist
    torso(figure, [(0.565, (width - 0.015, depth - 0.015), strap), (0.572, waist), (0.618, waist),
                   (0.625, (width - 0.02, depth - 0.02))])
    legs(figure, [(0.46, thigh - 0.012, strap), (0.455, thigh + 0.005), (0.425, thigh + 0.002),
                  (0.42, thigh - 0.015)])
    figure.blob((0, depth, 0.595), (0.034, 0.012, 0.03), STEEL, PELVIS, 6, 3, 0.6)
    figure.lathe((*bag_at, 0), UP, [(0.46, 0, bag), (0.472, (0.05, 0.04)),
                                    (0.525, (0.066, 0.052)), (0.575, (0.056, 0.045), strap),
                                    (0.6, (0.066, 0.053), WHITE), (0.612, 0)], PELVIS, 8)


def palms(figure, paint, padding=0.0, cuff=None):
    """The hand without its fingers. A glove pads it and starts with `cuff` rows of its own."""
    def size(height, thickness):
        return (height + padding, thickness + padding)

    rows = (cuff or [(WRIST_X - 0.025, 0, paint)]) + [
        (WRIST_X + 0.005, size(0.04, 0.032), paint),
        (WRIST_X + 0.05, size(0.068, 0.036)),
        (KNUCKLE_X, size(0.07, 0.03)), (KNUCKLE_X + 0.016 + padding, 0)]
    with figure.both_sides():
        figure.lathe(ARM_AXIS, RIGHT, rows, WRIST, 8, 0.8)


def fingers(figure, paint, radius=0.024, tips=None, stubs=False):
    """Three fingers and a thumb on each hand; `stubs` builds only their first joints."""
    def rows(length):
        if stubs:
            return [(-0.02, radius, paint), (0.018, radius, tips), (0.032, radius),
                    (0.033, radius * 0.7)]
        return [(-0.02, radius, paint), (length * 0.46, radius * 1.03, tips or paint),
                (length - radius * 0.5, radius * 0.92), (length - radius * 0.1, 0)]

    with figure.both_sides():
        for height, length in FINGER_ROWS:
            figure.lathe((KNUCKLE_X, 0, SHOULDER_HEIGHT + height), (1, 0, height * 2.5),
                         rows(length), FINGER, 6, across=FORWARD)
        figure.lathe(THUMB_ROOT + THUMB_DIRECTION * 0.02, THUMB_DIRECTION, rows(0.075),
                     limb("R", "Finger0"), 6)


def tuft(figure, root, tip, width, paint, skin):
    """A soft spike of fur."""
    root, tip = Vector(root), Vector(tip)
    length = (tip - root).length
    figure.lathe(root, tip - root, [(0, width, paint), (length * 0.5, width * 0.78), (length, 0)],
                 skin, 5)

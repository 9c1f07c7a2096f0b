"""Things that people left on the mountain. Each stands on its origin, at its real size."""

import math

from mathutils import Vector

from lowpoly import FRONT, Model, around, ball, box, cylinder, lathe, mix, plate, rgb, torus, tube
from rock import boulder

WOOD = "#b9814c"
DARK_WOOD = "#7d5233"
IRON = "#3d4257"
ROPE = "#ecd9a8"
PENNANTS = ("#ff5a4e", "#ffc933", "#3fc1f0", "#ffffff", "#62d26f")


def flag(colour="#ff4f45", height=1.9):
    model = cylinder(0.028, height, "#f1ead9", 6).add(ball(0.06, "#ffc933"), (0, height, 0))
    edge = [(i * 0.16, 0.27 * (1 - i / 5.2), 0.07 * math.sin(i * 1.4)) for i in range(6)]
    middle = height - 0.36
    for (x0, h0, z0), (x1, h1, z1) in zip(edge, edge[1:]):
        model.face(
            [
                (x0, middle - h0, z0),
                (x1, middle - h1, z1),
                (x1, middle + h1, z1),
                (x0, middle + h0, z0),
            ],
            colour,
            "Foliage",
            FRONT,
        )
    return model


def bunting(start, end, sag=0.3):
    start, end = Vector(start), Vector(end)
    count = int((end - start).length / 0.24)
    path = [
        start.lerp(end, i / count) - Vector((0, sag * math.sin(math.pi * i / count), 0))
        for i in range(count + 1)
    ]
    model = tube(path, 0.009, ROPE, 3)
    for i, (a, b) in enumerate(zip(path, path[1:])):
        model.face(
            [a.lerp(b, 0.08), a.lerp(b, 0.92), (a + b) / 2 - Vector((0, 0.23, 0))],
            PENNANTS[i % len(PENNANTS)],
            "Foliage",
            FRONT,
        )
    return model


def signpost():
    model = cylinder(0.04, 1, DARK_WOOD, 5)
    model.add(box((0.5, 0.4, 0.06), WOOD, 0.02), (0, 0.78, -0.05))
    arrow = [
        (0, 0.15),
        (-0.14, 0),
        (-0.055, 0),
        (-0.055, -0.13),
        (0.055, -0.13),
        (0.055, 0),
        (0.14, 0),
    ]
    return model.add(plate(arrow, "#fff6dd"), (0, 0.78, -0.09))


def backpack(colour="#f0603f"):
    model = box((0.4, 0.5, 0.28), colour, 0.07).placed((0, 0.25, 0))
    model.add(box((0.28, 0.2, 0.12), rgb(colour) * 0.65, 0.035), (0, 0.17, -0.16))
    model.add(box((0.06, 0.06, 0.03), "#ffd75e"), (0, 0.22, -0.22))
    return model.add(cylinder(0.1, 0.5, "#35b5a8"), (0.25, 0.57, 0), turn=(0, 0, 90))


def rope_coil(colour="#ffc933"):
    model = Model()
    for i in range(3):
        model.add(torus(0.2 - i * 0.018, 0.03, colour, 10, 4), (i % 2 * 0.02, 0.03 + i * 0.05, 0))
    return model


def crate():
    model = box((0.46, 0.3, 0.46), "#dca668").placed((0, 0.235, 0))
    for y in (0.04, 0.43):
        model.add(box((0.5, 0.09, 0.5), WOOD), (0, y, 0))
    return model.add(box((0.5, 0.07, 0.03), WOOD), (0, 0.23, -0.235), turn=(0, 0, 40))


def log(length=1.1):
    profile = [(0, 0), (0.12, 0), (0.16, 0.01), (0.16, length - 0.01), (0.12, length), (0, length)]
    trunk = lathe(profile, ["#e8c48a", DARK_WOOD, "#8d5c38", DARK_WOOD, "#e8c48a"])
    return trunk.placed((length / 2, 0.14, 0), turn=(0, 0, 90))


def tent(colour="#ff8438"):
    model, width, height, depth = Model(), 0.85, 1.25, 0.8
    for side in (-1, 1):
        slope = [
            (side * width, 0),
            (side * width * 0.8, height * 0.17),
            (side * width * 0.38, height * 0.56),
            (0, height),
        ]
        for band, ((x0, y0), (x1, y1)) in enumerate(zip(slope, slope[1:])):
            tone = "#fff0d2" if band == 0 else colour
            model.face(
                [(x0, y0, -depth), (x1, y1, -depth), (x1, y1, depth), (x0, y0, depth)],
                tone,
                "Foliage",
                (side, 1, 0),
            )
        flap = [(x, y, 0.04 - depth) for x, y in slope] + [
            (side * 0.16, 0.5, -depth),
            (side * 0.46, 0, -depth),
        ]
        model.face(flap, mix(colour, "#ffd27a", 0.3), "Foliage", FRONT)
        model.add(tube([(0, height, -depth), (side * 1.05, 0, -depth - 0.35)], 0.008, ROPE, 3))
    model.face(
        [(-0.5, 0, 0.1 - depth), (0.5, 0, 0.1 - depth), (0, 1.1, 0.1 - depth)],
        ["#8a3b22", "#8a3b22", "#2e1820"],
        "Unlit",
        FRONT,
    )
    return model.add(cylinder(0.022, 0.25, DARK_WOOD, 5), (0, height - 0.08, -depth))


def flame(rng):
    """Half a unit high."""
    model = Model()
    for x, z, size, lean in ((0, 0, 1, 0), (-0.09, 0, 0.66, 18), (0.09, 0, 0.74, -16)):
        tongue = lathe([(0, 0), (0.11, 0.06), (0.13, 0.17), (0.06, 0.34), (0, 0.52)], "#000000", 6)
        model.add(tongue.gradient("#ffb52e", "#ff4a1f").mottle(rng), (x, 0, z), size, (0, 0, lean))
    core = lathe([(0, 0), (0.075, 0.08), (0, 0.28)], "#fff2a1", 5)
    return model.add(core, (0, 0.02, -0.09)).using("Glow")


def fire_pit(rng):
    model = cylinder(0.28, 0.02, "#4a3530")
    for c, s in around(8):
        model.add(boulder(rng, (0.2, 0.16, 0.18), "#9aa1ad"), (c * 0.3, 0.05, s * 0.3))
    for angle in (25, 95, 150):
        model.add(log(0.9), (0, 0.03, 0), 0.42, (0, angle, 0))
    return model


def lantern():
    model = lathe([(0.06, 0.03), (0.095, 0.22)], "#ffd873", 6).using("Glow")
    model.add(lathe([(0, 0.21), (0.13, 0.21), (0.03, 0.32), (0, 0.38)], IRON, 6))
    return model.add(cylinder(0.075, 0.035, IRON, 6))


def lamp_post():
    post = lathe([(0.11, 0), (0.09, 0.2), (0.035, 0.3), (0.03, 1.4)], IRON, 6)
    return post.add(lantern(), (0, 1.4, 0), 1.2)


def cairn(rng, colour):
    model, y = Model(), 0
    for size in (0.5, 0.38, 0.27, 0.17):
        model.add(boulder(rng, (size, size * 0.55, size), colour), (0, y + size * 0.2, 0))
        y += size * 0.43
    return model


def snowman():
    model = Model()
    for y, radius in ((0.24, 0.3), (0.64, 0.21)):
        model.add(ball(radius, "#f6fbff", 2), (0, y, 0))
    model.add(torus(0.16, 0.045, "#ff4f45", 8, 4), (0, 0.49, 0))
    model.add(lathe([(0.04, 0), (0, 0.2)], "#ff8a2b", 5), (0, 0.63, -0.19), turn=(-90, 0, 0))
    for x in (-0.075, 0.075):
        model.add(ball(0.028, "#22273a"), (x, 0.7, -0.18))
    return model.add(lathe([(0.16, 0), (0.1, 0.13), (0, 0.2)], "#3f7fe0", 7), (0, 0.78, 0))

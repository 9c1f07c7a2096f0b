"""Things that grow. Each stands on its origin and is about one unit high unless it says not."""

import math

from lowpoly import FRONT, Model, around, ball, lathe, loft, mix, plate, rgb, star_outline, tube

BARK = "#7a5236"


def pine(rng, dark="#1f7a52", light="#5fc060", tiers=4):
    model = lathe([(0.05, -0.05), (0.035, 0.3)], BARK, 5)
    for tier in range(tiers):
        along = tier / tiers
        radius, foot = 0.33 * (1 - along * 0.8), 0.16 + along * 0.7
        hem = [
            (c * radius * (1 - i % 2 * 0.22), foot + i % 2 * 0.04, s * radius * (1 - i % 2 * 0.22))
            for i, (c, s) in enumerate(around(10, rng.random()))
        ]
        skirt = loft([[(0, foot + 0.05, 0)] * 10, hem, [(0, foot + 0.36, 0)] * 10], dark)
        model.add(
            skirt.gradient(mix(dark, light, 0.55 + along * 0.45), mix(dark, light, along / 2))
        )
    return model


def bush(rng, dark="#2f8a45", light="#9ad84e", lumps=3):
    model = ball(0.5, dark, 2, rng, 0.1).placed((0, 0.35, 0))
    for c, s in around(lumps, rng.random()):
        model.add(ball(rng.uniform(0.3, 0.42), dark, 1, rng, 0.1), (c * 0.48, 0.22, s * 0.36))
    return model.gradient(dark, light).mottle(rng, 0.08)


def leafy_tree(rng, dark="#2f8a45", light="#b4e052"):
    """Leans to the right, as a tree does that grows out of a cliff."""
    model = tube(
        [(0, -0.1, 0), (0.14, 0.15, 0), (0.2, 0.4, 0), (0.22, 0.7, 0)],
        [0.08, 0.055, 0.045, 0.03],
        BARK,
    )
    return model.add(bush(rng, dark, light, 4), (0.22, 0.5, 0), 0.58)


def tuft(rng, dark="#3f9a3f", light="#b5e35a", blades=5):
    model = Model()
    for i in range(blades):
        lean = (i / (blades - 1) - 0.5) * 1.3
        z = rng.uniform(-0.12, 0.12)
        tip = (lean, rng.uniform(0.7, 1.1) - abs(lean) * 0.5, z + 0.15)
        model.face(
            [(lean * 0.3 - 0.12, 0, z), (lean * 0.3 + 0.12, 0, z), tip],
            [dark, dark, light],
            "Foliage",
            FRONT,
        )
    return model


def leaf(dark, light):
    model = Model()
    for side, tone in ((-1, 1), (1, 0.82)):
        model.face(
            [(0, 0, 0), (side * 0.36, 0.42, 0.06), (0, 1, 0)],
            [rgb(c) * tone for c in (dark, light, light)],
            "Foliage",
            FRONT,
        )
    return model


def fern(rng, dark="#24753f", light="#6cc04a"):
    model = Model()
    for angle in (-75, -40, 0, 40, 75):
        model.add(
            leaf(dark, light),
            (0, 0, abs(angle) / 900),
            (0.55, rng.uniform(0.8, 1.1), 1),
            (0, 0, angle + rng.uniform(-8, 8)),
        )
    return model


def vine(rng, length, dark="#23693c", light="#58a844"):
    """Hangs flat from its origin for `length` units."""
    phase = rng.uniform(0, math.tau)
    path = [(0.07 * math.sin(phase + i * 0.8), -i * 0.12, 0) for i in range(int(length / 0.12))]
    model = tube(path[::2], 0.012, dark, 3)
    for i, (x, y, _) in enumerate(path):
        model.add(
            leaf(dark, mix(dark, light, rng.uniform(0.5, 1))),
            (x, y, -0.015),
            0.22 - 0.1 * i / len(path),
            (0, 0, (1 if i % 2 else -1) * rng.uniform(105, 140)),
        )
    return model


def flower(colour):
    model = tube([(0, 0, 0.03), (0.05, 0.75, 0.03)], 0.03, "#3f9a3f", 3)
    head = plate(star_outline(5, 0.3, 0.19), colour, "Foliage")
    head.add(plate([(c * 0.1, s * 0.1) for c, s in around(5)], "#ffc933"), (0, 0, -0.02))
    return model.add(head, (0.05, 0.78, 0), turn=(30, 0, 0))


def mushroom(colour="#ef4b3f"):
    model = lathe(
        [(0.17, 0), (0.13, 0.55), (0.5, 0.52), (0.42, 0.8), (0.2, 0.97), (0, 1)],
        ["#f7ecd4", "#d9c6a5", colour, colour, colour],
        7,
    )
    for c, s in around(4, 0.7):
        model.add(ball(0.085, "#fff8ea"), (c * 0.35, 0.8, s * 0.35))
    return model


def cactus(rng):
    model = tube(
        [(0, 0, 0), (0, 0.85, 0), (0, 0.96, 0), (0, 1, 0)], [0.11, 0.125, 0.08, 0], "#000000", 7
    )
    for side in (-1, 1):
        y = rng.uniform(0.28, 0.5)
        arm = [
            (0, y, 0),
            (side * 0.22, y, 0),
            (side * 0.29, y + 0.09, 0),
            (side * 0.29, y + 0.28, 0),
            (side * 0.29, y + 0.34, 0),
        ]
        model.add(tube(arm, [0.07, 0.075, 0.08, 0.075, 0], "#000000", 6))
    model.gradient("#2c8558", "#7fcf6a").mottle(rng, 0.12)
    return model.add(ball(0.06, "#ff6f9c"), (0.03, 1, -0.03))


def dead_tree(rng, colour):
    model = tube(
        [(0, -0.05, 0), (0.06, 0.35, 0), (-0.02, 0.65, 0), (0.08, 1, 0)],
        [0.08, 0.05, 0.035, 0],
        colour,
    )
    for side, y in ((1, 0.3), (-1, 0.45), (1, 0.62)):
        reach = side * rng.uniform(0.2, 0.32)
        model.add(
            tube(
                [(0.02, y, 0), (reach, y + 0.12, 0), (reach * 1.2, y + 0.35, 0)],
                [0.035, 0.022, 0],
                colour,
                4,
            )
        )
    return model


def crystals(rng, dark, light, material="Glossy", count=4):
    model = Model()
    for i in range(count):
        shard = lathe([(0.09, -0.1), (0.15, 0.72), (0, 1)], dark, 5).gradient(dark, light)
        lean = (-1) ** i * (8 + 13 * i)
        model.add(
            shard.mottle(rng, 0.25),
            (-lean / 260, 0, -0.04 * i),
            1 - 0.17 * i,
            (0, rng.uniform(0, 70), lean),
        )
    return model.using(material)


def icicles(rng, width, length):
    """A fringe that hangs from its origin."""
    model, count = Model(), max(2, int(width / 0.13))
    for i in range(count):
        spike = lathe([(0, -length * rng.uniform(0.35, 1)), (0.06, 0)], "#ffffff", 4)
        model.add(spike.gradient("#e8fbff", "#84d2f2"), ((i / (count - 1) - 0.5) * width, 0, 0))
    return model.using("Glossy")


def cloud(rng, shade, light):
    """About three units wide, with its own light painted on."""
    model = Model()
    for x, radius in ((-1.1, 0.42), (-0.5, 0.66), (0.25, 0.8), (0.95, 0.52), (1.4, 0.3)):
        radius *= rng.uniform(0.85, 1.15)
        puff = lathe(
            [(0, -0.4), (0.8, -0.35), (1, 0.05), (0.87, 0.5), (0.5, 0.87), (0, 1)], light, 10
        )
        model.add(puff, (x, radius * 0.35, rng.uniform(-0.2, 0.2)), radius)
    model.keep(lambda face: face.normal.z < 0.6)
    return model.gradient(shade, light).using("Unlit").smoothed()

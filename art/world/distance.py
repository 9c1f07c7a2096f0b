"""The far layers behind a wall. They are unlit, with sunlight and haze painted on, and are laid out
around the height of the camera, which they follow."""

from mathutils import Vector

from lowpoly import FRONT, Model, around, box, lathe, loft, mix, plate, wave

SUN_DIRECTION = Vector((-0.6, 0.6, -0.5)).normalized()
RIDGE_STEP = 2.2
FOREGROUND_Z = 40  # A ridge nearer than this is the lowest, and must fill a view that looks down.


def hazed(model, haze, amount, mist_top, mist_depth):
    """Paints on sunlight and haze, which thickens to mist over `mist_depth` below `mist_top`."""

    def brush(point, face, colour):
        if face.material == "Glow":
            return colour
        lit = colour * (0.68 + 0.42 * face.normal.dot(SUN_DIRECTION))
        mist = min(1, max(0, (mist_top - point.y) / mist_depth))
        return mix(lit, haze, amount + (1 - amount) * mist * 0.8)

    return model.keep(lambda face: face.normal.z < 0.5).paint(brush).using("Unlit")


def half_span(z):
    return 0.75 * (z + 8)


def crest(x, z, level, swing):
    return level + swing * (wave(x * 0.11, z) + 0.35 * wave(x * 0.37, z + 9))


def ridge(rng, z, level, swing, colour, drop=14):
    """A range of hills across the whole view."""
    count = int(half_span(z) / RIDGE_STEP)
    columns = []
    for x in [i * RIDGE_STEP for i in range(-count, count + 1)]:
        y = crest(x, z, level, swing)
        shoulder = (x + rng.uniform(-0.8, 0.8), y - rng.uniform(1.5, 3.5), z - rng.uniform(1.5, 3))
        columns.append([(x, y, z), shoulder, (x, level - drop, z - 5)])
    model = Model()
    for a, b in zip(columns, columns[1:]):
        model.face([a[0], b[0], a[1]], colour, towards=FRONT)
        model.face([b[0], b[1], a[1]], colour, towards=FRONT)
        model.face([a[1], b[1], b[2], a[2]], colour, towards=FRONT)
    if z < FOREGROUND_Z:
        left, right = Vector(columns[0][2]), Vector(columns[-1][2])
        down = Vector((0, -35, -5))
        model.face([left, right, right + down, left + down], colour, towards=FRONT)
    return model


def tree_line(rng, z, level, swing, colour, height):
    model, x = Model(), -half_span(z) * 0.95
    while x < half_span(z) * 0.95:
        size = height * rng.uniform(0.7, 1.25)
        foot = (x, crest(x, z, level, swing) - rng.uniform(0.3, 1.4), z - 2)
        for lift, width in ((0, 0.32), (0.35, 0.23)):
            model.add(lathe([(width, lift), (0, lift + 0.65)], colour, 3), foot, size, (0, 30, 0))
        x += height * rng.uniform(0.25, 0.6)
    return model


def _rings(rng, profile, rough, sides=11):
    spokes = [(c, s, 1 + rng.uniform(-rough, rough)) for c, s in around(sides, rng.random())]
    return [
        [
            (c * r * k, y + rng.uniform(-rough, rough) * 0.3 * r, s * r * k * 0.5)
            for c, s, k in spokes
        ]
        for r, y in profile
    ]


def peak(rng, colour, snow):
    """A mountain with its tip at the origin and its foot one unit below."""
    rings = _rings(rng, [(0.95, -1), (0.52, -0.62), (0.26, -0.33), (0.1, -0.12), (0, 0)], 0.3, 14)
    rings[2] = [Vector(point) * (1.25 if i % 2 else 0.8) for i, point in enumerate(rings[2])]
    return loft(rings, [colour, colour, snow, snow])


def mesa(rng, colour, band):
    """A table mountain with its top at the origin and its foot one unit below."""
    profile = [
        (0.9, -1),
        (0.36, -0.55),
        (0.32, -0.34),
        (0.3, -0.24),
        (0.29, -0.04),
        (0.25, 0),
        (0, 0),
    ]
    return loft(_rings(rng, profile, 0.15, 9), [band, colour, band, colour, band, band])


def volcano(rng, colour):
    """An erupting cone with its crater at the origin and its foot one unit below."""
    rings = _rings(
        rng, [(1, -1), (0.6, -0.66), (0.38, -0.42), (0.24, -0.2), (0.15, -0.03)], 0.08, 16
    )
    model = loft(rings, colour)
    model.add(
        loft([rings[-1], [(x * 0.9, 0, z) for x, _, z in rings[-1]]], "#ff9a2e").using("Glow")
    )
    for spoke in (9, 11, 13):
        path = [
            Vector(ring[spoke]) + Vector((rng.uniform(-0.03, 0.03), 0, -0.04))
            for ring in rings[: rng.randint(0, 1) : -1]
        ]
        banks = [Vector((0.032 * (1 - i / (len(path) - 1)), 0, 0)) for i in range(len(path))]
        for i in range(len(path) - 1):
            points = [
                path[i] - banks[i],
                path[i] + banks[i],
                path[i + 1] + banks[i + 1],
                path[i + 1] - banks[i + 1] * 0.9 - Vector((0.004, 0, 0)),
            ]
            hot, cool = (mix("#ff9a2e", "#f03a1c", k / 2) for k in (i, i + 1))
            model.face(points, [hot, hot, cool, cool], "Glow", FRONT)
    return model


def skyline(rng, z, level, colour, size):
    """A row of steep-roofed houses and spires with lit windows."""
    model, x = Model(), -half_span(z)
    while x < half_span(z):
        width, top = size * rng.uniform(0.7, 1.3), level + size * rng.uniform(-1.2, 1.2)
        depth = z + rng.uniform(0, 2)
        model.add(box((width, 16, width), colour), (x, top - 8, depth))
        model.add(lathe([(0.82, 0), (0, rng.uniform(0.6, 1.7))], colour, 4), (x, top, depth), width)
        pane = plate(
            [(-0.07, -0.11), (0.07, -0.11), (0.07, 0.11), (-0.07, 0.11)], "#ffcf6b", "Glow"
        )
        for column, row in [(c, r) for c in (-0.22, 0.22) for r in range(5) if rng.random() < 0.4]:
            model.add(
                pane,
                (x + column * width, top - (0.35 + row * 0.5) * size, depth - width / 2 - 0.1),
                size,
            )
        x += width * 1.15
    return model


def disc(radius, colour):
    return plate([(c * radius, s * radius) for c, s in around(28)], colour, "Unlit")


def stars(rng, count, z):
    model = Model()
    spark = plate([(0, -1), (0.7, 0), (0, 1), (-0.7, 0)], "#fff6d8", "Unlit")
    for _ in range(count):
        model.add(spark, (rng.uniform(-50, 50), rng.uniform(4, 55), z), rng.uniform(0.08, 0.24))
    return model

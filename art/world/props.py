"""Holds, the items on them and the furniture of a climb."""

import random

import gear
import rock
from lowpoly import (
    FACE_CAMERA,
    Model,
    around,
    badge,
    ball,
    box,
    cylinder,
    hull,
    lathe,
    loft,
    mix,
    plate,
    star_outline,
    torus,
    tube,
)
from lowpoly_export import occlude

GOLD = "#ffc62e"
DEEP_GOLD = "#ee8f17"
PALE_GOLD = "#fff0a0"
BOLT = [(0.07, 0.2), (-0.13, -0.03), (-0.02, -0.03), (-0.07, -0.2), (0.13, 0.04), (0.02, 0.04)]
HOLD_OUTLINES = (
    [(0.16, -0.1), (0.02, 0.15), (-0.02, 0.15), (-0.16, -0.1), (-0.13, -0.125), (0.13, -0.125)],
    [(0.145, -0.11), (0.145, 0.11), (-0.145, 0.11), (-0.145, -0.11)],
    [(c * 0.15, s * 0.135) for c, s in around(7, 0.25)],
    [(0.19, 0), (0, 0.155), (-0.19, 0), (0, -0.155)],
    [(0.17, 0.1), (0, 0.06), (-0.17, 0.1), (-0.14, -0.06), (0, -0.14), (0.14, -0.06)],
)


def rounded(outline):
    """The outline with every corner cut."""
    return [
        (ax + (bx - ax) * t, ay + (by - ay) * t)
        for (ax, ay), (bx, by) in zip(outline, outline[1:] + outline[:1])
        for t in (0.16, 0.84)
    ]


def hold(outline, low="#dcdce2", high="#ffffff"):
    """Swells towards the camera from a dark foot, which outlines it against any wall."""
    levels = [
        (1.0, 0.3),
        (1.2, 0.13),
        (1.02, 0.09),
        (1.06, 0.02),
        (0.94, -0.045),
        (0.68, -0.078),
        (0, -0.085),
    ]
    rings = [[(x * size, y * size, z) for x, y in rounded(outline)] for size, z in levels]
    model = loft(rings[2:], high).gradient(low, high).smoothed().using("Glossy")
    model.add(loft(rings[:3], "#3a3a46"))
    return model.add(cylinder(0.026, 0.012, "#9a9aa6", 6), (0, 0, -0.08), turn=FACE_CAMERA)


def ghost(outline):
    """A faint, flattened hold: it reads as a hold that belongs to someone else, not as a bubble.
    It shows only a few pixels across and see-through, so it keeps the hold's outline and dark foot
    but not its rounded corners, shows only the face of its bolt, and is one part, which a renderer
    draws at once."""
    levels = [(1.2, 0.13), (1.02, 0.09), (1.06, 0.02), (0.72, -0.07), (0, -0.085)]
    rings = [[(x * size, y * size, z) for x, y in outline] for size, z in levels]
    model = loft(rings[1:], "#ffffff").smoothed()
    model.add(loft(rings[:2], "#3a3a46"))
    bolt = plate([(c * 0.026, s * 0.026) for c, s in around(6)], "#9a9aa6")
    return model.add(bolt, (0, 0, -0.092)).using("Glossy")


def stump(rng, outline):
    """What stays on the wall of a broken hold."""
    points = [
        (x * size, y * size, z + rng.uniform(0, 0.05))
        for x, y in outline
        for size, z in ((0.9, 0.25), (0.62, 0.02))
    ]
    model = hull(points, "#8a8a92").mottle(rng, 0.25)
    return model.add(cylinder(0.03, 0.12, "#c9ccd6", 6), (0, 0, 0.06), turn=FACE_CAMERA)


def fissures(rng, radius, width, colour, count=5):
    """Jagged lines that run out from the origin."""
    model = Model()
    for c, s in around(count, rng.random()):
        path = [
            (
                c * radius * t + rng.uniform(-1, 1) * radius * 0.17 * bool(t),
                s * radius * t + rng.uniform(-1, 1) * radius * 0.17 * bool(t),
                0,
            )
            for t in (0, 0.35, 0.7, 1)
        ]
        model.add(tube(path, [width, width * 0.85, width * 0.6, 0], colour, 3))
    return model


def holds():
    rng, pieces = random.Random(1), {}
    for column, outline in enumerate(HOLD_OUTLINES):
        pieces[f"Hold{column}"] = hold(outline)
        pieces[f"Held{column}"] = hold(outline, "#ffffff").placed(scale=(1.1, 0.92, 1))
        pieces[f"Stump{column}"] = stump(rng, outline)
    pieces["Cracks"] = fissures(rng, 0.15, 0.018, "#241c22").placed((0, 0, -0.085))
    pieces["Cracks"].add(fissures(rng, 0.42, 0.03, "#1c161c", 7), (0, 0, 0.14))
    pieces["CrackedHold"] = hold(HOLD_OUTLINES[2], "#a39a90", "#e6dccd").add(pieces["Cracks"])
    for index in range(3):
        pieces[f"Debris{index}"] = rock.boulder(
            rng, (0.14, 0.1 + index * 0.02, 0.1), "#dddddd", 0.5
        )
    pieces["Ghost"] = ghost(HOLD_OUTLINES[2]).placed(scale=(0.75, 0.75, 0.35))
    return pieces


def ring(radius, thickness, colour):
    return torus(radius, thickness, colour, 24, 4).placed(turn=FACE_CAMERA).using("Glow").smoothed()


def chequers(columns, rows, size):
    model = Model()
    for x, y in [(x, y) for x in range(columns) for y in range(rows)]:
        square = plate(rock.rectangle(0, 0, size, size), "#ffffff" if (x + y) % 2 else "#23263a")
        model.add(square, ((x - columns / 2) * size, (y - rows / 2) * size, 0))
    return model


def rhythm_marks():
    target = ring(0.3, 0.025, "#ffffff")
    for angle in range(45, 360, 90):
        target.add(
            plate([(0, 0.34), (0.07, 0.45), (-0.07, 0.45)], "#ffffff", "Glow"), turn=(0, 0, angle)
        )
    start = ring(0.36, 0.035, "#62e07a").add(gear.flag("#62e07a", 1.3), (0.3, 0.2, 0.08), 0.55)
    end = ring(0.36, 0.035, GOLD).add(cylinder(0.018, 0.85, "#f1ead9", 5), (0.3, 0.2, 0.08))
    end.add(chequers(4, 3, 0.11), (0.53, 0.87, 0.08))
    return {
        "Tap": hold([(c * 0.18, s * 0.18) for c, s in around(8, 0.5)]),
        "Accent": hold(star_outline(5, 0.26, 0.14)),
        "Halo": ring(0.27, 0.03, "#ffffff"),
        "Target": target,
        "StartMark": start,
        "EndMark": end,
    }


def coin():
    profile = [
        (0, -0.018),
        (0.115, -0.018),
        (0.125, -0.035),
        (0.155, -0.028),
        (0.155, 0.028),
        (0.125, 0.035),
        (0.115, 0.018),
        (0, 0.018),
    ]
    colours = [GOLD, DEEP_GOLD, "#ffe066", DEEP_GOLD, "#ffe066", DEEP_GOLD, GOLD]
    model = lathe(profile, colours, 12).placed(turn=FACE_CAMERA)
    return model.add(badge(star_outline(5, 0.1, 0.048), 0.1, PALE_GOLD, 0))


def gem(rng, dark, light):
    stone = lathe([(0, -0.16), (0.17, 0.04), (0.1, 0.13), (0, 0.13)], dark, 6)
    return stone.gradient(dark, light).mottle(rng, 0.3)


def trophy():
    profile = [
        (0.08, -0.13),
        (0.025, -0.1),
        (0.025, -0.04),
        (0.1, 0.02),
        (0.125, 0.17),
        (0.1, 0.17),
        (0, 0.08),
    ]
    model = lathe(profile, GOLD, 10).gradient(DEEP_GOLD, "#ffdc55")
    for side in (-1, 1):
        handle = [
            (side * x, y, 0) for x, y in ((0.11, 0.14), (0.18, 0.14), (0.18, 0.06), (0.09, 0.01))
        ]
        model.add(tube(handle, 0.018, GOLD, 4))
    return model.add(box((0.19, 0.06, 0.16), "#8a4a2b", 0.01), (0, -0.155, 0))


def music_note():
    model = Model()
    for x, y in ((-0.1, -0.12), (0.09, -0.08)):
        model.add(ball(0.07, "#ffffff", 2).smoothed(), (x, y, 0), (1.1, 0.85, 0.7))
        model.add(box((0.035, 0.25, 0.04), "#ffffff"), (x + 0.055, y + 0.13, 0))
    model.add(box((0.23, 0.075, 0.05), "#ffffff"), (0.05, 0.14, 0), turn=(0, 0, 12))
    return model.gradient("#d63fe8", "#ffa8f0")


def items():
    rng = random.Random(2)
    power = badge([(c * 0.18, s * 0.18) for c, s in around(10)], 0.08, "#27c95c")
    power.add(badge(BOLT, 0.13, "#fffbd0", 0.85), scale=(0.85, 0.8, 1))
    pieces = {
        "Power": power,
        "Coin": coin(),
        "RhythmGem": music_note(),
        "Trophy": trophy(),
        "Gem": gem(rng, "#1f8ff0", "#a8f4ff"),
    }
    fever = gear.flame(rng).placed((0, -0.2, 0), 0.9)
    return {"Fever": fever, **{name: model.using("Glossy") for name, model in pieces.items()}}


def checkpoint():
    """A timber barrier in six lengths; the height is written on the sign."""
    rng, block, pieces = random.Random(3), Model(), {}
    for index in range(6):
        length = box((0.7, 0.44, 0.4), mix(gear.WOOD, gear.DARK_WOOD, rng.uniform(0, 0.4)), 0.04)
        for x, colour in ((-0.16, "#ffffff"), (0.16, "#ff5a4e")):
            stripe = [(x - 0.17, -0.11), (x + 0.12, -0.11), (x + 0.17, 0.11), (x - 0.12, 0.11)]
            length.add(plate(stripe, colour), (0, 0, -0.205))
        block.add(length, ((index - 2.5) * 0.7, 0, -0.05))
        pieces[f"Chunk{index}"] = length
    sign = box((1.35, 0.58, 0.08), GOLD, 0.035).add(
        box((1.23, 0.46, 0.08), "#26345c", 0.02), (0, 0, -0.02)
    )
    return {"Block": block, "Sign": sign.placed((0, 0, -0.3)), **pieces}


def buzzer():
    housing = box((0.62, 0.62, 0.24), "#2d3550", 0.07).placed((0, 0, 0.1))
    housing.add(
        lathe([(0.27, 0), (0.26, 0.06), (0.2, 0.06), (0.2, 0)], GOLD, 16),
        (0, 0, -0.02),
        turn=FACE_CAMERA,
    )
    for side in (-1, 1):
        housing.add(chequers(3, 3, 0.11), (side * 0.47, 0, 0.08))
    dome = lathe([(0.2, 0), (0.2, 0.08), (0.16, 0.14), (0.08, 0.175), (0, 0.18)], "#ff3b36", 16)
    button = dome.gradient("#c21d2a", "#ff5a48").smoothed().using("Glossy")
    return {
        "Housing": occlude(housing, 0.15),
        "Button": button.placed((0, 0, -0.03), turn=FACE_CAMERA),
    }


def medal_lines():
    pieces = {}
    for name, dark, light in (
        ("Gold", DEEP_GOLD, "#ffdc55"),
        ("Silver", "#8f9db8", "#f0f5ff"),
        ("Bronze", "#a3552a", "#eda268"),
    ):
        model = Model()
        for dash in range(-12, 13):
            model.add(
                plate(rock.rectangle(-0.08, -0.014, 0.08, 0.014), light, "Glow"),
                (dash * 0.26, 0, 0.09),
            )
        medal = badge([(c * 0.15, s * 0.15) for c, s in around(12)], 0.05, dark)
        medal.add(badge(star_outline(5, 0.11, 0.05), 0.11, light, 0)).using("Glossy")
        for side, colour in ((-1, "#ff4f45"), (1, "#3f7fe0")):
            medal.add(
                plate([(-0.05, 0), (0.05, 0), (0.05, 0.27), (-0.05, 0.27)], colour),
                (0, 0, 0.03 + side * 0.003),
                turn=(0, 0, side * 22),
            )
        pieces[name] = model.add(medal, (-1.68, 0, -0.45)).add(medal, (1.68, 0, -0.45))
    return pieces

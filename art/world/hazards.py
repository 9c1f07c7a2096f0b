"""The hazards of the wall. Each has its own colour and outline, and its moving parts are apart."""

import random

import nature
import rock
from lowpoly import (
    FACE_CAMERA,
    Model,
    around,
    badge,
    ball,
    box,
    cylinder,
    lathe,
    plate,
    star_outline,
    torus,
    tube,
)
from lowpoly_export import occlude
from place import HALF_WIDTH
from props import BOLT, fissures

STEEL = "#cfd8e6"
DARK_STEEL = "#3a4056"
WARNING = "#ffc62e"
CRACK_STAGES = 4
CRACK_BANDS = 4
BAND_HEIGHT = 0.5


def falling_rocks():
    """One for each place, named after it, and a shard to tint for what a rock breaks into."""
    rng, pieces = random.Random(4), {}
    for name, colour in (
        ("Forest", "#b0a794"),
        ("Canyon", "#f0b070"),
        ("Glacier", "#d5f4ff"),
        ("Volcano", "#3d3038"),
    ):
        pieces[name] = ball(0.29, colour, 2, rng, 0.14).mottle(rng, 0.2)
    for face in rng.sample(pieces["Volcano"].faces, 30):
        pieces["Volcano"].face(
            [p * 1.02 for p in face.points], ["#ff5a1c", "#ff5a1c", "#ffd24a"], "Glow"
        )
    pieces["Glacier"].add(nature.icicles(rng, 0.3, 0.35), (0, -0.15, -0.08))
    pieces["Tower"] = rock.boulder(rng, (0.6, 0.55, 0.55), "#bcb8dc")
    pieces["Shard"] = rock.boulder(rng, (0.2, 0.16, 0.16), "#dddddd", 0.5)
    return pieces


def saw():
    teeth = [
        point
        for (c, s), (tc, ts) in zip(around(12), around(12, 0.15))
        for point in ((c * 0.22, s * 0.22), (tc * 0.31, ts * 0.31))
    ]
    blade = badge(teeth, 0.05, STEEL, 0.7).using("Glossy")
    blade.add(badge([(c * 0.14, s * 0.14) for c, s in around(10)], 0.1, "#ff3b36"))
    blade.add(badge(star_outline(3, 0.1, 0.035), 0.13, "#ffffff"))
    # A chunky track from side to side of the face, so that the blade's path reads at a glance and
    # not as a wire; the stops mark where the blade turns.
    length = 2 * HALF_WIDTH
    rail = box((length, 0.17, 0.08), DARK_STEEL, 0.025).add(
        box((length - 0.1, 0.045, 0.02), "#14161f"), (0, 0, -0.04)
    )
    for edge in (-1, 1):
        rail.add(box((length - 0.04, 0.022, 0.02), STEEL), (0, edge * 0.062, -0.04))
    for index, edge in [(index, edge) for index in range(11) for edge in (-1, 1)]:
        bolt = cylinder(0.02, 0.014, STEEL, 6)
        rail.add(bolt, ((index - 5) * 0.55, edge * 0.062, -0.045), turn=FACE_CAMERA)
    for side in (-1, 1):
        rail.add(box((0.16, 0.32, 0.2), "#ff3b36", 0.03), (side * 1.85, 0, 0))
        rail.add(box((0.17, 0.06, 0.21), WARNING), (side * 1.85, 0, 0))
    return {"Blade": blade, "Rail": rail.placed((0, 0, 0.11))}


def electric():
    rng = random.Random(5)
    coil = torus(0.25, 0.03, WARNING, 12, 4).placed((0, 0, 0.09), turn=FACE_CAMERA)
    for c, s in around(4, 0.5):
        post = lathe([(0.06, 0), (0.06, 0.1), (0.025, 0.1), (0.025, 0.2)], DARK_STEEL, 6)
        post.add(ball(0.05, "#6fe6ff").using("Glow"), (0, 0.22, 0))
        coil.add(post, (c * 0.27, s * 0.27, 0.18), turn=FACE_CAMERA)
    coil.add(badge([(0.13, -0.08), (0, 0.14), (-0.13, -0.08)], 0.04, WARNING), (0, -0.35, 0.06))
    coil.add(plate(BOLT, "#1c1c28"), (0, -0.345, 0.035), 0.36)
    pieces = {"Coil": coil}
    for index in range(2):
        loop = [
            (c * r, s * r, -0.1)
            for i, (c, s) in enumerate(around(14, index))
            for r in [rng.uniform(0.3, 0.4) if i % 2 else 0.22]
        ]
        arcs = tube(loop + loop[:1], 0.018, "#7fefff", 3)
        pieces[f"Arcs{index}"] = arcs.add(
            fissures(rng, 0.52, 0.022, "#f0feff", 6), (0, 0, -0.12)
        ).using("Glow")
    return pieces


def crusher():
    """A jaw's spikes end at its origin, so the jaws meet when both are at x = 0."""
    jaw = box((0.5, 1, 0.7), DARK_STEEL, 0.06).placed((-0.5, 0, 0))
    jaw.add(plate(rock.rectangle(-0.68, -0.42, -0.32, 0.42), WARNING), (0, 0, -0.354))
    for y in (-0.4, -0.12, 0.16):
        jaw.add(
            plate([(-0.68, y), (-0.32, y + 0.12), (-0.32, y + 0.25), (-0.68, y + 0.13)], "#1c1c28"),
            (0, 0, -0.36),
        )
    for y in (-0.32, 0, 0.32):
        jaw.add(
            lathe([(0.15, 0), (0, 0.27)], STEEL, 6).using("Glossy"),
            (-0.26, y, -0.15),
            turn=(0, 0, -90),
        )
    for y in (-0.25, 0.25):
        jaw.add(cylinder(0.1, 4.5, "#98a3b8"), (-0.7, y, 0), turn=(0, 0, 90))
        jaw.add(cylinder(0.15, 0.2, "#e8672c"), (-0.74, y, 0), turn=(0, 0, 90))
    jaw = jaw.placed((0, 0, -0.25))
    track = Model()
    for x, y in [(x * 0.3, y) for x in range(-6, 7) for y in (-0.5, 0.5)]:
        dash = [(-0.17, -0.03), (0.13, -0.03), (0.17, 0.03), (-0.13, 0.03)]
        track.add(plate(dash, WARNING if round(x / 0.3) % 2 else "#1c1c28"), (x, y, 0.1))
    return {"JawLeft": jaw, "JawRight": jaw.placed(scale=(-1, 1, 1)), "Track": track}


def wall_crack():
    """Stages add up; each band, from the bottom, is a scar and the rubble that leaves it."""
    rng, pieces, height = random.Random(6), {}, CRACK_BANDS * BAND_HEIGHT
    # Across the whole face, so that the collapse never ends on rock that stays.
    cells = rock.cracked_cells(rng, (-HALF_WIDTH, 0, HALF_WIDTH, height), (0.55, 0.45))
    edges = {
        tuple(sorted((a.to_tuple(3), b.to_tuple(3))))
        for cell in cells
        for a, b in zip(cell, cell[1:] + cell[:1])
        if a.x != b.x and a.y != b.y and (a - b).length > 0.03
    }
    edges = sorted(edges, key=lambda e: abs(e[0][1] - height / 2) * 2 + abs(e[0][0]) * 0.5)
    for stage in range(CRACK_STAGES):
        model = Model()
        for a, b in edges[
            len(edges) * stage // CRACK_STAGES : len(edges) * (stage + 1) // CRACK_STAGES
        ]:
            model.add(tube([(*a, 0.14), (*b, 0.14)], 0.04 - stage * 0.005, "#17121a", 4))
            model.add(tube([(*a, 0.105), (*b, 0.105)], 0.014, "#ffffff", 3).using("Glow"))
        pieces[f"Stage{stage}"] = model
    for band in range(CRACK_BANDS):
        scar, rubble = Model(), Model()
        for cell in [cell for cell in cells if int(rock.centre_of(cell).y / BAND_HEIGHT) == band]:
            scar.add(rock.slab(rng, cell, "#3a343e", lambda point: ("#17121a", "Lit")))
            rubble.add(
                rock.boulder(rng, (0.45, 0.38, 0.25), "#c4c0bc", 0.5), (*rock.centre_of(cell), 0)
            )
        pieces[f"Scar{band}"] = scar.warp(lambda p: (p.x, p.y, 0.04 + p.z * 0.16))
        pieces[f"Rubble{band}"] = occlude(rubble, 0.2)
    return pieces

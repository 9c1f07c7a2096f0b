"""A stone tower with lit windows, high above a town at night."""

import math
import random

import distance
import gear
import nature
import rock
from lowpoly import Model, box, cylinder, lathe, mix, plate, rgb, star_outline, tube
from place import HALF_WIDTH, SEGMENT_HEIGHT, SUMMIT_FLOOR, Air, Place

ROOF = "#c4456b"
TURRET_X = -HALF_WIDTH - 0.63
EDGE_X = HALF_WIDTH + 0.05  # The right-hand corner of the tower.
FLAGSTONE = 0.6
TURRET_RADIUS = 0.68


class Tower(Place):
    air = Air("#0e1240", "#6a4fb0", "#4a3f94", "#e6e6ff", "#a4a8d0", "#98849c")
    stone = ("#4f5486", "#5a5c90", "#474c7c", "#605a8c")
    flank = ("#8886b5", "#7a7aab", "#948cb8")
    crack = "#20203f"
    cover = ("#a5a2cc", "#7a7aab")
    soil = ("#357a70", "#7f7ca8")
    cloud = ("#463f8f", "#8f84d0")
    relief = 0.35
    bevel = 0.05
    undulation = 0

    def cells(self, bounds, repeating):
        return rock.coursed_cells(
            self.rng, bounds, (0.7, 1.2), 0.6 if repeating else 0.5, repeating
        )

    def crag(self, size):
        return box(size, self.rng.choice(self.flank), min(size) * 0.1)

    def window(self, low, high):
        """Arched, 0.8 high, about the middle of its sill."""
        arch = [
            (0.2 * math.cos(i * math.pi / 6), 0.52 + 0.26 * math.sin(i * math.pi / 6))
            for i in range(7)
        ]
        outline = [(0.2, 0), *arch, (-0.2, 0)]
        model = plate(outline, low, "Glow").gradient(low, high)
        model.add(tube([(x * 1.12, y * 1.03, 0) for x, y in outline], 0.045, self.flank[1], 4))
        for size, y in (((0.03, 0.76, 0.02), 0.38), ((0.4, 0.03, 0.02), 0.42)):
            model.add(box(size, self.crack), (0, y, -0.01))
        return model.add(box((0.6, 0.08, 0.08), self.flank[1]), (0, -0.02, 0))

    def growth(self):
        if self.rng.random() < 0.7:
            return nature.vine(self.rng, self.rng.uniform(0.6, 1.3), "#1f5560", "#3a8a78")
        return Model()

    def face(self, bounds, repeating=False):
        """Windows behind the holds are dim, so that they are never taken for one."""
        model = super().face(bounds, repeating)
        left, bottom, right, top = bounds
        for row in range(int((top - bottom) / 4)):
            for column in range(int((right - left) / 3.5)):
                x = left + column * 4 + self.rng.uniform(0.7, 2.8)
                model.add(self.window("#b8703f", "#5c3a52"), (x, bottom + row * 4 + 1.54, 0.16))
        return model

    def banner(self):
        outline = [(-0.22, 0), (-0.22, -1.15), (0, -0.95), (0.22, -1.15), (0.22, 0)]
        model = plate(outline, ROOF, "Foliage").gradient(rgb(ROOF) * 0.6, "#e8567c")
        model.add(plate(star_outline(5, 0.15, 0.065), "#ffd75e"), (0, -0.45, -0.01))
        return model.add(tube([(-0.3, 0, 0), (0.3, 0, 0)], 0.025, "#ffd75e", 4))

    def turret(self, height):
        model, radius = Model(), TURRET_RADIUS
        for course in range(int(height * 2)):
            ring = lathe([(radius - 0.03, 0), (radius, 0.04), (radius, 0.5)], self.flank[1], 10)
            model.add(ring.mottle(self.rng, 0.16), (0, course / 2, 0), turn=(0, course * 18, 0))
        return model

    def flanks(self, index):
        model = self.turret(SEGMENT_HEIGHT).placed((TURRET_X, 0, 0.45))
        collar = lathe([(0.66, -0.3), (0.8, -0.1), (0.8, 0.05), (0.66, 0.1)], self.flank[2], 10)
        model.add(collar, (TURRET_X, 0.3, 0.45))
        for y in (1.4, 5.8):
            model.add(
                self.window("#ffe28a", "#ff9d45"), (TURRET_X + 0.26, y, -0.22), turn=(0, -22, 0)
            )
        model.add(self.banner(), (TURRET_X + 0.28, 4.6, -0.25), turn=(0, -20, 0))
        for course in range(SEGMENT_HEIGHT * 2):
            width = 0.5 if course % 2 else 0.3
            model.add(
                self.crag((width, 0.5, 0.6)), (EDGE_X + 0.08 - width / 2, course / 2 + 0.25, 0.42)
            )
        model.add(
            box((2 * EDGE_X, SEGMENT_HEIGHT, 2.8), self.stone[0]).keep(
                lambda face: abs(face.normal.x) > 0.5
            ),
            (0, SEGMENT_HEIGHT / 2, 1.9),
        )
        y = 2 + index % 2 * 1.5
        model.add(
            tube(
                [(EDGE_X, y - 0.35, 0.3), (EDGE_X + 0.25, y - 0.2, 0.3), (EDGE_X + 0.3, y, 0.3)],
                0.025,
                gear.IRON,
                4,
            )
        )
        model.add(gear.lantern(), (EDGE_X + 0.3, y, 0.3), 1.3)
        return model.add(gear.flag("#ffc933", 1.5), (EDGE_X, y + 3, 0.4), 0.7, (0, 0, -30))

    def ledge(self, width, depth, height=0.9):
        """A balcony on corbels."""
        model = box((width, 0.18, depth), self.cover[0], 0.04).placed((0, -0.09, 0))
        for side in (-1, 1):
            for step in range(3):
                model.add(
                    self.crag((0.2, 0.2, depth * (0.85 - step * 0.25))),
                    (side * width * 0.32, -0.27 - step * 0.19, depth * step * 0.1),
                )
        return model.add(self.banner(), (0, -0.2, -depth * 0.45), min(1, width * 0.55))

    def feature(self):
        rng = self.rng
        brazier = lathe(
            [(0.18, 0), (0.06, 0.1), (0.06, 0.35), (0.26, 0.55), (0, 0.5)], gear.IRON, 7
        )
        return rng.choice(
            (
                brazier.add(gear.flame(rng), (0, 0.5, 0)),
                gear.lamp_post().placed(scale=0.65),
                nature.pine(rng, "#1c5560", "#45a088").placed(scale=1.3),
            )
        )

    def litter(self):
        rng = self.rng
        return rng.choice(
            (nature.tuft(rng, "#23645f", "#62b896"), nature.flower("#b9c8ff"))
        ).placed(scale=0.24)

    def camp(self):
        model = (
            gear.lamp_post()
            .placed((1.8, 0, -1))
            .add(gear.crate(), (-1.5, 0, -1.5), turn=(0, 20, 0))
        )
        model.add(gear.lantern(), (-1.5, 0.47, -1.5))
        for row in range(6):
            for column in range(3):
                at = ((column - 1) * 0.62 + row % 2 * 0.25 - 0.1, 0, -0.35 - row * 0.6)
                model.add(rock.boulder(self.rng, (0.62, 0.1, 0.6), self.flank[row % 3], 0.15), at)
        return model

    def summit_floor(self):
        base = mix(self.crack, self.flank[1], 0.5)
        model = box((2 * HALF_WIDTH + 0.5, 0.34, 3.3), base, 0.05).placed(
            (0, SUMMIT_FLOOR - 0.2, 1.76)
        )
        model.add(self.flagstones(2 * HALF_WIDTH + 0.5, 3.3), (0, SUMMIT_FLOOR - 0.03, 1.76))
        for x, z in [(x * 0.9, 3.2) for x in range(-3, 4)] + [(EDGE_X + 0.02, 1.4), (EDGE_X + 0.02, 2.3)]:
            model.add(self.crag((0.5, 0.6, 0.4)), (x, SUMMIT_FLOOR + 0.28, z))
        turret = self.turret(1.5).add(
            self.window("#ffe28a", "#ff9d45"), (0.26, 0.45, -0.67), turn=(0, -22, 0)
        )
        roof = lathe([(0, 1.5), (0.95, 1.5), (0.5, 2.1), (0.2, 2.8), (0, 3.5)], ROOF, 10)
        turret.add(roof.mottle(self.rng)).add(cylinder(0.02, 0.4, "#ffd75e", 4), (0, 3.4, 0))
        return model.add(turret, (TURRET_X, 0, 0.45))

    def flagstones(self, width, depth):
        """Paving in rows of slightly different slabs, with their top at the origin's height."""
        rng = random.Random(11)
        model = Model()
        columns, rows = round(width / FLAGSTONE), round(depth / FLAGSTONE)
        size = (width / columns, depth / rows)
        for column, row in [(c, r) for c in range(columns) for r in range(rows)]:
            colour = mix(self.cover[0], self.cover[1], rng.uniform(0, 0.45))
            slab = box((size[0] - 0.05, 0.06, size[1] - 0.05), colour, 0.02)
            x = (column + 0.5) * size[0] - width / 2
            z = (row + 0.5) * size[1] - depth / 2
            model.add(slab, (x, rng.uniform(-0.008, 0), z))
        return model

    def backdrop(self):
        rng, haze = self.rng, self.air.haze
        moon = distance.disc(4, "#fff4cf")
        for x, y, radius in ((-1.3, 1, 0.9), (1.2, -0.6, 0.65), (-0.4, -2, 0.5)):
            moon.add(distance.disc(radius, mix("#fff4cf", "#b9aed0", 0.4)), (x, y, -0.3))
        model = distance.stars(rng, 260, 82).add(moon, (22, 14, 79))
        model.add(distance.hazed(distance.ridge(rng, 72, 0, 3, "#38307a"), haze, 0.3, 0, 10))
        for z, level, amount in ((58, -5, 0.45), (44, -10, 0.22), (32, -15, 0.05)):
            model.add(
                distance.hazed(
                    distance.skyline(rng, z, level, "#27265c", 2.4), haze, amount, level, 16
                )
            )
        return model

"""Banded red sandstone above a desert of table mountains, late in the afternoon."""

import distance
import gear
import nature
import rock
from lowpoly import Model, around, mix, tube
from place import Air, Place

BAND_HEIGHT = 0.8


class Canyon(Place):
    air = Air("#3fb2ee", "#ffe9c0", "#ffcf9a", "#ffe0a8", "#b8b4c8", "#9c8488")
    stone = ("#9c563f", "#ad6c48", "#8a4a40", "#b27c55", "#96503c")
    flank = ("#dd8449", "#e8a463", "#c96a40")
    crack = "#66302e"
    cover = ("#f6cf8a", "#e3a763")
    soil = ("#f0c07a", "#dc9a5c")
    cloud = ("#ffd9b8", "#fffaf0")
    relief = 0.9
    bevel = 0.07
    undulation = 0.16

    def cells(self, bounds, repeating):
        return rock.cracked_cells(self.rng, bounds, (1.75, 0.46), 0.3, 0.08, repeating)

    def stone_at(self, point):
        band = self.stone[int(point.y / BAND_HEIGHT) % len(self.stone)]
        return mix(band, self.rng.choice(self.stone), 0.2)

    def crag(self, size):
        """A pile of weathered plates."""
        width, height, depth = size
        count, model = max(1, round(height / (0.6 * depth**0.8))), Model()
        for i in range(count):
            spread = self.rng.uniform(0.85, 1.12)
            layer = super().crag((width * spread, height / count * 1.35, depth * spread))
            model.add(layer, (0, height * 0.9 * ((i + 0.5) / count - 0.5), 0))
        return model

    def growth(self):
        rng = self.rng
        if rng.random() < 0.75:
            return nature.tuft(rng, "#6f6a34", "#b9a656").placed(scale=0.24)
        coil = [(c * i * 0.009, s * i * 0.009, 0) for i, (c, s) in enumerate(around(9) * 2)]
        fossil = tube(coil, [0.006 + i * 0.0014 for i in range(18)], "#d4a070", 4)
        return fossil.placed((0.25, 0.25, 0.02))

    def feature(self):
        rng = self.rng
        return rng.choice(
            (
                nature.cactus(rng).placed(scale=1.15),
                nature.cactus(rng).placed(scale=0.85),
                nature.dead_tree(rng, "#8a6248").placed(scale=1.1),
            )
        )

    def litter(self):
        rng = self.rng
        return rng.choice(
            (
                nature.tuft(rng, "#a08a3c", "#ecd777"),
                nature.fern(rng, "#2f8468", "#8fd6a0"),
                super().crag((0.9, 0.6, 0.8)),
            )
        ).placed(scale=0.27)

    def camp(self):
        model = gear.signpost().placed((-1.7, 0, -1.1), turn=(0, -15, 5))
        model.add(nature.cactus(self.rng), (1.75, 0, -1.3), 1.25).add(
            gear.rope_coil("#35b5a8"), (1.1, 0, -2)
        )
        return model.add(gear.crate(), (-1.35, 0, -2.1), turn=(0, 25, 0))

    def backdrop(self):
        rng, haze = self.rng, self.air.haze
        model = distance.disc(4.2, "#fff7d6").placed((22, 13, 80))
        for z, level, size, amount in ((68, 4, 13, 0.5), (52, -2, 12, 0.25), (36, -8, 11, 0.05)):
            layer = distance.ridge(rng, z, level - size * 0.72, 0.7, "#eda55f", 18)
            for i in range(-3, 4):
                at = (
                    (i + z / 100 - 0.4) * (z + 8) * 0.235 + rng.uniform(-2, 2),
                    level + rng.uniform(-1.5, 2),
                    z,
                )
                layer.add(
                    distance.mesa(rng, "#cf5f3c", "#ea8f52"),
                    at,
                    (size * rng.uniform(0.5, 1.3), size, size * 0.6),
                )
            model.add(distance.hazed(layer, haze, amount, level - 3, 22))
        return model

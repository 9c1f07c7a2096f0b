"""Black basalt veined with lava, under a burning sky."""

import distance
import gear
import nature
import rock
from lowpoly import FRONT, Model, around, lathe, mix, rgb, wave
from place import HALF_WIDTH, SEGMENT_HEIGHT, Air, Place


class Volcano(Place):
    air = Air("#3a1740", "#ff8a45", "#d9553a", "#ffe0c0", "#aca8cc", "#b8847c")
    stone = ("#484258", "#54485c", "#3e3c54", "#5a4c58")
    flank = ("#75647a", "#846a72", "#645a74")
    crack = "#2a1420"
    cover = ("#b09ca4", "#7c6878")
    soil = ("#5c4e5e", "#8a6e6c")
    cloud = ("#b8483c", "#5a3550")
    bevel = 0.08

    def cells(self, bounds, repeating):
        return rock.cracked_cells(self.rng, bounds, (0.85, 0.95), 0.25, 0.1, repeating)

    def crack_at(self, point):
        heat = 0.55 + wave(point.x * 0.45, point.y * 0.4, 7) * 1.3
        return mix(self.crack, "#ff6a1c", max(0, heat) ** 2), "Glow"

    def crag(self, size):
        """A six-sided column."""
        colour = rgb(self.rng.choice(self.flank))
        column = lathe([(0, -0.46), (0.5, -0.44), (0.54, 0.38), (0.44, 0.46), (0, 0.47)], colour, 6)
        column.gradient(mix(colour, "#b8401f", 0.3) * 0.8, colour * 1.3).mottle(self.rng, 0.15)
        return column.placed(scale=size)

    def growth(self):
        return nature.crystals(self.rng, "#4a1c26", "#b8402a", count=3).placed((0, 0, 0.06), 0.24)

    def feature(self):
        rng = self.rng
        vent = lathe([(0.42, 0), (0.26, 0.2), (0.19, 0.42), (0, 0.36)], self.flank[1], 7).mottle(
            rng, 0.2
        )
        return rng.choice(
            (
                nature.crystals(rng, "#e02c1c", "#ffc94a", "Glow").placed(scale=0.85),
                vent.add(gear.flame(rng), (0, 0.35, 0)),
                nature.dead_tree(rng, "#2c2230").placed(scale=1.2),
            )
        )

    def litter(self):
        rng = self.rng
        return rng.choice(
            (
                nature.crystals(rng, "#d42c1c", "#ffa53a", "Glow", 2),
                self.crag((1, 1, 1)),
                self.crag((0.8, 1.6, 0.8)),
            )
        ).placed(scale=0.22)

    def flanks(self, index):
        return super().flanks(index).add(self.lava_fall(), (-HALF_WIDTH - 0.11, 0, -0.26))

    def lava_fall(self):
        """Starts and ends at the same place, so that it runs on through every segment."""
        rng, model, rows = self.rng, Model(), []
        for i in range(17):
            sway = 0 if i in (0, 16) else 1
            x, half = sway * rng.uniform(-0.05, 0.05), 0.09 + sway * rng.uniform(-0.03, 0.04)
            y = i * SEGMENT_HEIGHT / 16
            rows.append([(x - half, y, 0.12), (x, y, 0), (x + half, y, 0.12)])
        for low, high in zip(rows, rows[1:]):
            for edge in (0, 2):
                model.face(
                    [low[edge], low[1], high[1], high[edge]],
                    ["#e8341a", "#ffc23d", "#ffc23d", "#e8341a"],
                    "Glow",
                    FRONT,
                )
        return model

    def lava_pool(self, radius):
        rng, model = self.rng, Model()
        shore = [(c * radius * rng.uniform(0.85, 1.1), 0.03, s * radius) for c, s in around(10)]
        for a, b in zip(shore, shore[1:] + shore[:1]):
            model.face([a, b, (0, 0.03, 0)], ["#f0401a", "#f0401a", "#ffd24a"], "Glow", (0, 1, 0))
            model.add(self.crag((radius * 0.45, rng.uniform(0.1, 0.25), radius * 0.45)), a)
        return model

    def camp(self):
        model = (
            self.lava_pool(0.7).placed((-1.8, 0, -1.3)).add(self.lava_pool(0.55), (1.5, 0, -2.3))
        )
        return model.add(gear.signpost(), (1.75, 0, -0.8), turn=(0, 15, -8))

    def backdrop(self):
        rng, haze, model = self.rng, self.air.haze, Model()
        for x, y, size in ((19, 9, 22), (-23, 5, 17)):
            model.add(
                distance.hazed(
                    distance.volcano(rng, "#52304a").placed((x, y, 68), size), haze, 0.1, y - 5, 18
                )
            )
            for i in range(4):
                smoke = nature.cloud(rng, mix("#ff8a3a", "#7a3548", i / 2.5), "#5a2c4a")
                model.add(
                    smoke, (x + i * i * 0.5, y + 1.2 + i * 2.9, 70 + i), (1.5 + i, 2.2 + i * 0.6, 1)
                )
        for z, level, amount in ((54, -6, 0.3), (43, -10, 0.14), (32, -14, 0.03)):
            hills = distance.ridge(rng, z, level, 2.6, "#43283f", 16)
            model.add(distance.hazed(hills, "#ff5a22", amount * 0.4, level - 1.5, 22))
        return model

"""A pillar of deep blue ice among snowy peaks."""

import distance
import gear
import nature
import rock
from lowpoly import Model
from place import Air, Place


class Glacier(Place):
    air = Air("#3f86ec", "#e2f1ff", "#d3e6fb", "#fff0d8", "#a8b8d4", "#8c9cbc")
    stone = ("#284c88", "#2e5890", "#24437c", "#336594", "#34528e")
    flank = ("#7cc2e8", "#9ed6f0", "#63aadc")
    crack = "#152a5e"
    rim = "#7fb4de"
    cover = ("#ffffff", "#d5e8fb")
    soil = ("#f1f7ff", "#b5d9f2")
    cloud = ("#c9d9f7", "#ffffff")
    relief = 1.6
    bevel = 0.07

    def cells(self, bounds, repeating):
        return rock.cracked_cells(self.rng, bounds, (0.8, 1.35), repeating=repeating)

    def growth(self):
        rng = self.rng
        icicles = nature.icicles(rng, rng.uniform(0.2, 0.45), 0.5).gradient("#6cb0dc", "#3c7cb8")
        return icicles.add(
            rock.cap(rng, 0.6, 0.2, "#7fb0dc", "#5890c8", 0.06), (0, 0.05, 0)
        ).placed((0, 0, 0.06))

    def feature(self):
        rng = self.rng
        return rng.choice(
            (
                nature.pine(rng, "#2a7480", "#f4fbff").placed(scale=1.45),
                nature.crystals(rng, "#38b6f0", "#e0fcff"),
                nature.crystals(rng, "#7a78f0", "#f0e2ff").placed(scale=0.85),
            )
        )

    def litter(self):
        rng = self.rng
        return rng.choice(
            (
                nature.crystals(rng, "#58c4f2", "#e8fdff", count=3),
                rock.boulder(rng, (1, 0.6, 0.9), "#f4f9ff"),
            )
        ).placed(scale=0.27)

    def fringe(self, width):
        return nature.icicles(self.rng, width, 0.75)

    def camp(self):
        model = gear.snowman().placed((1.55, 0, -1.4), turn=(0, 20, 0))
        model.add(gear.tent(), (-2.1, 0, -1.5), 0.7, (0, -35, 0))
        return model.add(gear.flag(height=1.5), (2.2, 0, -0.7), 0.8)

    def backdrop(self):
        rng, haze, model = self.rng, self.air.haze, Model()
        for z, level, size, amount in ((70, 11, 24, 0.4), (54, 0, 17, 0.2), (38, -9, 13, 0.05)):
            layer = distance.ridge(rng, z - 8, level - size * 0.75, 2.2, "#f0f7ff", 18)
            for i in range(-3, 4):
                at = (
                    (i + 0.05) * (z + 8) * 0.25 + rng.uniform(-3, 3),
                    level + rng.uniform(-4, 2),
                    z,
                )
                layer.add(
                    distance.peak(rng, "#4478cc", "#ffffff"), at, (size * 0.75, size, size * 0.6)
                )
            model.add(distance.hazed(layer, haze, amount, level - 5, size))
        return model

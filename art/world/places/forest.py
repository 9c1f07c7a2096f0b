"""A mossy grey crag above pine woods on a clear morning."""

import distance
import gear
import nature
import rock
from lowpoly import Model
from place import Air, Place


class Forest(Place):
    air = Air("#3d9bf0", "#c4ecf7", "#b5e3e6")
    # Sunlit granite: warm greys and tans, with a cool grey and a mossy one for variety.
    stone = ("#938877", "#a38d72", "#80848b", "#ab9474", "#838b76")
    flank = ("#bab09e", "#c9b697", "#a4a7a4")
    crack = "#4b4439"
    relief = 1.4
    rim = "#6c9f45"
    cover = ("#8fd44e", "#4a9e3c")
    soil = ("#74c247", "#c9a56b")
    cloud = ("#cfe6f7", "#ffffff")

    def cells(self, bounds, repeating):
        return rock.cracked_cells(self.rng, bounds, (0.95, 0.8), repeating=repeating)

    def growth(self):
        rng = self.rng
        return rng.choice(
            (
                nature.vine(rng, rng.uniform(0.7, 1.5)),
                nature.fern(rng).placed(scale=0.3),
                nature.tuft(rng, "#2c7440", "#6fae48").placed(scale=0.24),
            )
        )

    def feature(self):
        rng = self.rng
        return rng.choice(
            (
                nature.pine(rng).placed(scale=1.6),
                nature.pine(rng).placed(scale=1.3),
                nature.leafy_tree(rng).placed(scale=1.15),
            )
        )

    def litter(self):
        rng = self.rng
        return rng.choice(
            (
                nature.tuft(rng),
                nature.tuft(rng),
                nature.fern(rng),
                nature.mushroom(),
                nature.flower("#ffffff"),
                nature.flower("#ff8fb8"),
            )
        ).placed(scale=0.26)

    def fringe(self, width):
        model = Model()
        for x in (-0.3, 0.35):
            model.add(
                nature.vine(self.rng, self.rng.uniform(0.6, 1.5), light="#8fd44e"),
                (x * width, 0, 0),
            )
        return model

    def camp(self):
        model = gear.signpost().placed((1.75, 0, -0.9), turn=(0, 15, -4))
        model.add(gear.backpack(), (-1.35, 0, -1.5), turn=(0, -20, 0))
        model.add(gear.rope_coil(), (-0.95, 0, -1.9)).add(
            gear.log(), (1.45, 0, -2.3), turn=(0, -35, 0)
        )
        for x, z in ((-2.1, -1.6), (2.4, -1.2), (-3.1, -0.6)):
            model.add(nature.bush(self.rng), (x, 0, z), 0.65)
        return model

    def backdrop(self):
        rng, haze, model = self.rng, self.air.haze, Model()
        for x, y in ((-42, 7), (-21, 10), (0, 6), (20, 11), (38, 6), (54, 9)):
            mountain = distance.peak(rng, "#6f93c4", "#ffffff").placed((x, y, 72), 20)
            model.add(distance.hazed(mountain, haze, 0.25, 4, 12))
        for z, level, colour, amount in (
            (58, -4, "#4fa58c", 0.35),
            (44, -9, "#37946a", 0.18),
            (32, -14, "#2b8550", 0.05),
        ):
            hills = distance.ridge(rng, z, level, 2, colour, 20)
            hills.add(distance.tree_line(rng, z, level, 2, colour, 2.6))
            model.add(distance.hazed(hills, haze, amount, level - 1, 20))
        return model

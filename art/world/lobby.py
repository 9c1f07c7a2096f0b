"""The base camp behind the menus. The climber stands at the origin; all five places are in view."""

import distance
import gear
import nature
import rock
from lowpoly import Model, around, cylinder, lathe, plate
from lowpoly_export import occlude
from place import Air
from places.forest import Forest

GROUND_Y = -0.22
FIRE = (1.12, GROUND_Y, 1.15)


class Lobby(Forest):
    air = Air("#3d93ee", "#d4f3fa", "#c4e8ea")

    def stump(self):
        profile = [
            (0.86, -0.02),
            (0.72, 0.08),
            (0.7, 0.2),
            (0.66, 0.22),
            (0.6, 0.22),
            (0.44, 0.22),
            (0.41, 0.22),
            (0.24, 0.22),
            (0.21, 0.22),
            (0, 0.22),
        ]
        bark, pale, ring = "#8d5c38", "#f0cf96", "#d6a869"
        return lathe(profile, [bark, bark, bark, ring, pale, ring, pale, ring, pale], 14).mottle(
            self.rng, 0.05
        )

    def practice_crag(self):
        rng, model = self.rng, Model()
        for x, y, z, size in (
            (0, 0.9, 0, 2.3),
            (-0.15, 2.5, 0.15, 1.9),
            (-0.3, 3.8, 0.3, 1.5),
            (1.1, 0.4, -0.2, 1.1),
        ):
            model.add(
                rock.boulder(rng, (size, size * 1.15, size), rng.choice(self.flank), 0.2), (x, y, z)
            )
        model.add(rock.cap(rng, 1.5, 1.5, *self.cover), (-0.3, 4.62, 0.3)).add(
            gear.flag(height=1.4), (-0.1, 4.6, 0), 0.7
        )
        for i in range(9):
            y = 1 + i * 0.38
            grip = rock.boulder(rng, (0.2, 0.16, 0.4), gear.PENNANTS[i % 3])
            model.add(grip, (0.3 - y * 0.1 + i % 2 * 0.36 - 0.15, y, -1.22 + y * 0.19))
        return model.add(nature.vine(rng, 1.6, light="#8fd44e"), (-0.7, 4.4, -0.62))

    def camp(self):
        rng, model = self.rng, self.stump()
        model.add(gear.tent(), (-1.3, 0, 2.6), 1.1, (0, -24, 0)).add(
            self.practice_crag(), (-2.3, 0, 6), 0.95
        )
        model.add(gear.fire_pit(rng), (FIRE[0], 0, FIRE[2])).add(
            gear.log(), (1.65, 0, 2.1), turn=(0, 25, 0)
        )
        model.add(gear.backpack(), (-1.12, 0, 0.55), 0.9, (0, -25, 0)).add(
            gear.rope_coil(), (-0.98, 0, -0.5)
        )
        model.add(gear.crate(), (-2, 0, 1), turn=(0, 20, 0)).add(gear.lantern(), (-2, 0.47, 1))
        model.add(cylinder(0.04, 2.7, gear.DARK_WOOD, 6), (2.05, 0, 3.2))
        model.add(gear.bunting((-2, 3, 5.2), (2.05, 2.65, 3.2), 0.4)).add(
            gear.signpost(), (1.15, 0, 3.6)
        )
        for x, z, size in (
            (2.9, 4.6, 3.4),
            (3.9, 3, 2.8),
            (2.2, 6.2, 2.1),
            (-3.6, 3, 3.2),
            (5.2, 5, 3.6),
            (-5, 5, 3.8),
        ):
            model.add(nature.pine(rng), (x, -0.1, z), size)
        for x, z, size in (
            (0.3, 5.2, 0.7),
            (1.5, 5, 0.8),
            (2.5, 2.6, 0.6),
            (-1.5, -1.5, 0.45),
            (1.55, -1.2, 0.5),
        ):
            model.add(nature.bush(rng), (x, 0, z), size)
        for _ in range(60):
            model.add(
                self.litter(),
                (rng.choice((-1, 1)) * rng.uniform(0.8, 2.6), 0, rng.uniform(-2.6, 4)),
                0.75,
            )
        return model

    def far_tower(self):
        model = lathe([(0.9, -14), (0.75, 0), (1.1, 0.4), (1.1, 1.2)], "#8f8cc4")
        model.add(lathe([(1.4, 1.2), (0, 4)], "#d0527a"))
        for y in (-1.4, -3.4):
            model.add(
                plate([(c * 0.2, s * 0.38) for c, s in around(6)], "#ffe28a", "Glow"), (0, y, -0.9)
            )
        return model

    def backdrop(self):
        rng, haze = self.rng, self.air.haze
        far = distance.peak(rng, "#6f9be0", "#ffffff").placed((1, 13, 72), 20)
        far.add(distance.peak(rng, "#6f9be0", "#ffffff"), (-18, 9, 74), 18)
        far.add(distance.volcano(rng, "#7a5c80"), (14, 8, 64), 14).add(
            self.far_tower(), (8, 5.5, 52), 0.8
        )
        for x, y in ((-5, 3.5), (24, 3), (-26, 3)):
            far.add(distance.mesa(rng, "#dd6f45", "#f0a060"), (x, y, 56), 9)
        model = distance.hazed(far, haze, 0.15, 4, 12)
        for z, level, colour, amount in ((46, -1.5, "#4fa58c", 0.25), (32, -3, "#37946a", 0.1)):
            hills = distance.ridge(rng, z, level, 1, colour).add(
                distance.tree_line(rng, z, level, 1, colour, 2)
            )
            model.add(distance.hazed(hills, haze, amount, level, 14))
        return model

    def pieces(self):
        clouds = Model()
        for x, y, size in ((-9, 17, 2.6), (11, 15, 2.2), (3, 23, 3), (-24, 12, 3), (26, 20, 3)):
            clouds.add(nature.cloud(self.rng, *self.cloud), (x, y, 60), size)
        camp = occlude(self.ground(0.55).add(self.camp())).placed((0, GROUND_Y, 0))
        return {
            "Camp": camp,
            "Flame": gear.flame(self.rng),
            "Backdrop": self.backdrop(),
            "Clouds": clouds,
        }

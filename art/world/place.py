"""What the five places share: how a wall, its foot, its summit and the rhythm pieces are laid out.

A place derives from Place, states its colours and fills in what grows or stands there.
"""

import math
import random
from dataclasses import dataclass

from mathutils import Vector

import gear
import nature
import rock
from lowpoly import UP, Model, box, cylinder, mix, plate, rgb, wave
from lowpoly_export import occlude

# Wide enough that a climber in an outer column still has the face on both sides of the view.
HALF_WIDTH = 2.95
SEGMENT_HEIGHT = 8
SEGMENT_COUNT = 4
SUMMIT_FLOOR = 0.25
RHYTHM_CELL = 12
CLEAR_HALF_WIDTH = HALF_WIDTH - 0.07  # Within this, nothing on the wall is nearer than CLEAR_Z.
CLEAR_Z = 0.1


@dataclass
class Air:
    """The sky, fog and light for which a place is painted."""

    zenith: str
    horizon: str
    haze: str  # Also the sky below the horizon.
    key: str = "#ffe6b3"
    ambient_sky: str = "#adb8cc"
    ambient_ground: str = "#8a8299"


class Place:
    air: Air
    stone: tuple  # Colours of the face behind the holds.
    flank: tuple  # Colours of the crags beside it.
    crack: str
    cover: tuple  # Top and side colours of what lies on ledges.
    soil: tuple  # Colours of open ground and of the trodden spot under the wall.
    cloud: tuple  # Shaded and lit colours.
    rim = None  # Colour of what settles on the upper edge of some slabs.
    relief = 1
    bevel = 0.09
    undulation = 0.2

    def __init__(self):
        self.rng = random.Random(type(self).__name__)

    def cells(self, bounds, repeating):
        """The outlines of the slabs that fill a rectangle."""
        raise NotImplementedError

    def growth(self):
        """Something flat for the face behind the holds."""
        raise NotImplementedError

    def feature(self):
        """Something about a unit high for a ledge."""
        raise NotImplementedError

    def litter(self):
        """Something ankle-high for the ground."""
        raise NotImplementedError

    def camp(self):
        """What stands around the start."""
        raise NotImplementedError

    def backdrop(self):
        raise NotImplementedError

    def fringe(self, width):
        """What hangs under a ledge."""
        return Model()

    def crack_at(self, point):
        return self.crack, "Lit"

    def stone_at(self, point):
        return mix(self.rng.choice(self.stone), self.stone[0], 0.3 + wave(*point * 0.35, 3) * 0.6)

    def face(self, bounds, repeating=False):
        rng, model = self.rng, Model()
        cells = self.cells(bounds, repeating)
        for cell in cells:
            rim = self.rim if rng.random() < 0.4 else None
            model.add(
                rock.slab(
                    rng,
                    cell,
                    self.stone_at(rock.centre_of(cell)),
                    self.crack_at,
                    self.relief,
                    self.bevel,
                    rim,
                )
            )
        left, bottom, right, top = bounds
        spots = [
            p for cell in cells for p in cell if left < p.x < right and bottom + 1 < p.y < top - 0.5
        ]
        for spot in rng.sample(spots, int((right - left) * (top - bottom) / 3.5)):
            model.add(self.growth(), (*spot, rock.FACE_Z))
        return model

    def crag(self, size):
        return rock.boulder(self.rng, size, self.rng.choice(self.flank))

    def ledge(self, width, depth, height=0.9):
        """A covered shelf whose top is at y = 0."""
        model = rock.outcrop(self.rng, width, height, depth, self.flank)
        model.add(rock.cap(self.rng, width * 1.02, depth * 1.02, *self.cover, droop=0.13))
        return model.add(self.fringe(width * 0.7), (0, -0.12, -depth * 0.47))

    def crag_stack(self, x, z, widths, depth, heights):
        """Crags piled from the bottom of a segment to its top."""
        rng, model, y = self.rng, Model(), 0
        while y < SEGMENT_HEIGHT:
            height = rng.uniform(*heights)
            if y + height > SEGMENT_HEIGHT - heights[0] / 2:
                height = SEGMENT_HEIGHT - y
            model.add(
                self.crag((rng.uniform(*widths), height * 1.3, depth)),
                (x + rng.uniform(-0.08, 0.08), y + height * 0.47, z + rng.uniform(-0.1, 0.1)),
                turn=(0, rng.uniform(-14, 14), 0),
            )
            y += height
        return model

    def flanks(self, index):
        """A buttress on the left, and a slim edge on the right that lets the sky show."""
        rng, model, edge = self.rng, Model(), HALF_WIDTH
        model.add(self.crag_stack(-edge - 0.33, 0.4, (0.8, 1.1), 1.2, (0.8, 1.6)))
        model.add(self.crag_stack(-edge - 0.45, 2, (1.3, 2), 2.4, (1.6, 2.6)))
        model.add(self.crag_stack(edge - 0.03, 0.62, (0.45, 0.8), 0.9, (0.55, 1.1)))
        model.add(self.crag_stack(edge - 0.35, 2.2, (1, 1.4), 2.2, (1.8, 2.8)))
        shelves = [
            (-edge - 0.45, -0.15, 1.5),
            (-edge - 0.6, -0.1, 5.3),
            (edge + 0.4, 0.5, 2.6 + index % 2 * 3),
        ]
        for x, z, y in shelves:
            y += rng.uniform(-0.7, 0.7)
            model.add(self.ledge(rng.uniform(0.95, 1.15), 1), (x, y, z))
            model.add(self.feature(), (x, y, z - 0.12), (1 if x > 0 else -1, 1, 1))
            model.add(self.litter(), (x - 0.25 * x / abs(x), y, z - 0.35))
        return model

    def wall(self, index):
        """All segments meet along the same winding crack, so they can be stacked in any order."""

        def undulate(point):
            inside = min(point.y, SEGMENT_HEIGHT - point.y, 1.5) / 1.5
            own = wave(point.x * 0.5, point.y * 0.4, index)
            seam = -1.5 - math.sin(point.x * 2.1 + 0.6) - 0.5 * math.sin(point.x * 4.7)
            return point + UP * self.undulation * (own * inside + seam * (1 - inside))

        def keep_clear(point):
            blocks = abs(point.x) < CLEAR_HALF_WIDTH
            return (
                point.x,
                point.y,
                max(point.z, CLEAR_Z + point.z * 0.01 + 0.01) if blocks else point.z,
            )

        face = self.face((-HALF_WIDTH, 0, HALF_WIDTH, SEGMENT_HEIGHT))
        model = face.warp(undulate).add(self.flanks(index)).warp(keep_clear)
        occlude(model, 0.7)
        # Slabs that meet across the seam do not share their corners, and would let the sky through.
        behind_seam = rock.rectangle(-HALF_WIDTH, -0.8, HALF_WIDTH, 0.1)
        model.add(plate(behind_seam, self.crack), (0, SEGMENT_HEIGHT, rock.CRACK_Z + 0.01))
        return model.keep(lambda face: face.normal.z < 0.8 or face.material == "Foliage")

    def clouds(self, index):
        rng, model = self.rng, Model()
        for side, y in ((1, 2), (-1, 6)):
            z = rng.uniform(7, 13)
            at = (side * (z + 8) * rng.uniform(0.27, 0.36), y + rng.uniform(-1.5, 1.5), z)
            model.add(nature.cloud(rng, *self.cloud), at, rng.uniform(0.75, 1.15))
        return model

    def ground(self, step=0.7):
        """Level around the start, rolling further out and falling away at the back."""

        def spot(column, row):
            x = column * step * (1 + abs(column) * 0.04) + 0.3 * wave(column * 1.7, row * 1.3)
            z = row * step * (1 + abs(row) * 0.04) + 0.3 * wave(row * 1.9, column * 1.1, 5)
            rolling = min(1, max(0, Vector((x, z)).length - 3.5) / 3)
            return Vector(
                (x, rolling * 0.3 * wave(x * 0.4, z * 0.4) - max(0, z - 5) ** 2 * 0.12, z)
            )

        def colour(point, face, _):
            trodden = 1.6 - Vector((point.x * 0.62, point.z + 0.5)).length
            path = 1.1 - abs(point.x - 0.5 * wave(point.z * 0.4, 2)) if point.z < 0 else 0
            open_ground = rgb(self.soil[0]) * (0.92 + 0.16 * wave(point.x * 0.6, point.z * 0.6))
            return mix(open_ground, self.soil[1], max(trodden, path) * 1.6)

        model = Model()
        for i, k in [(i, k) for i in range(-11, 11) for k in range(-10, 9)]:
            model.face([spot(i, k), spot(i + 1, k), spot(i, k + 1)], self.soil[0], towards=UP)
            model.face(
                [spot(i + 1, k), spot(i + 1, k + 1), spot(i, k + 1)], self.soil[0], towards=UP
            )
        return model.paint(colour).mottle(self.rng, 0.04)

    def base(self):
        rng, model = self.rng, self.ground().add(self.camp())
        for x, z, size in ((-2.3, -0.5, 0.9), (-1.85, -0.75, 0.4), (2.05, 0, 0.7), (2.9, 1.2, 1)):
            model.add(self.crag((size * 1.2, size, size)), (x, size * 0.25, z), turn=(0, x * 30, 0))
        for x, z in ((3.1, 3.5), (4.3, 2), (5.6, 4), (-4, 1.5), (-5.2, 3.5), (7, 2), (-7, 1)):
            model.add(self.feature(), (x, -0.1, z), rng.uniform(1.5, 2.1))
        for _ in range(26):
            x = rng.choice((-1, 1)) * (0.8 + 2.6 * rng.random() ** 2)
            model.add(self.litter(), (x, 0, rng.uniform(-4, -0.7)))
        return occlude(model, 0.9, [box((4, 8, 3), self.crack).placed((-0.2, 3, 1.7))])

    def summit_floor(self):
        width = 2 * HALF_WIDTH + 1.8
        model = rock.cap(self.rng, width, 3.7, *self.cover, droop=0.26).placed(
            (-0.4, SUMMIT_FLOOR, 1.7)
        )
        model.warp(lambda p: (p.x, p.y, max(p.z, 0.3 + p.z * 0.05)))
        for i in range(int((2 * HALF_WIDTH + 0.6) / 0.8) + 1):
            lip = rock.cap(self.rng, 1.15, 0.7, *self.cover, droop=self.rng.uniform(0.2, 0.27))
            x = -HALF_WIDTH - 0.55 + i * 0.8
            model.add(lip, (x, SUMMIT_FLOOR + 0.004 * (1 + i % 2), 0.47 if i else 0.05))
        for x, z, size in ((-2.3, 2.3, 1.5), (-1.4, 2.9, 1), (1.7, 2.6, 0.6)):
            model.add(self.crag((size, size * 1.2, size)), (x, SUMMIT_FLOOR + size * 0.3, z))
        model.add(self.feature(), (-2.2, SUMMIT_FLOOR, 1.1), 1.3)
        for x in (-1.7, -1, 0.4, 1.2, 1.8):
            model.add(self.litter(), (x, SUMMIT_FLOOR, self.rng.uniform(1.3, 2)))
        return model.add(gear.cairn(self.rng, self.flank[0]), (1.1, SUMMIT_FLOOR, 2.1))

    def summit(self):
        model = self.summit_floor().add(gear.flag(height=2.3), (1.1, SUMMIT_FLOOR, 2.1))
        model.add(gear.bunting((-2, 1.8, 2.2), (1.1, 1.85, 2.1)))
        model.add(cylinder(0.025, 1.6, gear.DARK_WOOD, 5), (-2, SUMMIT_FLOOR, 2.2))
        return occlude(model)

    def rhythm_part(self, width):
        model = self.ledge(width, 1.1, 0.5 + width * 0.3)
        count = round(width / 0.8)
        for i in range(count):
            x = (i - (count - 1) / 2) * 0.7
            model.add(self.feature(), (x, 0, -0.1), self.rng.uniform(0.75, 1))
            model.add(self.litter(), (x + 0.25, 0, -0.38))
        behind = plate([(-3, -3), (3, -3), (3, 3), (-3, 3)], self.crack).placed((0, 0, 0.3))
        return occlude(model.placed((0, -0.2, -0.1)), 0.6, [behind])

    def landing(self):
        model = self.ledge(2.6, 1.8, 1.3)
        for x in (-1, -0.8, 0.95):
            model.add(self.litter(), (x, 0, self.rng.uniform(-0.6, 0.2)))
        return occlude(model)

    def pieces(self):
        result = {"Base": self.base(), "Summit": self.summit(), "Backdrop": self.backdrop()}
        for index in range(SEGMENT_COUNT):
            result[f"Wall{index}"] = self.wall(index)
            result[f"Clouds{index}"] = self.clouds(index)
        half = RHYTHM_CELL / 2
        result["RhythmCell"] = occlude(self.face((-half, -half, half, half), True), 0.4)
        for index, width in enumerate((1, 1.6, 2.3)):
            result[f"RhythmPart{index}"] = self.rhythm_part(width)
        result["Landing"] = self.landing()
        return result

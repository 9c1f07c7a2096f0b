"""Builds smooth, skinned, vertex-coloured meshes out of lofted shapes and painted-on decals.

A `paint` is an sRGB colour such as 0xFF8800, or a function from a face's centre to one.
A `skin` is a bone name, or a function from a point to {bone name: weight}, or None.
"""

from contextlib import contextmanager
from dataclasses import dataclass, replace
from math import copysign, cos, radians, sin, tau

from mathutils import Euler, Vector
from mathutils.bvhtree import BVHTree

from skeleton import BACK, FORWARD, RIGHT, UP

DECAL_LIFT = 0.004
DECAL_LAYER_GAP = 0.002


@dataclass
class Face:
    corners: tuple
    colour: int
    material: str
    is_decal: bool = False


def blend(measure, *stops):
    """A skin that passes between bones as `measure(point)` rises through (value, bone) stops."""
    def weights(point):
        value = measure(point)
        for (low, first), (high, second) in zip(stops, stops[1:]):
            if value <= high:
                share = max(0.0, (value - low) / (high - low))
                return {first: 1.0} if first == second else {first: 1 - share, second: share}
        return {stops[-1][1]: 1.0}
    return weights


def oval(x, z, width, height, sides=10, start=0, end=360):
    """The outline of an ellipse with these half-axes, or of an arc of it, in degrees."""
    steps = sides if end - start == 360 else sides - 1
    angles = (radians(start + (end - start) * i / steps) for i in range(sides))
    return [(x + width * cos(angle), z + height * sin(angle)) for angle in angles]


def star(x, z, radius, points=5, inner=0.48):
    return [(x + radius * (inner if i % 2 else 1) * sin(-tau * i / (2 * points)),
             z + radius * (inner if i % 2 else 1) * cos(tau * i / (2 * points)))
            for i in range(2 * points)]


def squared(value, roundness):
    """Pushes a sine or cosine outward: a roundness of 1 draws a circle, less a rounded box."""
    return copysign(abs(value) ** roundness, value)


def _ring(centre, axis, across, radius, sides, roundness=1.0):
    width, depth = radius if isinstance(radius, tuple) else (radius, radius)
    if width == 0:
        return [centre]
    u = (across - axis * across.dot(axis)).normalized()
    v = axis.cross(u)
    return [centre + u * width * squared(cos(tau * i / sides), roundness)
            + v * depth * squared(sin(tau * i / sides), roundness) for i in range(sides)]


def _spread_paints(rows):
    """A row's third entry paints from that ring onward."""
    paints = []
    for row in rows:
        paints.append(row[2] if len(row) > 2 else paints[-1])
    return paints


class Figure:
    def __init__(self, name):
        self.name = name
        self.origin = Vector()
        self.points, self.weights, self.faces = [], [], []

    def loft(self, rings, paints, skin, material="Character", closed=True):
        """Joins rings that run anticlockwise about the direction of travel; one point is a tip."""
        rows = [[self._add_point(point, skin) for point in ring] for ring in rings]
        for near, far, paint in zip(rows, rows[1:], paints):
            count = max(len(near), len(far))
            for i in range(count if closed else count - 1):
                quad = (near[i % len(near)], near[(i + 1) % len(near)],
                        far[(i + 1) % len(far)], far[i % len(far)])
                self._add_face(tuple(dict.fromkeys(quad)), paint, material)

    def lathe(self, origin, axis, rows, skin, sides=10, roundness=1.0, across=None, **options):
        """Rows are (distance along the axis, radius or two radii, optional paint)."""
        axis = Vector(axis).normalized()
        across = across or (UP if abs(axis.x) > 0.8 else RIGHT)
        rings = [_ring(Vector(origin) + axis * row[0], axis, across, row[1], sides, roundness)
                 for row in rows]
        self.loft(rings, _spread_paints(rows), skin, **options)

    def tube(self, rows, skin, sides=6, across=RIGHT, roundness=1.0, **options):
        """Rows are (point on a curved path, radius or two radii, optional paint)."""
        path = [Vector(row[0]) for row in rows]
        rings = []
        for i, row in enumerate(rows):
            axis = (path[min(i + 1, len(path) - 1)] - path[max(i - 1, 0)]).normalized()
            rings.append(_ring(path[i], axis, across, row[1], sides, roundness))
        self.loft(rings, _spread_paints(rows), skin, **options)

    def blob(self, centre, radii, paint, skin, sides=8, bands=5, roundness=1.0, turn=(0, 0, 0),
             **options):
        x, y, z = radii if isinstance(radii, tuple) else (radii,) * 3
        rotation = Euler([radians(angle) for angle in turn]).to_matrix()
        rows = [(-z, 0, paint)]
        for band in range(1, bands):
            angle = tau / 2 * band / bands
            girth = squared(sin(angle), roundness)
            rows.append((-z * squared(cos(angle), roundness), (x * girth, y * girth)))
        self.lathe(centre, rotation @ UP, rows + [(z, 0)], skin, sides, roundness,
                   rotation @ RIGHT, **options)

    def decal(self, outline, colour, skin, layer=0, side=FORWARD, material="Character", rings=1):
        """Paints an anticlockwise (x, z) outline onto what is built so far, from front or back."""
        x, z = (sum(axis) / len(outline) for axis in zip(*outline))
        rows = [[(x + (px - x) * ring / rings, z + (pz - z) * ring / rings) for px, pz in outline]
                for ring in range(1, rings + 1)]
        self._project([[(x, z)]] + rows, colour, skin, layer, side, material, closed=True)

    def stroke(self, path, width, colour, skin, layer=0, side=FORWARD, material="Character"):
        """Paints a brush line along an (x, z) path, thinner at its ends."""
        path = [Vector(point) for point in path]
        edges = [[], []]
        for i, point in enumerate(path):
            along = (path[min(i + 1, len(path) - 1)] - path[max(i - 1, 0)]).normalized()
            half = Vector((-along.y, along.x)) * width * (0.5 if 0 < i < len(path) - 1 else 0.25)
            edges[0].append(point + half)
            edges[1].append(point - half)
        self._project(edges, colour, skin, layer, side, material, closed=False)

    @contextmanager
    def both_sides(self):
        """Whatever is built inside, on the right, is copied to the left."""
        first_point, first_face = len(self.points), len(self.faces)
        yield
        shift = len(self.points) - first_point
        self.points += [Vector((-p.x, p.y, p.z)) for p in self.points[first_point:]]
        self.weights += [{bone.replace(" R ", " L "): weight for bone, weight in weights.items()}
                         for weights in self.weights[first_point:]]
        self.faces += [replace(face, corners=tuple(i + shift for i in reversed(face.corners)))
                       for face in self.faces[first_face:]]

    def triangle_count(self):
        return sum(len(face.corners) - 2 for face in self.faces)

    def _project(self, rows, colour, skin, layer, side, material, closed):
        solid = [face.corners for face in self.faces if not face.is_decal]
        surface = BVHTree.FromPolygons(self.points, solid)

        def land(x, z):
            start = Vector((x, 0, z)) + side
            hit, normal, _, _ = surface.ray_cast(start, -side)
            if hit is None:
                raise ValueError(f"{self.name}: a decal at ({x:.3f}, {z:.3f}) misses the model")
            return hit + normal * DECAL_LIFT + side * DECAL_LAYER_GAP * layer

        rings = [[land(*point) for point in (row[::-1] if side == BACK else row)] for row in rows]
        first_face = len(self.faces)
        self.loft(rings, [colour] * len(rings), skin, material, closed)
        for face in self.faces[first_face:]:
            face.is_decal = True

    def _add_point(self, point, skin):
        self.points.append(Vector(point))
        self.weights.append(skin(self.points[-1]) if callable(skin) else {skin: 1} if skin else {})
        return len(self.points) - 1

    def _add_face(self, corners, paint, material):
        centre = sum((self.points[i] for i in corners), Vector()) / len(corners)
        self.faces.append(Face(corners, paint(centre) if callable(paint) else paint, material))

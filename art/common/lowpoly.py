"""Vertex-coloured polygon models and the primitives from which scenery is put together.

Everything is in the game's space: x to the right, y up, z away from the camera. Colours are linear
RGB vectors. A primitive returns a new Model, which is placed into a larger one with Model.add.
"""

import math
from dataclasses import dataclass

import bmesh
from mathutils import Euler, Matrix, Vector, geometry, noise

FRONT = Vector((0, 0, -1))
UP = Vector((0, 1, 0))
FACE_CAMERA = (-90, 0, 0)  # The turn that points a model's top at the camera.


def rgb(colour):
    """The linear colour of an sRGB "#rrggbb" text; a linear colour is passed through."""
    if not isinstance(colour, str):
        return Vector(colour)
    channels = [int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5)]
    return Vector([c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels])


def mix(first, second, amount):
    return rgb(first).lerp(rgb(second), min(1, max(0, amount)))


def wave(x, y=0, z=0):
    """Smooth noise, roughly within -1..1."""
    return noise.noise(Vector((x, y, z))) * 1.5


def around(count, phase=0):
    """(cosine, sine) of evenly spread angles; the phase is in steps."""
    angles = [math.tau * (i + phase) / count for i in range(count)]
    return [(math.cos(angle), math.sin(angle)) for angle in angles]


@dataclass
class Face:
    points: list
    colours: list
    material: str
    smooth: bool = False

    @property
    def normal(self):
        return geometry.normal(self.points)

    @property
    def centre(self):
        return sum(self.points, Vector()) / len(self.points)


class Model:
    """A list of faces. Operations that change it return it, so that they can be chained."""

    def __init__(self):
        self.faces = []

    def face(self, points, colour, material="Lit", towards=None):
        """Adds a polygon in one colour, or a list of one a corner, wound to look `towards`."""
        colours = colour if isinstance(colour, list) else [colour] * len(points)
        face = Face([Vector(p) for p in points], [rgb(c) for c in colours], material)
        if towards is not None and face.normal.dot(Vector(towards)) < 0:
            face.points.reverse()
            face.colours.reverse()
        self.faces.append(face)
        return self

    def add(self, other, at=(0, 0, 0), scale=1, turn=(0, 0, 0)):
        """Adds a copy of a model: scaled, turned by degrees about y, x and z in turn, and moved."""
        sizes = (scale,) * 3 if isinstance(scale, (int, float)) else scale
        matrix = Matrix.LocRotScale(Vector(at), Euler(map(math.radians, turn), "YXZ"), sizes)
        order = -1 if matrix.is_negative else 1
        for face in other.faces:
            points = [matrix @ point for point in face.points[::order]]
            self.faces.append(Face(points, face.colours[::order], face.material, face.smooth))
        return self

    def placed(self, at=(0, 0, 0), scale=1, turn=(0, 0, 0)):
        return Model().add(self, at, scale, turn)

    def paint(self, brush):
        """Recolours every corner with brush(point, face, colour)."""
        for face in self.faces:
            face.colours = [rgb(brush(p, face, c)) for p, c in zip(face.points, face.colours)]
        return self

    def gradient(self, low, high, axis=1):
        values = [point[axis] for face in self.faces for point in face.points]
        start, span = min(values), max(values) - min(values)
        return self.paint(lambda point, face, _: mix(low, high, (point[axis] - start) / span))

    def mottle(self, rng, amount=0.1):
        """Makes each face a little lighter or darker."""
        for face in self.faces:
            factor = 1 + rng.uniform(-amount, amount)
            face.colours = [colour * factor for colour in face.colours]
        return self

    def warp(self, move):
        for face in self.faces:
            face.points = [Vector(move(point)) for point in face.points]
        return self

    def keep(self, wanted):
        self.faces = [face for face in self.faces if wanted(face)]
        return self

    def using(self, material):
        for face in self.faces:
            face.material = material
        return self

    def smoothed(self):
        for face in self.faces:
            face.smooth = True
        return self

    def triangle_count(self):
        return sum(len(face.points) - 2 for face in self.faces)


def _convex(mesh, colour):
    centre = sum((vertex.co for vertex in mesh.verts), Vector()) / len(mesh.verts)
    model = Model()
    for face in mesh.faces:
        points = [vertex.co.copy() for vertex in face.verts]
        model.face(points, colour, towards=face.calc_center_median() - centre)
    mesh.free()
    model.faces.sort(key=lambda face: face.centre.to_tuple(4))  # The same order in every run.
    return model


def hull(points, colour):
    mesh = bmesh.new()
    bmesh.ops.convex_hull(mesh, input=[mesh.verts.new(point) for point in points])
    return _convex(mesh, colour)


def box(size, colour, bevel=0, rng=None, rough=0):
    """A box about the origin with chamfered edges; `rough` shakes its corners into a boulder."""
    half = Vector(size) / 2
    points = []
    for signs in [Vector((x, y, z)) for x in (-1, 1) for y in (-1, 1) for z in (-1, 1)]:
        corner = half * signs
        if rough:
            corner *= Vector([1 - rng.uniform(0, rough) for _ in range(3)])
        for axis in range(3 if bevel else 1):
            cut = signs * bevel * (rng.uniform(0.5, 1.5) if rough else 1)
            cut[axis] = 0
            points.append(corner - cut)
    return hull(points, colour)


def ball(radius, colour, detail=1, rng=None, rough=0):
    """A sphere of 20 faces at detail 1, and four times as many at each further level."""
    mesh = bmesh.new()
    bmesh.ops.create_icosphere(mesh, subdivisions=detail, radius=radius)
    if rough:
        for vertex in mesh.verts:
            vertex.co *= 1 + rng.uniform(-rough, rough)
    return _convex(mesh, colour)


def loft(rings, colour):
    """Skins closed rings of points; a list gives one colour a band. A ring may be a single spot."""
    model = Model()
    for band, (lower, upper) in enumerate(zip(rings, rings[1:])):
        for i in range(len(lower)):
            quad = [Vector(p) for p in (lower[i - 1], upper[i - 1], upper[i], lower[i])]
            corners = [p for k, p in enumerate(quad) if (p - quad[k - 1]).length > 1e-6]
            if len(corners) >= 3:
                model.face(corners, colour[band] if isinstance(colour, list) else colour)
    return model


def lathe(profile, colour, sides=8):
    """Spins (radius, height) pairs, listed from the bottom up, about the y axis."""
    return loft([[(r * c, y, r * s) for c, s in around(sides, 0.5)] for r, y in profile], colour)


def cylinder(radius, height, colour, sides=8):
    return lathe([(0, 0), (radius, 0), (radius, height), (0, height)], colour, sides)


def torus(radius, thickness, colour, sides=16, section=5):
    profile = [(radius + thickness * c, thickness * s) for c, s in around(section)]
    return lathe(profile + profile[:1], colour, sides)


def tube(path, radius, colour, sides=5):
    """A pipe along a path; a list gives one radius a point."""
    path = [Vector(point) for point in path]
    side = (path[1] - path[0]).orthogonal()
    rings = []
    for i, point in enumerate(path):
        along = (path[min(i + 1, len(path) - 1)] - path[max(i - 1, 0)]).normalized()
        side = (side - along * side.dot(along)).normalized()
        size = radius[i] if isinstance(radius, list) else radius
        rings.append([point + (side * c + side.cross(along) * s) * size for c, s in around(sides)])
    return loft(rings, colour)


def plate(outline, colour, material="Lit"):
    """A flat (x, y) shape that faces the camera."""
    return Model().face([(x, y, 0) for x, y in outline], colour, material, FRONT)


def badge(outline, depth, colour, taper=0.8):
    """An anticlockwise (x, y) outline given thickness, with both faces shrunk to a bevel."""
    levels = [(taper, depth / 2), (1, depth / 6), (1, -depth / 6), (taper, -depth / 2)]
    rings = [[(x * size, y * size, z) for x, y in outline] for size, z in levels]
    model = loft(rings, colour)
    if taper:
        model.face(rings[0], colour, towards=-FRONT).face(rings[-1], colour, towards=FRONT)
    return model


def star_outline(points, outer, inner):
    spokes = around(2 * points, points / 2)
    return [
        (c * (inner if i % 2 else outer), s * (inner if i % 2 else outer))
        for i, (c, s) in enumerate(spokes)
    ]

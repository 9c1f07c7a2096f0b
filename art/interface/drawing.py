"""Shapes, colours and the one way of shading them that the whole interface shares.

Shapes are Shapely geometries in SVG coordinates (y down). Outlines, bevels and gloss are worked
out here as plain paths, because the game's SVG reader has no filters and no clipping.
"""

import math
import re
from pathlib import Path

from shapely import affinity
from shapely.geometry import LineString, Point, Polygon, box
from shapely.ops import unary_union

CONTENT = Path(__file__).resolve().parents[2] / "content"
PALETTE = dict(re.findall(r'(\w+): "(#\w{6})"', (CONTENT / "Palette.yaml").read_text()))
CURVE_STEPS = 14


def mix(first, second, share):
    """Colours are "#rrggbb" or names from the palette."""
    a, b = (bytes.fromhex(PALETTE.get(color, color)[1:]) for color in (first, second))
    return "#" + bytes(round(x + (y - x) * share) for x, y in zip(a, b)).hex()


def lighter(color, share=0.35):
    return mix(color, "#ffffff", share)


def darker(color, share=0.3):
    """Warm colours shade towards red and cool ones towards violet, so neither turns muddy."""
    red, _, blue = bytes.fromhex(PALETTE.get(color, color)[1:])
    return mix(color, "#a8280c" if red > blue + 60 and red > 200 else "#1d2a86", share)


def circle(x, y, radius):
    return Point(x, y).buffer(radius, 24)


def ellipse(x, y, across, up, turn=0):
    return affinity.rotate(affinity.scale(circle(x, y, across), 1, up / across), turn)


def rect(left, top, right, bottom, radius=0):
    return soften(box(left, top, right, bottom), radius)


def soften(shape, radius):
    """Rounds the outer corners."""
    return shape.buffer(-radius + 0.01).buffer(radius - 0.01, 12) if radius else shape


def _bezier(points, t):
    while len(points) > 1:
        points = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)
                  for a, b in zip(points, points[1:])]
    return points[0]


def _trace(path):
    """The polylines of an SVG path of absolute M, L, Q and C commands."""
    lines = []
    for command, text in re.findall(r"([MLQC])([^MLQC]*)", path):
        numbers = [float(number) for number in text.split()]
        points = list(zip(numbers[::2], numbers[1::2]))
        if command == "M":
            lines.append(points)
        elif command == "L":
            lines[-1] += points
        else:
            controls = [lines[-1][-1]] + points
            lines[-1] += [_bezier(controls, i / CURVE_STEPS) for i in range(1, CURVE_STEPS + 1)]
    return lines


def area(path, radius=0):
    return soften(join(*(Polygon(line).buffer(0) for line in _trace(path))), radius)


def stroke(path, width):
    return join(*(LineString(line).buffer(width / 2, 10) for line in _trace(path)))


def polar(x, y, radius, degrees):
    """Clockwise from twelve o'clock."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def arc(x, y, radius, start, end, width):
    points = [polar(x, y, radius, start + (end - start) * i / 40) for i in range(41)]
    return LineString(points).buffer(width / 2, 10)


def star(x, y, outer, inner, points=5, radius=0):
    corners = [polar(x, y, inner if i % 2 else outer, 180 * i / points) for i in range(2 * points)]
    return soften(Polygon(corners), radius)


def join(*shapes):
    return unary_union(shapes)


def move(shape, x, y):
    return affinity.translate(shape, x, y)


def turn(shape, degrees, about=(64, 64)):
    return affinity.rotate(shape, degrees, origin=about)


def scale(shape, factor, about=(64, 64)):
    return affinity.scale(shape, factor, factor, origin=about)


def mirror(shape, x=64):
    return affinity.scale(shape, -1, 1, origin=(x, 0))


def both_sides(shape, x=64):
    return join(shape, mirror(shape, x))


def _path_of(shape):
    polygons = [part for part in getattr(shape, "geoms", [shape])
                if part.geom_type == "Polygon" and part.area > 0.3]
    rings = [ring for part in polygons for ring in (part.exterior, *part.interiors)]
    return "".join("M" + " ".join(f"{round(x, 1):g} {round(y, 1):g}"
                                  for x, y in ring.simplify(0.06).coords[:-1]) + "Z"
                   for ring in rings)


class Drawing:
    """One SVG file, painted from back to front."""

    def __init__(self, width, height, border=None):
        self.width, self.height, self.border = width, height, border
        self._gradients, self._paths = [], []

    def fill(self, shape, color, bottom=None, alpha=1):
        """With `bottom`, a gradient from the shape's top."""
        if shape.is_empty:
            return self
        paint = PALETTE.get(color, color)
        if bottom:
            _, top, _, low = shape.bounds
            paint = self._gradient("linear", f'x1="0" y1="{top:.1f}" x2="0" y2="{low:.1f}"',
                                   [(0, color, 1), (1, bottom, 1)])
        return self._paint(shape, paint, alpha)

    def fade(self, shape, color, alphas):
        """Fades from the middle of the drawing outwards; `alphas` maps distance to opacity."""
        half = self.width / 2
        paint = self._gradient("radial", f'cx="{half:g}" cy="{half:g}" r="{half:g}"',
                               [(offset, color, alpha) for offset, alpha in alphas.items()])
        return self._paint(shape, paint, 1)

    def solid(self, shape, color, bevel=4):
        """Lit from above, with a bright upper edge and a shaded lower one."""
        white = color == "white"
        self.fill(shape, lighter(color, 0.25), "#e9edff" if white else color)
        self.fill(shape - move(shape, 0, -bevel), "#bcc4ec" if white else darker(color, 0.32))
        return self.fill(shape - move(shape, 0, bevel * 0.7), "white", alpha=0.5)

    def outline(self, shape, width=5, drop=4):
        edge = shape.buffer(width, 12)
        return self.fill(join(edge, move(edge, 0, drop / 2), move(edge, 0, drop)), "ink")

    def save(self, name):
        border = f' data-border="{self.border}"' if self.border else ""
        lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
                 f'height="{self.height}" viewBox="0 0 {self.width} {self.height}"{border} '
                 'fill-rule="evenodd">', *self._gradients, *self._paths, "</svg>\n"]
        file = CONTENT / "Sprites" / f"{name}.svg"
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text("\n".join(lines))

    def _paint(self, shape, paint, alpha):
        opacity = f' opacity="{alpha:g}"' if alpha < 1 else ""
        self._paths.append(f'<path fill="{paint}"{opacity} d="{_path_of(shape)}"/>')
        return self

    def _gradient(self, kind, place, stops):
        name = f"g{len(self._gradients)}"
        text = "".join(f'<stop offset="{offset:g}" stop-color="{PALETTE.get(color, color)}" '
                       f'stop-opacity="{alpha:g}"/>' for offset, color, alpha in stops)
        self._gradients.append(f'<{kind}Gradient id="{name}" gradientUnits="userSpaceOnUse" '
                               f"{place}>{text}</{kind}Gradient>")
        return f"url(#{name})"

"""Rock: faces cracked into bevelled slabs, boulders, and the caps of grass or snow on them."""

from mathutils import Vector

from lowpoly import FRONT, Model, around, box, loft, mix, rgb

FACE_Z = 0.15  # No slab comes nearer to the holds than this.
CRACK_Z = 0.34


def _clip(polygon, origin, normal):
    """The part of a convex polygon behind a line."""
    result = []
    for a, b in zip(polygon, polygon[1:] + polygon[:1]):
        side_a, side_b = (a - origin).dot(normal), (b - origin).dot(normal)
        if side_a <= 0:
            result.append(a)
        if side_a * side_b < 0:
            result.append(a.lerp(b, side_a / (side_a - side_b)))
    return result


def rectangle(left, bottom, right, top):
    return [Vector(p) for p in ((left, bottom), (right, bottom), (right, top), (left, top))]


def cracked_cells(rng, bounds, cell, jitter=0.45, dropout=0.2, repeating=False):
    """Breaks a rectangle into convex cells of about the size `cell`, which fill it exactly or,
    when `repeating`, interlock with copies of themselves on every side."""
    left, bottom, right, top = bounds
    columns, rows = round((right - left) / cell[0]), round((top - bottom) / cell[1])
    seeds = [
        Vector(
            (
                x + 0.25 + y % 2 / 2 + rng.uniform(-jitter, jitter),
                y + 0.5 + rng.uniform(-jitter, jitter),
            )
        )
        for x in range(columns)
        for y in range(rows)
        if rng.random() >= dropout
    ]
    copies, margin = ((-1, 0, 1), 3) if repeating else ((0,), 0)
    others = [
        seed + Vector((x * columns, y * rows)) for seed in seeds for x in copies for y in copies
    ]
    size = Vector(((right - left) / columns, (top - bottom) / rows))
    cells = []
    for seed in seeds:
        polygon = rectangle(-margin, -margin, columns + margin, rows + margin)
        for other in others:
            if 0 < (other - seed).length < 5:
                polygon = _clip(polygon, (seed + other) / 2, other - seed)
        if len(polygon) >= 3:
            cells.append([Vector((left, bottom)) + point * size for point in polygon])
    return cells


def coursed_cells(rng, bounds, widths, height, repeating=False):
    """Breaks a rectangle into level courses of masonry, with toothed ends when `repeating`."""
    left, bottom, right, top = bounds
    cells = []
    for course in range(round((top - bottom) / height)):
        joints, x = [left], left + rng.uniform(widths[0] * 0.6, widths[1])
        while x < right - widths[0] / 2:
            joints.append(x)
            x += rng.uniform(*widths)
        shift, low = course % 2 * widths[0] / 2 * repeating, bottom + course * height
        for start, end in zip(joints, joints[1:] + [right]):
            cells.append(rectangle(start + shift, low, end + shift, low + height))
    return cells


def centre_of(cell):
    return sum(cell, Vector((0, 0))) / len(cell)


def _inset(cell, distance):
    """Every corner moved inwards by about the distance, and never past the centre."""
    centre, result = centre_of(cell), []
    for before, point, after in zip(cell[-1:] + cell, cell, cell[1:] + cell[:1]):
        if min((point - before).length, (after - point).length) < 3 * distance:
            result.append(point.lerp(centre, min(0.5, 1.3 * distance / (centre - point).length)))
            continue
        first = (point - before).normalized().orthogonal()
        second = (after - point).normalized().orthogonal()
        result.append(point + (first + second) * distance / max(0.5, 1 + first.dot(second)))
    return result


def slab(rng, cell, colour, crack, relief=1, bevel=0.09, rim=None):
    """One block of a rock face. crack(point) gives (colour, material) for the gap around it;
    `rim` is the colour of moss or snow on its upper edge."""
    centre, colour = centre_of(cell), rgb(colour)
    depth = FACE_Z + 0.05 + rng.uniform(0, 0.05) * relief
    tilt = Vector((rng.uniform(-0.13, 0.13), rng.uniform(-0.1, 0.13))) * relief
    low, high = min(p.y for p in cell), max(p.y for p in cell)

    def shade(point):
        return colour * (0.8 + 0.32 * (point.y - low) / (high - low))

    gap = [Vector((*p, CRACK_Z)) for p in cell]
    foot = [Vector((*p, CRACK_Z - 0.02)) for p in _inset(cell, 0.018)]
    top = [
        Vector((*p, min(0.29, max(FACE_Z, depth + tilt.dot(p - centre)))))
        for p in _inset(cell, bevel * rng.uniform(0.8, 1.3))
    ]
    peak = Vector((*centre.lerp(rng.choice(cell), 0.35), max(FACE_Z, depth - 0.05 * relief)))
    model = Model()
    for i in range(len(cell)):
        seam = [gap[i - 1], gap[i], foot[i], foot[i - 1]]
        model.face(seam, [crack(p)[0] for p in seam], crack(gap[i])[1], FRONT)
        edge = [foot[i - 1], foot[i], top[i], top[i - 1]]
        looks_up = (cell[i] - cell[i - 1]).normalized().x < -0.6
        colours = [rim if rim and looks_up else shade(p) for p in edge]
        model.face(edge, colours, towards=FRONT)
        facet, tone = [top[i - 1], top[i], peak], 1 + rng.uniform(-0.05, 0.05) * relief
        model.face(facet, [shade(p) * tone for p in facet], towards=FRONT)
    return model


def boulder(rng, size, colour, rough=0.3):
    model = box(size, colour, min(size) * 0.2, rng, rough)
    return model.gradient(rgb(colour) * 0.72, rgb(colour) * 1.15).mottle(rng, 0.05)


def outcrop(rng, width, height, depth, colours):
    """A rock that hangs under y = 0 and narrows downwards."""
    levels = ((0, 1), (0.4, 0.88), (0.62, 0.58), (0.8, 0.52), (0.98, 0.22), (0.9, 0.02))
    rings = [
        [
            (
                c * width * size / 2 * rng.uniform(0.88, 1.08),
                -height * drop * rng.uniform(0.88, 1.12),
                s * depth * size / 2,
            )
            for c, s in around(8, 0.5)
        ]
        for size, drop in levels
    ]
    return loft(rings, [rng.choice(colours) for _ in levels]).mottle(rng, 0.12)


def cap(rng, width, depth, top, side, droop=0.16):
    """A rounded blanket with a scalloped hem, whose level top is at y = 0."""

    def ring(size, height):
        return [
            (
                abs(c) ** 0.55 * (1 if c > 0 else -1) * width * size / 2,
                height(i),
                abs(s) ** 0.55 * (1 if s > 0 else -1) * depth * size / 2,
            )
            for i, (c, s) in enumerate(around(14, 0.5))
        ]

    hem = ring(0.97, lambda i: -droop * (rng.uniform(1.2, 2) if i % 2 else 0.8))
    rings = [
        ring(0, lambda i: -droop),
        hem,
        ring(1.02, lambda i: -droop * 0.4),
        ring(0.9, lambda i: 0),
        ring(0, lambda i: 0),
    ]
    return loft(rings, [rgb(side) * 0.5, side, mix(side, top, 0.7), top]).mottle(rng, 0.04)

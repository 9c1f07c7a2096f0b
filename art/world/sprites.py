"""Draws the particle and effect sprites: python3 art/world/sprites.py"""

import math
import random
from pathlib import Path

FOLDER = Path(__file__).resolve().parents[2] / "content" / "Sprites" / "Effects"
ROUND = 'stroke-linejoin="round" stroke-linecap="round"'


def fade(kind, stops, attributes=""):
    """A white gradient named "fade", from (offset, opacity) pairs."""
    body = "".join(f'<stop offset="{at}" stop-color="#fff" stop-opacity="{a}"/>' for at, a in stops)
    return f'<defs><{kind}Gradient id="fade" {attributes}>{body}</{kind}Gradient></defs>'


def disc(x, y, radius, fill="#fff"):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{fill}"/>'


def shape(path, fill="#fff", rounding=0):
    outline = f' stroke="{fill}" stroke-width="{rounding}" {ROUND}' if rounding else ""
    return f'<path d="{path}" fill="{fill}"{outline}/>'


def line(path, width, colour="#fff"):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width:g}" {ROUND}/>'


def polar(radius, turns):
    angle = turns * math.tau
    return f"{32 + radius * math.sin(angle):.1f} {32 - radius * math.cos(angle):.1f}"


def snowflake():
    arms = [
        f"M32 32L{polar(28, t)}M{polar(25, t - 0.055)}L{polar(16, t)}L{polar(25, t + 0.055)}"
        for t in (i / 6 for i in range(6))
    ]
    return line("".join(arms), 4)


def crack(branches, length):
    rng, lines = random.Random(branches), []
    for branch in range(branches):
        turns = (branch + rng.random() * 0.6) / branches
        points = ["32 32"] + [
            polar(length * step / 4, turns + rng.uniform(-0.09, 0.09) / step)
            for step in range(1, 5)
        ]
        for step in range(4):
            lines.append(line(f"M{points[step]}L{points[step + 1]}", 2.4 - step * 0.6))
        lines.append(line(f"M{points[2]}L{polar(length * 0.75, turns + 0.07)}", 0.7))
    return "".join(lines)


def fracture():
    """A dark, splintered hollow with a glaring lip, which shows on any rock."""
    rng = random.Random(3)
    corners = [
        polar(rng.uniform(13, 16) if i % 2 else rng.uniform(21, 30), (i + rng.random() * 0.5) / 18)
        for i in range(18)
    ]
    path = f"M{'L'.join(corners)}Z"
    return line(path, 4, "#ff9a3c") + shape(path, "#1c1420")


def sprites():
    """{name: (pixels a side, drawing on a 64 by 64 canvas)}"""
    lumps = ((19, 37, 15), (33, 24, 17), (46, 36, 14), (33, 42, 15))
    triangle = "M32 9L57 53H7Z"
    return {
        "Dot": (
            64,
            fade("radial", [(0, 1), (0.3, 0.7), (0.65, 0.2), (1, 0)])
            + disc(32, 32, 32, "url(#fade)"),
        ),
        "Fracture": (128, fracture()),
        "Disc": (64, disc(32, 32, 30)),
        "Puff": (
            128,
            "".join(disc(x, y + 2, r, "#dfe4ee") for x, y, r in lumps)
            + "".join(disc(x - 1, y - 1, r - 2) for x, y, r in lumps),
        ),
        "Spark": (64, shape("M32 1Q35 29 63 32Q35 35 32 63Q29 35 1 32Q29 29 32 1Z")),
        "Star": (
            64,
            shape(
                "M" + "L".join(polar(13 if i % 2 else 27, i / 10) for i in range(10)) + "Z",
                rounding=6,
            ),
        ),
        "Ring": (
            128,
            '<circle cx="32" cy="32" r="28" fill="none" stroke="#fff" stroke-width="4"/>',
        ),
        "Bolt": (64, shape("M40 4L13 36H29L24 60L51 26H35Z", rounding=3)),
        "Streak": (
            128,
            fade("linear", [(0, 0), (0.25, 1), (1, 0)], 'x1="0" y1="0" x2="0" y2="100%"')
            + shape("M32 0Q39 16 32 64Q25 16 32 0Z", "url(#fade)"),
        ),
        "Confetti": (32, shape("M20 8Q32 14 46 8Q40 32 46 56Q32 62 20 56Q14 32 20 8Z")),
        "Leaf": (
            64,
            shape("M8 56Q4 10 58 6Q58 58 8 56Z")
            + line("M6 58L44 20M22 42V27M28 36H42", 2.5, "#c8c8c8"),
        ),
        "Snowflake": (64, snowflake()),
        "Warning": (
            128,
            shape(triangle, "#fff", 13)
            + shape(triangle, "#f0382e", 7)
            + line("M32 23V38", 7)
            + disc(32, 48, 4),
        ),
        "Crack0": (256, crack(3, 18)),
        "Crack1": (256, crack(5, 25)),
        "Crack2": (256, crack(8, 31)),
    }


def band():
    """A stretch of wall about to hurt: red stripes that read on a pale wall and a dark one."""
    width, height = 224, 64
    stripes = "".join(
        f"M{x} {height}L{x + 64} 0H{x + 80}L{x + 16} {height}Z" for x in range(-64, width + 64, 32)
    )
    return (
        width,
        height,
        f'<rect width="{width}" height="{height}" fill="#ff2a1e" fill-opacity="0.2"/>'
        f'<clipPath id="c"><rect width="{width}" height="{height}"/></clipPath>'
        f'<path clip-path="url(#c)" d="{stripes}" fill="#ff3b22" fill-opacity="0.72"/>'
        + shape(f"M0 0H{width}V4H0ZM0 {height - 4}H{width}V{height}H0Z", "#fff0c8"),
    )


def lane():
    """The column that a rock will fall down, drawn lying along x: arrows point to its low end."""
    width, height = 714, 20
    arrows = "".join(
        f"M{x + 11} 3L{x} 10L{x + 11} 17H{x + 18}L{x + 7} 10L{x + 18} 3Z"
        for x in range(10, width, 36)
    )
    return (
        width,
        height,
        f'<rect width="{width}" height="{height}" fill="#ff3a14" fill-opacity="0.46"/>'
        f'<path d="{arrows}" fill="#ffd2b8" fill-opacity="0.8"/>'
        f'<path d="M0 0H{width}V1.5H0ZM0 {height - 1.5}H{width}V{height}H0Z" fill="#fff0c8" '
        'fill-opacity="0.6"/>',
    )


def strips():
    """{name: (width, height, drawing)}, drawn a pixel to a unit, for long thin sprites."""
    return {"Band": band(), "Lane": lane()}


if __name__ == "__main__":
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, (size, drawing) in sprites().items():
        (FOLDER / f"{name}.svg").write_text(
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 64 64">\n{drawing}\n</svg>\n'
        )
    for name, (width, height, drawing) in strips().items():
        (FOLDER / f"{name}.svg").write_text(
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{drawing}\n</svg>\n'
        )

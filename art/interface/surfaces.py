"""Panels, buttons, ribbons and gauges. Most are sliced, so they stretch to any size."""

from shapely.geometry import Polygon

from drawing import (Drawing, area, both_sides, circle, darker, ellipse, join, lighter, mix, move,
                     polar, rect)

BUTTON_COLORS = ["green", "blue", "gold", "red", "purple", "grey"]
RIBBON_COLORS = ["blue", "red", "gold", "purple", "green"]
EDGE = 4
# How far a button's face sinks. The templates move its caption by as much.
BUTTON_TRAVEL = 6
PAD_TRAVEL = 10


def key(drawing, top_face, color, depth, sunk):
    """Paints a face standing on a darker side, and returns the face."""
    face = move(top_face, 0, sunk)
    body = join(face, move(top_face, 0, depth)).convex_hull
    drawing.fill(move(body.buffer(EDGE), 0, 4), "night", alpha=0.25)
    drawing.fill(body.buffer(EDGE), "ink")
    drawing.fill(body, darker(color, 0.45))
    drawing.fill(face, lighter(color, 0.5), lighter(color, 0.15))
    drawing.fill(face.buffer(-3), lighter(color, 0.16), darker(color, 0.07))
    return face


def button(color, sunk):
    drawing = Drawing(96, 104, "38 44 38 44")
    key(drawing, rect(4, 4, 92, 86, 26), color, 10, sunk)
    drawing.fill(move(rect(11, 10, 85, 42, 16), 0, sunk), "white", alpha=0.2)
    return drawing.fill(ellipse(23, 19 + sunk, 8, 4.5, -35), "white", alpha=0.85)


def round_button(color, size, depth, sunk):
    radius = size / 2 - EDGE - 2
    x, y = size / 2, radius + EDGE
    drawing = Drawing(size, size + depth)
    face = key(drawing, circle(x, y, radius), color, depth, sunk)
    gloss = face.buffer(-radius * 0.14) & ellipse(x, y - radius * 0.75 + sunk, radius * 1.3, radius * 0.7)
    drawing.fill(gloss, "white", alpha=0.2)
    spot = ellipse(x - radius * 0.5, y - radius * 0.58 + sunk, radius * 0.17, radius * 0.09, -42)
    return drawing.fill(spot, "white", alpha=0.85)


def panel(face, rim, side):
    drawing = Drawing(160, 176, "56 72 56 56")
    top = rect(5, 5, 155, 151, 42)
    body = rect(5, 5, 155, 163, 42)
    drawing.fill(move(body.buffer(5), 0, 8), "night", alpha=0.3)
    drawing.fill(body.buffer(5), "ink").fill(body, side).fill(top, rim)
    return drawing.fill(top.buffer(-6), face)


def card(face, edge):
    drawing = Drawing(80, 84, "30 34 30 30")
    return drawing.fill(rect(0, 0, 80, 84, 26), edge).fill(rect(3, 3, 77, 75, 23), face)


def hollow(face, shade, size, radius):
    shape = rect(0, 0, size, size, radius)
    drawing = Drawing(size, size, min(radius + 6, size // 2 - 1))
    return drawing.fill(shape, shade).fill(shape & move(shape, 0, 5), face)


def glass():
    shape = rect(0, 0, 64, 64, 28)
    drawing = Drawing(64, 64, 30).fill(shape, "night", alpha=0.8)
    return drawing.fill(shape - shape.buffer(-2.5), "white", alpha=0.3)


def ribbon(color):
    drawing = Drawing(260, 116, "100 0 100 0")
    tails = both_sides(area("M2 30 L70 30 L70 106 L2 106 L24 68", 4), 130)
    folds = both_sides(area("M42 80 L70 80 L70 106"), 130)
    band = rect(40, 5, 220, 88, 14)
    drawing.outline(tails, EDGE, 3).fill(tails, darker(color, 0.15), darker(color, 0.35))
    drawing.fill(folds, darker(color, 0.7))
    drawing.outline(band, EDGE, 1).solid(band, color, 7)
    return drawing.fill(rect(49, 14, 211, 42, 10), "white", alpha=0.16)


def track():
    shape = rect(0, 0, 40, 40, 20)
    inside = shape.buffer(-EDGE)
    return Drawing(40, 40, 19).fill(shape, "ink").fill(inside & move(inside, 0, 4), "dusk")


def bar():
    """White, for tinting."""
    shape = rect(0, 0, 32, 32, 16)
    drawing = Drawing(32, 32, 15).fill(shape, "#c4c4cc")
    return drawing.fill(shape & move(shape, 0, -5), "#ececec").fill(rect(6, 4, 26, 12, 4), "white")


def bubble_tail():
    drawing = Drawing(44, 30).fill(area("M0 0 L44 0 L22 30", 3), "ink")
    return drawing.fill(area("M4 0 L40 0 L22 23"), "white")


def rays():
    wedges = [Polygon([(128, 128), polar(128, 128, 140, at - 8), polar(128, 128, 140, at + 8)])
              for at in range(0, 360, 30)]
    return Drawing(256, 256).fade(join(*wedges) & circle(128, 128, 128), "white", {0.1: 1, 1: 0})


def peaks():
    """White, for tinting: the edge of the curtain that covers a scene load."""
    ridge = "M0 96 L0 60 L70 14 L150 66 L230 30 L290 62 L390 2 L490 64 L560 34 L610 58 L670 20 L720 56 L720 96"
    return Drawing(720, 96).fill(area(ridge), "white")


def draw_all():
    pictures = {
        "Panel": panel("paper", "white", mix("sand", "bronze", 0.35)),
        "PanelDark": panel("dusk", lighter("dusk", 0.2), darker("dusk", 0.6)),
        "Card": card("white", "sand"),
        "CardChosen": card(lighter("gold", 0.75), "gold"),
        "Well": hollow(mix("paper", "sand", 0.65), darker("sand", 0.1), 72, 26),
        "Glass": glass(),
        "Bubble": Drawing(72, 72, 30).fill(rect(0, 0, 72, 72, 26), "ink").fill(rect(4, 4, 68, 68, 22), "white"),
        "BubbleTail": bubble_tail(),
        "Rounded": Drawing(56, 56, 26).fill(rect(0, 0, 56, 56, 24), "white"),
        "Disc": Drawing(128, 128).fill(circle(64, 64, 63), "white"),
        "Ring": Drawing(128, 128).fill(circle(64, 64, 63) - circle(64, 64, 54), "white"),
        "Glow": Drawing(128, 128).fade(circle(64, 64, 64), "white", {0: 1, 0.5: 0.45, 1: 0}),
        "Rays": rays(),
        "Peaks": peaks(),
        "Track": track(),
        "Bar": bar(),
        "Knob": Drawing(64, 68).outline(circle(32, 31, 27), EDGE, 4).solid(circle(32, 31, 27), "white", 6),
    }
    for color in BUTTON_COLORS:
        for suffix, sunk in (("", 0), ("Down", BUTTON_TRAVEL)):
            pictures[f"Button{color.title()}{suffix}"] = button(color, sunk)
            pictures[f"Round{color.title()}{suffix}"] = round_button(color, 96, 8, sunk)
    for color in ("blue", "orange"):
        for suffix, sunk in (("", 0), ("Down", PAD_TRAVEL)):
            pictures[f"Pad{color.title()}{suffix}"] = round_button(color, 212, 16, sunk)
    for color in RIBBON_COLORS:
        pictures[f"Ribbon{color.title()}"] = ribbon(color)
    for name, drawing in pictures.items():
        drawing.save(f"Kit/{name}")

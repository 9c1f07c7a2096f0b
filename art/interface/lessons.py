"""The diagrams that teach the two buttons: the way so far, and an arrow to the next hold."""

import math

from drawing import Drawing, circle, join, lighter, rect, stroke
from icons import arrow_head


def lesson(holds, color):
    """The climber came along the holds, hangs on the last but one and wants the last."""
    (x1, y1), (x2, y2) = holds[-2:]
    drawing = Drawing(140, 160).fill(rect(0, 0, 140, 160, 20), lighter("dusk", 0.22), "dusk")
    way = "M" + " L".join(f"{x} {y}" for x, y in holds[:-1])
    drawing.fill(stroke(way, 6), "white")
    for (x, y), tint in zip(holds, ["green"] * (len(holds) - 1) + ["gold"]):
        drawing.outline(circle(x, y, 11), 3, 2).solid(circle(x, y, 11), tint, 3)
    tip = (x1 + (x2 - x1) * 0.5, y1 + (y2 - y1) * 0.5)
    arrow = join(stroke(f"M{x1} {y1} L{tip[0]} {tip[1]}", 11),
                 arrow_head(*tip, math.degrees(math.atan2(x2 - x1, y1 - y2)), 0.55))
    return drawing.outline(arrow, 3, 1).solid(arrow, color, 3)


def draw_all():
    lesson([(44, 142), (96, 112), (44, 80), (102, 22)], "blue").save("Kit/LessonStraight")
    lesson([(64, 142), (22, 116), (60, 80), (118, 22)], "orange").save("Kit/LessonSwitch")

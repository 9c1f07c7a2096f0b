"""The diagrams that teach the two buttons: the way so far, and an arrow to the next hold."""

import math

from drawing import Drawing, circle, join, lighter, rect, stroke
from icons import arrow_head


def lesson(holds, color):
    """The climber came from the first hold, hangs on the second and wants the third."""
    (x0, y0), (x1, y1), (x2, y2) = holds
    drawing = Drawing(140, 160).fill(rect(0, 0, 140, 160, 20), lighter("dusk", 0.22), "dusk")
    drawing.fill(join(*(circle(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 3.5) for t in (0.36, 0.52, 0.68))),
                 "white", alpha=0.8)
    for (x, y), tint, radius in zip(holds, ("grey", "white", "gold"), (10, 12, 14)):
        drawing.outline(circle(x, y, radius), 3, 2).solid(circle(x, y, radius), tint, 3)
    tip = (x1 + (x2 - x1) * 0.52, y1 + (y2 - y1) * 0.52)
    arrow = join(stroke(f"M{x1} {y1} L{tip[0]} {tip[1]}", 11),
                 arrow_head(*tip, math.degrees(math.atan2(x2 - x1, y1 - y2)), 0.55))
    return drawing.outline(arrow, 3, 1).solid(arrow, color, 3)


def draw_all():
    lesson([(42, 138), (100, 92), (42, 28)], "blue").save("Kit/LessonStraight")
    lesson([(20, 140), (62, 94), (114, 28)], "orange").save("Kit/LessonSwitch")

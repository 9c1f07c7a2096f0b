"""The icons, each 128 square. An icon is a list of (shape, colour) layers in one dark outline.

A layer is shaded as a solid unless it is marked FLAT, and EDGED gives it an outline of its own.
"""

from drawing import (Drawing, arc, area, both_sides, circle, darker, ellipse, join, lighter, mirror,
                     move, polar, rect, scale, star, stroke, turn)
from lettering import letter
from shapely.geometry import Polygon

FLAT, EDGED = "flat", "edged"


def draw(layers):
    drawing = Drawing(128, 128).outline(join(*(layer[0] for layer in layers)), 6, 4)
    for shape, color, *style in layers:
        if EDGED in style:
            drawing.outline(shape, 4, 0)
        if FLAT in style:
            drawing.fill(shape, color)
        else:
            drawing.solid(shape, color, 5)
    return drawing


def white(*shapes):
    return [(join(*shapes), "white")]


def placed(layers, factor, x=0, y=0):
    return [(move(scale(shape, factor), x, y), *rest) for shape, *rest in layers]


def badged(layers, badge):
    """With a small second icon at the lower right."""
    small = placed(badge, 0.52, 28, 26)
    edge = join(*(layer[0] for layer in small)).buffer(4)
    return placed(layers, 0.9, -6, -5) + [(edge, "ink", FLAT)] + small


def arrow_head(x, y, degrees, size=1):
    return move(turn(scale(area("M0 -30 L34 14 L-34 14", 5), size, (0, 0)), degrees, (0, 0)), x, y)


def disc(color, emblem, y=62, radius=52):
    face = circle(64, y, radius * 0.76)
    return [(circle(64, y, radius), color), (face, darker(color, 0.26), FLAT),
            (face & move(face, 0, 4), darker(color, 0.1), FLAT), (emblem, lighter(color, 0.6))]


def medal(color, ribbon):
    strap = area("M24 8 L54 8 L78 52 L50 58", 3)
    return [(mirror(strap), darker(ribbon, 0.2)), (strap, ribbon), (circle(64, 77, 43), "ink", FLAT),
            *disc(color, star(64, 78, 27, 13, radius=2), 77, 39)]


def rosette(character, color):
    return [(star(64, 62, 60, 48, 12, 5), color), (circle(64, 62, 40), darker(color, 0.3), FLAT),
            (letter(character, 64, 62, 42, 32), "white", EDGED)]


def place(number, color):
    return disc(color, circle(64, 62, 1)) + [(letter(number, 63, 62, 42, 32), "white", EDGED)]


def trophy():
    cup = area("M32 10 L96 10 L96 42 C96 90 32 90 32 42", 4)
    return [(both_sides(stroke("M34 26 L16 26 Q14 60 44 62", 10)), darker("orange", 0.05)),
            (area("M57 70 L71 70 L76 100 L52 100"), "orange"), (cup, "gold"),
            (rect(34, 95, 94, 115, 6), "purple"), (star(64, 43, 21, 10, radius=1.5), "white", FLAT)]


def gem():
    body = area("M34 18 L94 18 L120 50 L64 116 L8 50", 4)
    facets = [("M34 18 L64 18 L42 50 L8 50", 0.45), ("M64 18 L86 50 L42 50", 0.75),
              ("M64 18 L94 18 L120 50 L86 50", 0.3), ("M42 50 L86 50 L64 116", 0.15)]
    return [(body, darker("pink", 0.05), FLAT), (body & area("M86 50 L120 50 L64 116"), "#d63fa8", FLAT),
            *((body & area(path), lighter("pink", share), FLAT) for path, share in facets)]


def stopwatch(color):
    return [(join(rect(50, 8, 78, 20, 5), rect(58, 14, 70, 32), stroke("M94 38 L101 31", 12)), "silver"),
            (circle(64, 71, 45), color), (circle(64, 70, 32), "white", FLAT),
            (stroke("M64 49 L64 70 L78 78", 8), "ink", FLAT)]


def mountain():
    peak = area("M52 26 L104 112 L2 112", 6)
    snow = area("M0 0 L128 0 L80 62 L64 72 L53 60 L41 72 L24 62")
    return [(area("M92 52 L126 112 L56 112", 6), "teal"), (peak, "blue", EDGED), (peak & snow, "white")]


def flag():
    cloth = area("M30 16 C58 2 76 32 112 16 L112 68 C76 84 58 54 30 68", 3)
    squares = join(*(rect(30 + 21 * i, 22 * j - 2, 51 + 21 * i, 22 * j + 20)
                     for i in range(4) for j in range(4) if (i + j) % 2))
    return [(cloth, "white"), (cloth & squares, "dusk", FLAT), (stroke("M26 14 L26 110", 12), "gold", EDGED)]


def gear():
    teeth = join(*(turn(rect(52, 11, 76, 117, 6), 45 * i) for i in range(4)))
    return white(move(join(teeth, circle(64, 64, 40)) - circle(64, 64, 18), 0, -2))


def globe():
    ball = circle(64, 62, 52)
    land = area("M18 30 L52 20 L62 40 L44 56 L58 72 L48 102 L30 70 L8 58 "
                "M80 14 L118 36 L118 66 L100 92 L82 80 L86 60 L72 46", 7)
    return [(ball, "blue"), (ball & land, "green")]


def flame():
    outer = area("M62 4 C70 30 88 34 90 50 L100 36 C124 80 100 116 64 116 C24 116 6 80 34 38 "
                 "L42 52 Q42 22 62 4", 2)
    return [(outer, "#ff6a3d"), (area("M64 54 C96 84 86 108 64 108 C42 108 34 84 64 54"), "gold")]


def gift():
    bow = both_sides(ellipse(46, 25, 19, 12, 25))
    return [(bow, "gold"), (rect(20, 56, 108, 115, 8), "red"), (rect(12, 38, 116, 62, 7), "red", EDGED),
            (rect(54, 36, 74, 115), "gold")]


def hand():
    palm = join(stroke("M52 18 L52 74", 21), stroke("M71 56 L71 76 M88 60 L88 78 M102 68 L102 82", 18),
                stroke("M24 70 L50 100", 19), rect(42, 66, 111, 115, 22))
    return [(palm, "white"), (stroke("M62 56 L62 70 M80 58 L80 72 M96 64 L96 74", 3), "grey", FLAT)]


def face(color, mouth):
    return [(circle(64, 62, 52), color), (stroke("M38 44 L52 53 L38 60 M90 44 L76 53 L90 60", 7), "ink", FLAT),
            (stroke(mouth, 7), "ink", FLAT)]


def coins(*places):
    return [layer for x, y in places
            for layer in [(circle(64 + x, 63 + y, 33), "ink", FLAT), *placed(COIN, 0.56, x, y)]]


def heap(factor, *rows):
    """Coins in rows from the top down, each row given as (y, number of coins)."""
    places = [((i - (count - 1) / 2) * 88 * factor, y) for y, count in rows for i in range(count)]
    return [layer for x, y in places
            for layer in [(circle(64 + x, 63 + y, 59 * factor), "ink", FLAT), *placed(COIN, factor, x, y)]]


def sack():
    cloth = join(ellipse(64, 84, 48, 34), area("M44 62 L34 40 L94 40 L84 62", 5))
    return [*heap(0.32, (-36, 2)), (cloth, "bronze", EDGED), (stroke("M44 57 L84 57", 7), "red", FLAT),
            *heap(0.36, (26, 1))]


def chest(wood, *treasure):
    return [*treasure, (rect(10, 66, 118, 116, 8), wood, EDGED), (both_sides(rect(22, 66, 34, 116)), "gold"),
            (rect(54, 62, 74, 90, 5), "gold", EDGED)]


def clipboard():
    board = rect(18, 14, 110, 120, 12)
    sheet = rect(30, 30, 98, 108, 5)
    ticks = stroke("M40 52 L48 60 L60 46 M40 80 L48 88 L60 74", 7)
    lines = stroke("M68 54 L88 54 M68 82 L88 82", 7)
    return [(board, "bronze"), (sheet, "white", FLAT), (ticks, "green", FLAT), (lines, "grey", FLAT),
            (rect(42, 4, 86, 26, 8), "silver", EDGED)]


def wheel():
    face = circle(64, 68, 52)
    colors = ["red", "gold", "blue", "green", "pink", "orange", "purple", "teal"]
    wedges = [(face & Polygon([(64, 68), polar(64, 68, 80, 45 * i), polar(64, 68, 80, 45 * i + 22.5),
                               polar(64, 68, 80, 45 * (i + 1))]), color, FLAT)
              for i, color in enumerate(colors)]
    return [(face, "white"), *wedges, (circle(64, 68, 12), "gold", EDGED),
            (area("M50 2 L78 2 L64 28", 4), "red", EDGED)]


def mystery_box():
    lid = rect(8, 30, 120, 58, 8)
    body = rect(18, 54, 110, 120, 8)
    mark = join(arc(64, 80, 14, -90, 150, 9), stroke("M64 94 L64 100", 9), circle(64, 110, 5))
    return [(body, "purple"), (rect(56, 54, 72, 120), "gold", FLAT), (lid, "purple", EDGED),
            (rect(54, 30, 74, 58), "gold", FLAT), (both_sides(ellipse(46, 22, 18, 11, 25)), "gold"),
            (mark, "white", EDGED)]


STAR = star(64, 66, 64, 32, radius=6)
BOLT = area("M78 2 L20 72 L56 72 L46 124 L108 48 L70 48", 3)
NOTE = join(ellipse(36, 96, 20, 16, -20), ellipse(90, 86, 20, 16, -20), stroke("M50 94 L50 30 M104 84 L104 20", 11),
            area("M45 22 L109 9 L109 36 L45 49", 4))
SPEAKER = area("M10 44 L34 44 L66 12 L66 112 L34 80 L10 80", 5)
CLOUD = join(circle(62, 52, 30), circle(32, 76, 23), circle(94, 73, 26), rect(32, 60, 94, 99))
CHECK = stroke("M22 66 L50 94 L106 32", 24)
CROSS = stroke("M30 28 L98 96 M98 28 L30 96", 24)
PLUS = stroke("M64 22 L64 102 M24 62 L104 62", 26)
ARROW_UP = join(arrow_head(64, 44, 0, 1.4), rect(47, 50, 81, 114, 7))
CHEVRON = stroke("M46 22 L88 62 L46 102", 26)
ENDLESS = stroke("M64 62 C40 24 16 42 16 62 C16 82 40 100 64 62 C88 24 112 42 112 62 C112 82 88 100 64 62", 17)
SHIELD = area("M64 8 Q88 22 110 22 C112 76 94 102 64 118 C34 102 16 76 18 22 Q40 22 64 8", 4)
SIDESTEP = join(stroke("M28 35 L88 35", 21), arrow_head(93, 35, 90, 0.86))
COIN = disc("gold", star(64, 64, 34, 17, radius=3))
PERSON = join(circle(64, 38, 26), area("M18 114 C18 56 110 56 110 114", 6))

ICONS = {
    "Coin": COIN,
    "Coins": coins((0, -24), (-26, 20), (26, 20)),
    "Trophy": trophy(),
    "Gem": gem(),
    "Ad": [(rect(10, 22, 118, 102, 18), "purple"), (area("M48 36 L92 61 L48 86", 4), "white")],
    "MedalGold": medal("gold", "red"),
    "MedalSilver": medal("silver", "blue"),
    "MedalBronze": medal("bronze", "green"),
    "MedalNone": medal("slate", "slate"),
    "GradeS": rosette("S", "gold"),
    "GradeA": rosette("A", "pink"),
    "GradeB": rosette("B", "blue"),
    "GradeC": rosette("C", "green"),
    "Place1": place("1", "gold"),
    "Place2": place("2", "silver"),
    "Place3": place("3", "bronze"),
    "Star": [(STAR, "gold")],
    "StarEmpty": [(STAR, "slate")],
    "Crown": [(area("M6 26 L40 56 L64 10 L88 56 L122 26 L108 106 L20 106", 4), "gold"), (circle(64, 78, 11), "red")],
    "Power": [(BOLT, "gold")],
    "Heart": [(area("M64 34 C84 -8 168 34 64 116 C-40 34 44 -8 64 34", 4), "red")],
    "Fever": flame(),
    "Shield": [(SHIELD, "silver"), (SHIELD.buffer(-11), "blue")],
    "Stun": face("gold", "M42 88 Q50 76 57 86 Q64 96 71 86 Q78 76 86 88"),
    "Tired": face("red", "M44 92 Q64 72 84 92"),
    "Slot": [(arc(64, 36, 20, -90, 90, 10), "bronze"), (rect(16, 34, 112, 114, 22), "orange"), (move(scale(PLUS, 0.5), 0, 10), "white")],
    "Timer": stopwatch("blue"),
    "Height": mountain(),
    "Flag": flag(),
    "Gift": gift(),
    "Missions": clipboard(),
    "Wheel": wheel(),
    "Box": mystery_box(),
    "Lock": [(stroke("M40 60 L40 40 C40 6 88 6 88 40 L88 60", 15), "silver"), (rect(20, 52, 108, 115, 16), "gold", EDGED),
             (join(circle(64, 76, 10), stroke("M64 78 L64 95", 9)), "ink", FLAT)],
    "Done": [(circle(64, 62, 52), "green"), (scale(CHECK, 0.62), "white")],
    "Out": [(CROSS, "red")],
    "Warning": [(area("M64 2 L128 112 L0 112", 10), "gold"), (join(stroke("M64 44 L64 72", 13), circle(64, 92, 7.5)), "ink", FLAT)],
    "Globe": globe(),
    "Elevator": [(rect(20, 10, 108, 114, 16), "teal"), (scale(ARROW_UP, 0.68), "white", EDGED)],
    "Hand": hand(),
    "ModeSpeed": stopwatch("red"),
    "ModeMatch": flag(),
    "ModeInfinity": [(ENDLESS, "teal")],
    "ModeOnlineMatch": badged(globe(), flag()),
    "ModeRhythm": [(NOTE, "pink")],
    "ModeMyMusic": [(arc(64, 62, 42, -100, 100, 13), "white"), (both_sides(rect(10, 62, 42, 112, 13)), "purple", EDGED)],
    "Play": white(area("M30 6 L120 62 L30 118", 10)),
    "Pause": white(both_sides(rect(26, 16, 54, 108, 9))),
    "Retry": white(arc(62, 66, 38, 105, 385, 21), arrow_head(*polar(62, 66, 38, 48), 135, 0.95)),
    "Home": white(join(area("M64 6 L126 66 L2 66", 6), rect(24, 56, 104, 112, 8)) - rect(52, 76, 76, 130, 8)),
    "Next": white(move(turn(ARROW_UP, 90), -2, -2)),
    "Back": white(move(turn(ARROW_UP, -90), 2, -2)),
    "Right": white(CHEVRON),
    "Left": white(mirror(CHEVRON)),
    "Close": white(CROSS),
    "Check": white(CHECK),
    "Plus": white(PLUS),
    "Gear": gear(),
    "Sound": white(SPEAKER, arc(62, 62, 27, 50, 130, 11), arc(62, 62, 51, 48, 132, 11)),
    "Music": white(NOTE),
    "Folder": [(area("M6 24 L52 24 L62 36 L122 36 L122 112 L6 112", 10), "gold"), (rect(6, 50, 122, 112, 10), "orange")],
    "Drive": [(rect(8, 38, 120, 98, 16), "silver"), (circle(98, 68, 8), "green", FLAT), (rect(24, 60, 70, 76, 6), "slate", FLAT)],
    "Bin": [(rect(30, 40, 98, 118, 12), "red"), (rect(16, 22, 112, 40, 8), "red"), (rect(50, 8, 78, 26, 6), "red"),
            (join(stroke("M52 58 L52 100", 8), stroke("M76 58 L76 100", 8)), "white", FLAT)],
    "Sort": white(move(scale(ARROW_UP, 0.5), -24, -4), move(turn(scale(ARROW_UP, 0.5), 180), 24, 4)),
    "Cloud": white(CLOUD),
    "CloudUp": badged(white(CLOUD), [(ARROW_UP, "green")]),
    "CloudDown": badged(white(CLOUD), [(turn(ARROW_UP, 180), "blue")]),
    "Person": white(PERSON),
    "Ranking": white(rect(46, 18, 82, 110, 6), rect(8, 50, 41, 110, 6), rect(87, 68, 120, 110, 6)),
    "Info": white(circle(64, 24, 14), stroke("M64 60 L64 102", 25)),
    "Exit": white(stroke("M56 18 L20 18 L20 106 L56 106", 16), stroke("M52 62 L88 62", 20), arrow_head(96, 62, 90, 0.9)),
    "Straight": white(ARROW_UP),
    "Switch": white(SIDESTEP, turn(SIDESTEP, 180, (64, 62))),
    "Tap": [(circle(64, 62, 48), "white"), (circle(64, 62, 30), "blue")],
    "Accent": [(STAR, "white"), (scale(STAR, 0.56, (64, 66)), "orange")],
    "Grid": white(*(rect(x, y, x + 44, y + 44, 9) for x in (14, 70) for y in (12, 68))),
    "Pages": white(rect(36, 12, 92, 112, 10), rect(4, 30, 26, 94, 7), rect(102, 30, 124, 94, 7)),
}

# The shop's packs, smallest first.
COIN_PACKS = [
    coins((-20, -12), (20, 14)),
    ICONS["Coins"],
    heap(0.38, (-30, 1), (0, 2), (30, 3)),
    sack(),
    chest("bronze", *heap(0.34, (-20, 2), (-2, 3))),
    chest("purple", *placed(ICONS["Crown"], 0.5, 0, -34), *heap(0.28, (-16, 3), (0, 4))),
]

# Texts and the code ask for some icons by other names.
ALIASES = {
    "Inline": {"pC": "Coin", "pT": "Trophy", "pG": "Gem", "ad": "Ad", "rDiff": "Star", "n1": "Place1",
               "n2": "Place2", "s0": "Power", "s1": "Stun", "s2": "Shield", "s3": "Fever",
               "s4": "Coin", "s5": "Star", "s6": "Slot", "s7": "Trophy"},
    "Atlas": {"uShape-star": "Star", "uShape-star2": "StarEmpty", "uGradeBig-1": "GradeC",
              "uGradeBig-2": "GradeB", "uGradeBig-3": "GradeA", "uGradeBig-4": "GradeS",
              "uCost-Point": "Coin", "uCost-Point2": "Trophy", "uCost-CashPoint": "Gem",
              "uBadge-rhythm-1": "ModeRhythm", "uBadge-rhythm-2": "ModeMyMusic",
              "uBadge-rhythm-3": "Music", "uIcon-medal-1": "MedalGold", "uIcon-medal-2": "MedalSilver",
              "uIcon-medal-3": "MedalBronze", "uGrade-1": "GradeC", "uGrade-2": "GradeB",
              "uGrade-3": "GradeA", "uGrade-4": "GradeS", "area-r00": "ModeRhythm",
              "uEff-Strength": "Power", "uEff-LengthOfStunTime": "Stun", "uEff-ResistToShock": "Shield",
              "uEff-LengthOfFeverTime": "Fever", "uEff-RatioOfCoin": "Coin", "uEff-RatioOfScore": "Star",
              "uEff-ItemSlot": "Slot", "uEff-RatioOfTrophy": "Trophy",
              "uRibbon-locked": "Lock", "uRibbon-time": "Timer", "uRibbon-buy": "Plus",
              "uRibbon-owned": "Check", "uRibbon-used": "Star"},
}


# The five places in the order of the maps: forest crag, desert canyon, glacier, volcano, tower at night.
PLACE_COLORS = [("#8fe05a", "#3f9e3a"), ("#ffb35c", "#e0702b"), ("#bff0ff", "#62b8e8"),
                ("#ff7a4a", "#c2301f"), ("#8d6ff0", "#3a2a8a")]


def any_place():
    """The background that stands for any place: the five places' colours in slanted bands behind a
    thrown die, as large as the places' own pictures."""
    width, height = 512, 288
    drawing = Drawing(width, height)
    frame = rect(0, 0, width, height)
    band, slant = width / len(PLACE_COLORS), 120
    for i, (top, bottom) in enumerate(PLACE_COLORS):
        left = i * band - slant / 2 if i else -slant * 2
        right = (i + 1) * band - slant / 2 + 1 if i < len(PLACE_COLORS) - 1 else width + slant
        stripe = Polygon([(left, height), (left + slant, 0), (right + slant, 0), (right, height)])
        drawing.fill(stripe & frame, top, bottom)
    for x, y, size in ((60, 58, 22), (450, 70, 16), (420, 236, 24), (96, 230, 14)):
        sparkle = star(x, y, size, size * 0.38, 4, radius=1)
        drawing.outline(sparkle, 4, 2).solid(sparkle, "gold", 3)
    die = turn(rect(186, 74, 326, 214, 30), -14, (256, 144))
    drawing.fill(move(die.buffer(10), 0, 12), "night", alpha=0.3)
    drawing.outline(die, 6, 6).solid(die, "white", 8)
    for x, y in ((216, 104), (296, 104), (256, 144), (216, 184), (296, 184)):
        drawing.fill(turn(circle(x, y, 13), -14, (256, 144)), "ink")
    return drawing


def draw_all():
    any_place().save("Places/Any")
    drawings = {name: draw(layers) for name, layers in ICONS.items()}
    for name, drawing in drawings.items():
        drawing.save(f"Icons/{name}")
    for folder, aliases in ALIASES.items():
        for alias, name in aliases.items():
            drawings[name].save(f"{folder}/{alias}")
    for number, layers in enumerate(COIN_PACKS, 1):
        draw(layers).save("Atlas/pBig-Point" + (f" - {number}" if number > 1 else ""))

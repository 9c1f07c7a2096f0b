"""Fat round capitals for the few words that are pictures: grades, judgements and the logo."""

from shapely import affinity

from drawing import Drawing, join, move, scale, stroke, turn

# The middle lines of each letter, 100 high.
LETTERS = {
    "A": "M0 100 L36 0 L72 100 M13 72 L59 72",
    "B": "M0 48 L28 48 C70 48 70 100 28 100 L0 100 L0 0 L24 0 C62 0 62 48 24 48",
    "C": "M72 12 Q60 0 44 0 C-14 0 -14 100 44 100 Q60 100 72 88",
    "D": "M0 0 L0 100 L22 100 C84 100 84 0 22 0 L0 0",
    "E": "M50 0 L0 0 L0 100 L50 100 M0 50 L40 50",
    "F": "M50 0 L0 0 L0 100 M0 52 L40 52",
    "G": "M70 10 Q60 0 44 0 C-14 0 -14 100 44 100 Q76 100 76 56 L48 56",
    "I": "M0 0 L0 100",
    "M": "M0 100 L4 0 L44 66 L84 0 L88 100",
    "O": "M40 0 C-13 0 -13 100 40 100 C93 100 93 0 40 0",
    "P": "M0 100 L0 0 L26 0 C70 0 70 60 26 60 L0 60",
    "R": "M0 100 L0 0 L26 0 C68 0 68 56 26 56 L0 56 M28 56 L58 100",
    "S": "M56 10 Q46 0 30 0 C-6 0 -8 40 30 49 C68 58 66 100 30 100 Q12 100 0 88",
    "T": "M0 0 L64 0 M32 0 L32 100",
    "1": "M0 22 L28 0 L28 100",
    "2": "M0 18 C14 -14 84 -4 48 50 L2 100 L60 100",
    "3": "M2 8 C54 -22 78 44 24 47 C84 46 60 126 0 90",
}


def letter(character, x, y, height, weight=30):
    """Centred on (x, y); `height` is that of its middle line."""
    shape = stroke(LETTERS[character], weight)
    left, _, right, _ = shape.bounds
    return scale(move(shape, x - (left + right) / 2, y - 50), height / 100, (x, y))


def word(text, colors, height, bounce=0, slant=8):
    """A drawing of outlined letters that take their colours in turn."""
    margin, gap = height * 0.22, height * 0.06
    x, shapes = margin, []
    for i, character in enumerate(text):
        swing = bounce * (-1) ** i
        shape = letter(character, 0, 0, height, weight=34)
        shape = turn(affinity.skew(shape, -slant), -swing * 0.7, (0, 0))
        shapes.append(move(shape, x - shape.bounds[0], height * 0.9 + swing))
        x = shapes[-1].bounds[2] + gap
    drawing = Drawing(round(x - gap + margin), round(height * 1.9))
    drawing.outline(join(*shapes), height * 0.15, height * 0.1)
    for i, shape in enumerate(shapes):
        drawing.solid(shape, colors[i % len(colors)], height * 0.085)
    return drawing


def draw_all():
    word("MISS", ["red"], 40, bounce=3).save("Kit/WordMiss")
    word("GOOD", ["teal"], 36).save("Kit/WordGood")
    word("PERFECT", ["gold"], 38).save("Kit/WordPerfect")
    word("CRIMP", ["gold", "orange", "pink", "blue", "green"], 104, bounce=6, slant=3).save("Kit/Logo")

"""Makes the places, the lobby and the props: blender -b -P art/world/build.py [-- NAME...]"""

import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parent / "common")]

import hazards
import picture
import props
from lobby import Lobby
from lowpoly import Model, rgb
from lowpoly_export import CONTENT, export
from places.canyon import Canyon
from places.forest import Forest
from places.glacier import Glacier
from places.tower import Tower
from places.volcano import Volcano

PLACES = {place.__name__: place for place in (Forest, Canyon, Glacier, Volcano, Tower)}
PROPS = {
    "Holds": props.holds,
    "Rhythm": props.rhythm_marks,
    "Items": props.items,
    "Checkpoint": props.checkpoint,
    "Buzzer": props.buzzer,
    "MedalLines": props.medal_lines,
    "Rocks": hazards.falling_rocks,
    "Saw": hazards.saw,
    "Electric": hazards.electric,
    "Crusher": hazards.crusher,
    "WallCrack": hazards.wall_crack,
}
CARD_SIZE = (512, 288)
LANE_COLOURS = ("#ff8080", "#ffd84a", "#9cf562", "#7ff0ff", "#f5a3ff")


def take_card(name, pieces, air):
    """The top of the wall with a few holds on it, and the view beside it."""
    model = (
        Model()
        .add(pieces["Wall0"], (0, -8, 0))
        .add(pieces["Summit"])
        .add(pieces["Backdrop"], (0, -1, 0))
    )
    for step, column in enumerate((2, 3, 2, 1, 2, 3, 4)):
        tint = rgb(LANE_COLOURS[column])
        hold = props.hold(props.HOLD_OUTLINES[column]).paint(
            lambda point, face, colour: colour * tint
        )
        model.add(hold, ((column - 2) * 0.6, -0.6 - step * 0.5, 0), 1.2)
    path = CONTENT / "Sprites" / "Places" / f"{name}.png"
    picture.take(path, model, air, (2.2, 1.2, -9.5), (2.5, 0.1, 0), CARD_SIZE, 36)


def build(name):
    if name in PROPS:
        export(f"Props/{name}", PROPS[name]())
    elif name == "Lobby":
        export("Places/Lobby", Lobby().pieces())
    else:
        pieces = PLACES[name]().pieces()
        export(f"Places/{name}", pieces)
        take_card(name, pieces, PLACES[name].air)


if __name__ == "__main__":
    names = sys.argv[sys.argv.index("--") + 1 :] if "--" in sys.argv else [*PLACES, "Lobby", *PROPS]
    for name in names:
        build(name)

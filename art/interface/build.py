"""Draws the interface's pictures into content/Sprites: python3 art/interface/build.py"""

import icons
import lessons
import lettering
import surfaces

if __name__ == "__main__":
    for subject in (surfaces, icons, lettering, lessons):
        subject.draw_all()

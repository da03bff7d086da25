#!/usr/bin/env python3
"""Draws the brewing station's plain shapes as PNGs: the button cards and frames, the panels and
the customer's balloon, the slot wells, the stat-bar segments, the glass, the saucer, the trash
bin and the brew frames under assets/art/station/, and the ingredients' icons and brew frames
where the ingredient records name them (assets/art/Sprites/Ingredients/), in each ingredient's
drink colour. White shapes are tinted by the images that show them.
Run from the repository's root: python3 tools/art/station_art.py"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from phone_art import circle, draw, rect, round_rect, triangle  # noqa: E402

OUT = os.path.join("assets", "art", "station")
ING_OUT = os.path.join("assets", "art", "Sprites", "Ingredients")
WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)


def frame(x0, y0, x1, y1, r, t):
    """A rounded outline t thick."""
    outer, inner = round_rect(x0, y0, x1, y1, r), round_rect(x0 + t, y0 + t, x1 - t, y1 - t, max(r - t, 0.001))
    return lambda u, v: outer(u, v) and not inner(u, v)


def ellipse(cx, cy, rx, ry):
    return lambda u, v: ((u - cx) / rx) ** 2 + ((v - cy) / ry) ** 2 <= 1


def shade(c, k):
    return (int(c[0] * k), int(c[1] * k), int(c[2] * k), c[3])


def tumbler(x0, x1, y0, y1, taper):
    """A glass narrowing towards its foot (v grows downwards)."""
    def inside(u, v):
        if not (y0 <= v <= y1):
            return False
        t = (v - y0) / (y1 - y0)
        return x0 + taper * t <= u <= x1 - taper * t
    return inside


def station():
    os.makedirs(OUT, exist_ok=True)
    cream, edge = (247, 238, 220, 255), (206, 186, 156, 255)
    draw("card", 128, [(round_rect(0.02, 0.02, 0.98, 0.98, 0.16), edge),
                       (round_rect(0.06, 0.06, 0.94, 0.94, 0.13), cream)], out=OUT)
    draw("focus", 128, [(frame(0.0, 0.0, 1.0, 1.0, 0.18, 0.06), WHITE)], out=OUT)
    draw("button", 256, [(round_rect(0.01, 0.03, 0.99, 0.97, 0.12), WHITE)], height=80, out=OUT)
    draw("buttonFocus", 256, [(frame(0.0, 0.0, 1.0, 1.0, 0.13, 0.025), WHITE)], height=80, out=OUT)
    draw("panel", 172, [(round_rect(0.0, 0.0, 1.0, 1.0, 0.06), WHITE)], height=216, out=OUT)
    # The customer's balloon: a rounded box, its tail pointing up towards the customer.
    draw("balloon", 400, [(round_rect(0.0, 0.14, 1.0, 1.0, 0.06), WHITE),
                          (triangle((0.10, 0.16), (0.20, 0.16), (0.08, 0.0)), WHITE)], height=110, out=OUT)
    draw("slot", 128, [(circle(0.5, 0.5, 0.49), (120, 94, 78, 255)), (circle(0.5, 0.5, 0.44), (236, 226, 208, 255))],
         out=OUT)
    for name, colour in (("Sweet", (242, 128, 160, 255)), ("Bitter", (150, 98, 64, 255)),
                         ("Warm", (246, 150, 64, 255)), ("Cool", (110, 180, 236, 255))):
        draw("segment" + name, 32, [(round_rect(0.04, 0.06, 0.96, 0.94, 0.2), colour)], height=20, out=OUT)
    draw("track", 32, [(round_rect(0.04, 0.06, 0.96, 0.94, 0.2), (255, 255, 255, 40))], height=20, out=OUT)
    # The glass is white: the station tints it with the drink's colour.
    draw("glass", 120, [(tumbler(0.12, 0.88, 0.04, 0.96, 0.1), WHITE),
                        (rect(0.12, 0.04, 0.88, 0.09), (255, 255, 255, 170))], height=160, out=OUT)
    draw("saucer", 200, [(ellipse(0.5, 0.5, 0.49, 0.42), (214, 204, 190, 255)),
                         (ellipse(0.5, 0.46, 0.40, 0.30), (246, 242, 234, 255)),
                         (ellipse(0.5, 0.46, 0.22, 0.15), (226, 218, 206, 255))], height=100, out=OUT)
    bin_body = tumbler(0.24, 0.76, 0.30, 0.94, 0.05)
    draw("trash", 64, [(bin_body, WHITE), (rect(0.16, 0.18, 0.84, 0.26), WHITE), (rect(0.40, 0.10, 0.60, 0.18), WHITE),
                       (rect(0.36, 0.40, 0.41, 0.84), CLEAR), (rect(0.59, 0.40, 0.64, 0.84), CLEAR)], out=OUT)
    draw("trashOpen", 64, [(bin_body, (240, 120, 110, 255)),
                           (triangle((0.12, 0.20), (0.76, 0.02), (0.78, 0.10)), (240, 120, 110, 255)),
                           (rect(0.36, 0.40, 0.41, 0.84), CLEAR), (rect(0.59, 0.40, 0.64, 0.84), CLEAR)], out=OUT)
    brew_frames("default", (190, 150, 110, 255), OUT, spoon=True)


def jug(colour):
    return [(round_rect(0.06, 0.06, 0.46, 0.40, 0.06), colour), (triangle((0.44, 0.08), (0.60, 0.04), (0.46, 0.18)), colour),
            (rect(0.54, 0.10, 0.58, 0.62), colour)]


def cup(colour, level):
    glass = (236, 232, 226, 255)
    body = tumbler(0.26, 0.74, 0.56, 0.96, 0.04)
    return [(body, glass), (lambda u, v: body(u, v) and v >= 0.56 + (1 - level) * 0.36 and 0.29 < u < 0.71, colour)]


def brew_frames(name, colour, out, spoon=False):
    """The three frames of a brew: poured (or stirred), its stats poured in, the cup filled."""
    first = ([(rect(0.46, 0.06, 0.52, 0.58), (200, 200, 210, 255)), (ellipse(0.49, 0.06, 0.07, 0.05), (200, 200, 210, 255))]
             if spoon else jug(colour))
    draw(name + ("Spoon" if spoon else "_pour"), 128, first + cup(colour, 0.3), out=out)
    if spoon:
        draw(name + "Stats", 128, [(circle(0.3, 0.25, 0.06), colour), (circle(0.55, 0.18, 0.05), colour),
                                   (circle(0.72, 0.32, 0.07), colour)] + cup(colour, 0.6), out=out)
    draw(name + ("Drink" if spoon else "_water"), 128, cup(colour, 0.9), out=out)


def ingredients():
    os.makedirs(ING_OUT, exist_ok=True)
    with open(os.path.join("assets", "data", "ingredients.json")) as f:
        records = json.load(f)["ingredients"]
    for name, record in records.items():
        colour = tuple(record.get("drinkColor", [200, 200, 200, 255])[:3]) + (255,)
        # A jar of the ingredient with its lid.
        draw(name + "_icon", 128, [(round_rect(0.18, 0.24, 0.82, 0.94, 0.12), shade(colour, 0.8)),
                                   (round_rect(0.23, 0.30, 0.77, 0.89, 0.10), colour),
                                   (rect(0.30, 0.38, 0.38, 0.80), (255, 255, 255, 90)),
                                   (round_rect(0.24, 0.08, 0.76, 0.24, 0.04), (70, 52, 44, 255))], out=ING_OUT)
        brew_frames(name, colour, ING_OUT)


if __name__ == "__main__":
    station()
    ingredients()

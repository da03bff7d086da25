#!/usr/bin/env python3
"""Draws the latte-art screen's pictures under assets/art/LatteArt/: the table the cup stands on,
the saucer, the cup seen from above, its handle (and the handle's hover look), the flow button's
two arrows, the pad cursor and the two tools that follow the mouse over the cup (the milk jug and
the etching pick). White shapes are tinted by the images that show them.
Run from the repository's root: python3 tools/art/latte_art.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from phone_art import circle, draw, rect, ring, round_rect, triangle  # noqa: E402

OUT = os.path.join("assets", "art", "LatteArt")
WHITE = (255, 255, 255, 255)


def planks():
    """A dark wooden table top: boards with seams and a little grain."""
    boards = [(70, 44, 32, 255), (78, 50, 36, 255), (66, 41, 30, 255), (74, 47, 34, 255), (69, 43, 31, 255)]
    layers = []
    for i, c in enumerate(boards):
        y0 = i / len(boards)
        layers.append((rect(0, y0, 1, y0 + 1 / len(boards)), c))
        layers.append((rect(0, y0, 1, y0 + 0.006), (40, 25, 19, 255)))
    grain = (88, 58, 42, 255)
    for k in range(14):
        y = (k * 0.137 + 0.05) % 1.0
        x0 = (k * 0.311) % 0.7
        layers.append((rect(x0, y, x0 + 0.25 + (k % 3) * 0.05, y + 0.003), grain))
    return layers


def main():
    os.makedirs(OUT, exist_ok=True)
    draw("Table", 480, planks(), height=270, out=OUT)
    porcelain, shadow, edge = (246, 242, 234, 255), (214, 206, 196, 255), (188, 178, 166, 255)
    # The saucer: a wide white plate with a ring where the cup sits.
    draw("Saucer", 256, [(circle(0.5, 0.52, 0.49), (30, 20, 16, 90)),
                         (circle(0.5, 0.5, 0.48), edge), (circle(0.5, 0.5, 0.46), porcelain),
                         (ring(0.5, 0.5, 0.36, 0.375), shadow)], out=OUT)
    # The cup from above: its rim around the drink, which the cup's mask cuts to its inside.
    draw("Cup", 256, [(circle(0.5, 0.5, 0.5), edge), (circle(0.5, 0.5, 0.485), porcelain),
                      (ring(0.5, 0.5, 0.44, 0.455), shadow)], out=OUT)
    draw("CupHandle", 32, [(round_rect(0.05, 0.28, 0.95, 0.72, 0.2), edge),
                           (round_rect(0.12, 0.34, 0.88, 0.66, 0.14), porcelain)], out=OUT)
    draw("CupHandleHover", 32, [(round_rect(0.0, 0.22, 1.0, 0.78, 0.24), (242, 184, 98, 255)),
                                (round_rect(0.12, 0.34, 0.88, 0.66, 0.14), porcelain)], out=OUT)
    # The flow button: the stream's direction, away from the handle or towards it.
    draw("FlowNormal", 64, [(rect(0.16, 0.44, 0.62, 0.56), WHITE),
                            (triangle((0.60, 0.26), (0.60, 0.74), (0.88, 0.50)), WHITE)], out=OUT)
    draw("FlowInvert", 64, [(rect(0.38, 0.44, 0.84, 0.56), WHITE),
                            (triangle((0.40, 0.26), (0.40, 0.74), (0.12, 0.50)), WHITE)], out=OUT)
    # The pad cursor: a ring with a dot.
    draw("Cursor", 64, [(ring(0.5, 0.5, 0.34, 0.46), (40, 30, 26, 200)), (ring(0.5, 0.5, 0.37, 0.43), WHITE),
                        (circle(0.5, 0.5, 0.07), WHITE)], out=OUT)
    # The tools under the mouse: a milk jug seen from the side, its spout at the bottom left
    # where the milk lands, and a pick whose point is there too.
    steel, dark = (214, 218, 224, 255), (120, 126, 136, 255)
    draw("PourTool", 96, [(triangle((0.0, 1.0), (0.30, 0.62), (0.44, 0.78)), dark),
                          (round_rect(0.30, 0.10, 0.80, 0.80, 0.10), dark),
                          (round_rect(0.33, 0.13, 0.77, 0.77, 0.08), steel),
                          (ring(0.86, 0.42, 0.10, 0.16), dark)], out=OUT)
    draw("EtchTool", 96, [(triangle((0.0, 1.0), (0.10, 0.80), (0.20, 0.90)), dark),
                          (lambda u, v: abs((u - 0.15) - (0.85 - v)) < 0.05 and 0.12 < u < 0.88, steel),
                          (circle(0.86, 0.14, 0.08), (242, 184, 98, 255))], out=OUT)


if __name__ == "__main__":
    main()

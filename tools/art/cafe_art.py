#!/usr/bin/env python3
"""Draws the bar the story and the endless scenes look at: the back wall with its window onto the
rainy street at night and the counter in front (assets/art/cafe/), a plain silhouette per cast
skeleton in its own colour (assets/art/cast/<skeleton>.png, one for each assets/skeletons file),
and the dialogue's side buttons (pause among them) and chat-log pictures (assets/art/UI/). The
same run writes the same files.
Run from the repository's root: python3 tools/art/cafe_art.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import phone_art  # noqa: E402
from phone_art import circle, draw, rect, ring, round_rect, triangle  # noqa: E402

CAFE_OUT = os.path.join("assets", "art", "cafe")
CAST_OUT = os.path.join("assets", "art", "cast")
UI_OUT = os.path.join("assets", "art", "UI")
SKELETONS = os.path.join("assets", "skeletons")
WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)


def ellipse(cx, cy, rx, ry):
    return lambda u, v: ((u - cx) / rx) ** 2 + ((v - cy) / ry) ** 2 <= 1


def bands(x0, x1, y0, y1, top, bottom, steps):
    """A vertical gradient from top to bottom colour as stacked rectangles."""
    out = []
    for i in range(steps):
        t = i / (steps - 1)
        c = tuple(int(top[k] + (bottom[k] - top[k]) * t) for k in range(4))
        out.append((rect(x0, y0 + (y1 - y0) * i / steps, x1, y1), c))
    return out


def rain(x0, y0, x1, y1):
    """Thin slanted streaks, spaced irregularly, inside a box."""
    def inside(u, v):
        if not (x0 <= u <= x1 and y0 <= v <= y1):
            return False
        lane = (u * 46 + v * 9) % 1.0
        gap = (v * 7 + int(u * 46 + v * 9) * 0.37) % 1.0
        return lane < 0.05 and gap < 0.55
    return inside


def backdrop():
    """The back wall, 12 by 6 world units; the camera sees its middle 7 by 4."""
    wall_top, wall_low = (46, 30, 40, 255), (70, 44, 42, 255)
    layers = bands(0, 1, 0, 1, wall_top, wall_low, 12)
    # Wainscot panels low on the wall.
    layers.append((rect(0, 0.66, 1, 1), (58, 34, 30, 255)))
    for i in range(12):
        x = i / 12
        layers.append((rect(x + 0.008, 0.69, x + 0.075, 0.98), (66, 40, 34, 255)))
    layers.append((rect(0, 0.655, 1, 0.668), (92, 60, 44, 255)))
    # The window onto the street: sky, far roofs with lit windows, the wet road, a lamp, rain.
    wx0, wy0, wx1, wy1 = 0.30, 0.24, 0.70, 0.56
    layers.append((rect(wx0 - 0.012, wy0 - 0.024, wx1 + 0.012, wy1 + 0.024), (30, 20, 22, 255)))
    layers += bands(wx0, wx1, wy0, wy1, (16, 20, 44, 255), (40, 46, 78, 255), 8)
    roofs = [(0.30, 0.36, 0.34), (0.355, 0.40, 0.31), (0.395, 0.46, 0.37), (0.455, 0.52, 0.32),
             (0.515, 0.57, 0.36), (0.565, 0.63, 0.30), (0.625, 0.70, 0.35)]
    for x0, x1, top in roofs:
        layers.append((rect(x0, top, x1, 0.48), (22, 22, 34, 255)))
        for k in range(int((x1 - x0) / 0.02)):
            for r in range(int((0.46 - top) / 0.04)):
                if (k * 7 + r * 3 + int(x0 * 100)) % 5 < 2:
                    lx, ly = x0 + 0.006 + k * 0.02, top + 0.02 + r * 0.04
                    layers.append((rect(lx, ly, lx + 0.008, ly + 0.018), (232, 196, 110, 255)))
    layers.append((rect(wx0, 0.48, wx1, wy1), (30, 32, 46, 255)))
    layers.append((rect(wx0, 0.515, wx1, 0.522), (120, 110, 90, 255)))  # the kerb's wet shine
    # The picture is drawn without blending, so the glows are solid, already mixed colours.
    layers.append((lambda u, v: ((u - 0.593) / 0.025) ** 2 + ((v - 0.33) / 0.05) ** 2 <= 1 and v < 0.48, (92, 84, 84, 255)))
    layers.append((rect(0.59, 0.33, 0.596, 0.51), (50, 50, 60, 255)))  # a street lamp
    layers.append((lambda u, v: ((u - 0.593) / 0.008) ** 2 + ((v - 0.33) / 0.016) ** 2 <= 1, (255, 226, 150, 255)))
    layers.append((rain(wx0, wy0, wx1, wy1), (96, 108, 140, 255)))
    # The frame's mullions and sill.
    layers.append((rect(0.497, wy0, 0.503, wy1), (30, 20, 22, 255)))
    layers.append((rect(wx0, 0.395, wx1, 0.405), (30, 20, 22, 255)))
    layers.append((rect(wx0 - 0.02, wy1 + 0.02, wx1 + 0.02, wy1 + 0.04), (96, 64, 46, 255)))
    # Shelves each side with jars and cups.
    for sx0, sx1 in ((0.08, 0.26), (0.74, 0.92)):
        for sy in (0.32, 0.46):
            layers.append((rect(sx0, sy, sx1, sy + 0.012), (104, 70, 48, 255)))
            for k in range(6):
                cx = sx0 + 0.015 + k * (sx1 - sx0 - 0.03) / 5
                colour = [(196, 160, 110, 255), (150, 90, 70, 255), (220, 210, 190, 255)][(k + int(sy * 10)) % 3]
                if k % 2:
                    layers.append((round_rect(cx - 0.008, sy - 0.05, cx + 0.008, sy, 0.004), colour))
                else:
                    layers.append((round_rect(cx - 0.011, sy - 0.035, cx + 0.011, sy, 0.005), colour))
    # Hanging lamps with their warm glow.
    for lx in (0.24, 0.76):
        layers.append((lambda u, v, lx=lx: ((u - lx) / 0.05) ** 2 + ((v - 0.21) / 0.08) ** 2 <= 1, (84, 58, 50, 255)))
        layers.append((rect(lx - 0.0015, 0.0, lx + 0.0015, 0.18), (24, 18, 20, 255)))
        layers.append((triangle((lx - 0.025, 0.21), (lx + 0.025, 0.21), (lx, 0.175)), (40, 30, 28, 255)))
        layers.append((lambda u, v, lx=lx: ((u - lx) / 0.012) ** 2 + ((v - 0.215) / 0.016) ** 2 <= 1, (255, 222, 150, 255)))
    return layers


def counter():
    """The counter's front, 12 by 2.4 world units, its top towards the customers."""
    layers = [(rect(0, 0.0, 1, 0.12), (150, 104, 66, 255)), (rect(0, 0.10, 1, 0.16), (98, 64, 42, 255)),
              (rect(0, 0.16, 1, 1), (74, 46, 34, 255))]
    for i in range(24):
        x = i / 24
        layers.append((rect(x, 0.16, x + 0.003, 1), (58, 36, 28, 255)))
    layers.append((rect(0, 0.0, 1, 0.02), (186, 140, 96, 255)))
    return layers


def cast():
    """One silhouette per skeleton: a head, shoulders and a bust, standing on its feet at the
    picture's foot (the stand-in sits it over the skeleton's root)."""
    os.makedirs(CAST_OUT, exist_ok=True)
    palette = [(214, 120, 110), (110, 160, 214), (150, 190, 120), (214, 170, 90), (170, 130, 200),
               (100, 180, 170), (220, 140, 180), (180, 150, 110), (130, 140, 210), (200, 200, 120),
               (120, 200, 140), (210, 110, 150), (150, 170, 190)]
    names = sorted(f[:-5] for f in os.listdir(SKELETONS) if f.endswith(".json"))
    for i, name in enumerate(names):
        r, g, b = palette[i % len(palette)]
        cloth, skin, dark = (r, g, b, 255), (min(255, r + 40), min(255, g + 40), min(255, b + 40), 255), \
            (r // 2, g // 2, b // 2, 255)
        # The picture is 1.6 by 2.4 world units: a head of 0.26 units about the head bone.
        draw(name, 160, [(round_rect(0.07, 0.29, 0.93, 1.00, 0.16), dark),
                         (round_rect(0.09, 0.30, 0.91, 1.00, 0.15), cloth),
                         (triangle((0.42, 0.30), (0.58, 0.30), (0.50, 0.42)), skin),
                         (rect(0.45, 0.24, 0.55, 0.31), skin),
                         (ellipse(0.50, 0.167, 0.172, 0.115), dark),
                         (ellipse(0.50, 0.167, 0.160, 0.107), skin)], height=240, out=CAST_OUT)


def ui():
    """The dialogue's side buttons: pause, fast forward, auto dialogue on and off, the chat log."""
    os.makedirs(UI_OUT, exist_ok=True)
    disc, dim, ink = (40, 30, 44, 230), (40, 30, 44, 140), (247, 238, 220, 255)
    faded, lit = (150, 140, 130, 255), (246, 176, 90, 255)
    base = [(circle(0.5, 0.5, 0.48), (206, 186, 156, 255)), (circle(0.5, 0.5, 0.44), disc)]
    def chevrons(colour):
        return [(triangle((0.26, 0.30), (0.26, 0.70), (0.50, 0.50)), colour),
                (triangle((0.50, 0.30), (0.50, 0.70), (0.74, 0.50)), colour)]
    draw("FastFoward", 96, base + chevrons(ink), out=UI_OUT)
    # Two upright bars, the pause mark everyone knows.
    draw("Pause", 96, base + [(round_rect(0.33, 0.29, 0.45, 0.71, 0.03), ink),
                              (round_rect(0.55, 0.29, 0.67, 0.71, 0.03), ink)], out=UI_OUT)
    draw("FastFowardDisable", 96, [(circle(0.5, 0.5, 0.48), (120, 110, 100, 255)), (circle(0.5, 0.5, 0.44), dim)]
         + chevrons(faded), out=UI_OUT)
    # "A" in a loop: the play marker inside a turning ring, lit when on.
    def auto(colour):
        return [(lambda u, v: ring(0.5, 0.5, 0.24, 0.30)(u, v) and not (u > 0.62 and v < 0.42), colour),
                (triangle((0.60, 0.24), (0.76, 0.34), (0.60, 0.44)), colour),
                (triangle((0.44, 0.40), (0.44, 0.60), (0.60, 0.50)), colour)]
    draw("AutoDialogueOn", 96, base + auto(lit), out=UI_OUT)
    draw("AutoDialogueOff", 96, base + auto(faded), out=UI_OUT)
    draw("ChatLog", 96, base + [(round_rect(0.26, 0.28, 0.74, 0.64, 0.06), ink),
                                (triangle((0.32, 0.62), (0.46, 0.62), (0.30, 0.76)), ink),
                                (rect(0.33, 0.37, 0.67, 0.40), disc), (rect(0.33, 0.45, 0.67, 0.48), disc),
                                (rect(0.33, 0.53, 0.56, 0.56), disc)], out=UI_OUT)
    # A chat-log line's balloon: white, so the speaker's colour tints it whole (the text on it is
    # dark), with a slightly darker rim that keeps the shape on a white balloon.
    draw("ChatBalloon", 300, [(round_rect(0.0, 0.0, 1.0, 1.0, 0.05), (200, 196, 190, 255)),
                              (round_rect(0.006, 0.06, 0.994, 0.94, 0.045), WHITE)], height=30, out=UI_OUT)
    draw("Back", 120, [(round_rect(0.02, 0.04, 0.98, 0.96, 0.2), (206, 186, 156, 255)),
                       (round_rect(0.05, 0.09, 0.95, 0.91, 0.18), disc),
                       (triangle((0.30, 0.50), (0.50, 0.30), (0.50, 0.70)), ink),
                       (rect(0.48, 0.44, 0.72, 0.56), ink)], height=60, out=UI_OUT)


def street():
    """What passes behind the window: a car each way, a walker (white, tinted by depth in the
    scene), three raindrop shapes for the glass, and the dim veil laid over the bar while the
    camera is close on someone."""
    body, glass, lamp, tyre = (58, 70, 96, 255), (150, 170, 200, 200), (255, 226, 150, 255), (18, 16, 20, 255)

    def car(facing_left):
        f = (lambda u: u) if facing_left else (lambda u: 1 - u)
        front = f(0.04)
        return [(round_rect(0.02, 0.35, 0.98, 0.8, 0.08), body),
                (round_rect(0.22, 0.08, 0.78, 0.42, 0.1), body),
                (rect(min(f(0.27), f(0.48)), 0.14, max(f(0.27), f(0.48)), 0.38), glass),
                (rect(min(f(0.52), f(0.73)), 0.14, max(f(0.52), f(0.73)), 0.38), glass),
                (circle(front + (0.02 if facing_left else -0.02), 0.52, 0.05), lamp),
                (circle(0.24, 0.82, 0.12), tyre), (circle(0.76, 0.82, 0.12), tyre)]
    draw("car_left", 80, car(True), height=36, out=CAFE_OUT)
    draw("car_right", 80, car(False), height=36, out=CAFE_OUT)
    draw("walker", 24, [(circle(0.5, 0.12, 0.11), WHITE), (round_rect(0.28, 0.22, 0.72, 0.66, 0.12), WHITE),
                        (rect(0.32, 0.62, 0.46, 0.98), WHITE), (rect(0.54, 0.62, 0.68, 0.98), WHITE),
                        (ellipse(0.5, 0.08, 0.5, 0.07), WHITE)], height=56, out=CAFE_OUT)
    drop = (200, 215, 235, 150)
    shine = (255, 255, 255, 190)
    draw("raindrop1", 12, [(ellipse(0.5, 0.6, 0.3, 0.36), drop), (circle(0.4, 0.5, 0.08), shine)], height=16, out=CAFE_OUT)
    draw("raindrop2", 12, [(ellipse(0.5, 0.7, 0.32, 0.26), drop), (triangle((0.5, 0.1), (0.3, 0.6), (0.7, 0.6)), drop),
                           (circle(0.42, 0.66, 0.07), shine)], height=16, out=CAFE_OUT)
    draw("raindrop3", 12, [(ellipse(0.5, 0.45, 0.22, 0.42), drop), (ellipse(0.5, 0.9, 0.26, 0.1), drop),
                           (circle(0.44, 0.4, 0.06), shine)], height=16, out=CAFE_OUT)
    draw("blur", 16, [(rect(0, 0, 1, 1), (10, 8, 16, 110))], out=CAFE_OUT)


def main():
    os.makedirs(CAFE_OUT, exist_ok=True)
    # The two big pictures are drawn with fewer samples a pixel: their edges are straight.
    samples = phone_art.SS
    phone_art.SS = 2
    draw("backdrop", 480, backdrop(), height=240, out=CAFE_OUT)
    draw("counter", 480, counter(), height=96, out=CAFE_OUT)
    phone_art.SS = samples
    street()
    cast()
    ui()


if __name__ == "__main__":
    main()

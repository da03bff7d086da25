#!/usr/bin/env python3
"""Draws the phone's plain shapes (dots, tabs, play and pause, default photo and cover, the four
app logos) as PNGs under assets/art/phone/. White shapes are tinted by the images that show them.
Run from the repository's root: python3 tools/art/phone_art.py"""
import math
import os
import struct
import zlib

OUT = os.path.join("assets", "art", "phone")
SS = 4  # supersampling for smooth edges


def write_png(path, w, h, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * w * 4:(y + 1) * w * 4]) for y in range(h))
    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def draw(name, size, layers, height=None, out=OUT):
    """layers: list of (inside(x, y) -> bool over 0..1 coordinates, (r, g, b, a)), later on top.
    A height makes a picture of size by height; out is the folder it is written to."""
    w, h = size, height or size
    px = []
    for y in range(h):
        for x in range(w):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SS):
                for sx in range(SS):
                    u = (x + (sx + 0.5) / SS) / w
                    v = (y + (sy + 0.5) / SS) / h
                    col = (0, 0, 0, 0)
                    for inside, c in layers:
                        if inside(u, v):
                            col = c
                    a = col[3] / 255.0
                    acc[0] += col[0] * a
                    acc[1] += col[1] * a
                    acc[2] += col[2] * a
                    acc[3] += a
            n = SS * SS
            alpha = acc[3] / n
            if alpha > 0:
                px += [int(acc[0] / acc[3]), int(acc[1] / acc[3]), int(acc[2] / acc[3]), int(alpha * 255 + 0.5)]
            else:
                px += [0, 0, 0, 0]
    write_png(os.path.join(out, name + ".png"), w, h, px)


def circle(cx, cy, r):
    return lambda u, v: (u - cx) ** 2 + (v - cy) ** 2 <= r * r


def ring(cx, cy, r0, r1):
    return lambda u, v: r0 * r0 <= (u - cx) ** 2 + (v - cy) ** 2 <= r1 * r1


def rect(x0, y0, x1, y1):
    return lambda u, v: x0 <= u <= x1 and y0 <= v <= y1


def round_rect(x0, y0, x1, y1, r):
    def inside(u, v):
        if not (x0 <= u <= x1 and y0 <= v <= y1):
            return False
        cx = min(max(u, x0 + r), x1 - r)
        cy = min(max(v, y0 + r), y1 - r)
        return (u - cx) ** 2 + (v - cy) ** 2 <= r * r
    return inside


def triangle(a, b, c):
    def side(p, q, u, v):
        return (q[0] - p[0]) * (v - p[1]) - (q[1] - p[1]) * (u - p[0])
    def inside(u, v):
        s1, s2, s3 = side(a, b, u, v), side(b, c, u, v), side(c, a, u, v)
        return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)
    return inside


WHITE = (255, 255, 255, 255)
DARK = (30, 30, 36, 255)


def main():
    os.makedirs(OUT, exist_ok=True)
    draw("dot", 64, [(circle(0.5, 0.5, 0.48), WHITE)])
    draw("tabSelected", 64, [(round_rect(0.02, 0.02, 0.98, 0.98, 0.22), (242, 146, 72, 255))])
    draw("tabDeselected", 64, [(round_rect(0.02, 0.02, 0.98, 0.98, 0.22), (226, 212, 190, 255))])
    draw("play", 96, [(circle(0.5, 0.5, 0.48), WHITE),
                      (triangle((0.40, 0.30), (0.40, 0.70), (0.72, 0.50)), DARK)])
    draw("pause", 96, [(circle(0.5, 0.5, 0.48), WHITE),
                       (rect(0.36, 0.30, 0.45, 0.70), DARK), (rect(0.55, 0.30, 0.64, 0.70), DARK)])
    draw("arrow", 48, [(triangle((0.15, 0.30), (0.85, 0.30), (0.50, 0.75)), WHITE)])
    draw("speaker", 64, [(rect(0.12, 0.36, 0.30, 0.64), WHITE),
                         (triangle((0.28, 0.38), (0.56, 0.14), (0.56, 0.86)), WHITE),
                         (triangle((0.28, 0.62), (0.56, 0.86), (0.28, 0.38)), WHITE),
                         (lambda u, v: ring(0.56, 0.5, 0.16, 0.22)(u, v) and u > 0.62, WHITE),
                         (lambda u, v: ring(0.56, 0.5, 0.30, 0.36)(u, v) and u > 0.66, WHITE)])
    # The recipe cup from above: a white cup with a grey rim, its handle, and the coffee in it.
    rim = (196, 188, 178, 255)
    draw("cup", 96, [(circle(0.5, 0.5, 0.48), rim), (circle(0.5, 0.5, 0.43), WHITE)])
    draw("cupHandle", 48, [(ring(0.5, 0.5, 0.22, 0.42), rim)])
    draw("coffee", 96, [(circle(0.5, 0.5, 0.46), (120, 74, 44, 255)), (ring(0.5, 0.5, 0.30, 0.34), (150, 100, 64, 255))])
    grey = (150, 160, 180, 255)
    draw("defaultProfile", 128, [(circle(0.5, 0.5, 0.49), (220, 226, 236, 255)),
                                 (circle(0.5, 0.38, 0.17), grey),
                                 (lambda u, v: circle(0.5, 0.95, 0.34)(u, v) and circle(0.5, 0.5, 0.49)(u, v), grey)])
    draw("defaultCover", 128, [(rect(0, 0, 1, 1), (52, 44, 72, 255)),
                               (circle(0.5, 0.5, 0.38), (24, 22, 30, 255)),
                               (ring(0.5, 0.5, 0.22, 0.24), (70, 64, 90, 255)),
                               (ring(0.5, 0.5, 0.30, 0.31), (70, 64, 90, 255)),
                               (circle(0.5, 0.5, 0.11), (242, 146, 72, 255)),
                               (circle(0.5, 0.5, 0.025), (24, 22, 30, 255))])
    # The logos on the app splashes: two friends, a record, a cup, a folded paper.
    draw("SocialMediaAppLogo", 128, [(circle(0.36, 0.36, 0.14), WHITE), (circle(0.36, 0.86, 0.30), WHITE),
                                     (circle(0.68, 0.42, 0.12), WHITE), (circle(0.70, 0.88, 0.25), WHITE),
                                     (rect(0, 0.9, 1, 1), (0, 0, 0, 0))])
    draw("MusicAppLogo", 128, [(circle(0.5, 0.5, 0.44), WHITE), (circle(0.5, 0.5, 0.14), (0, 0, 0, 0)),
                               (circle(0.5, 0.5, 0.05), WHITE)])
    draw("RecipesAppLogo", 128, [(ring(0.74, 0.52, 0.08, 0.15), WHITE),
                                 (round_rect(0.16, 0.30, 0.74, 0.82, 0.08), WHITE),
                                 (rect(0.10, 0.86, 0.86, 0.92), WHITE),
                                 (rect(0.26, 0.12, 0.30, 0.24), WHITE), (rect(0.43, 0.08, 0.47, 0.24), WHITE),
                                 (rect(0.60, 0.12, 0.64, 0.24), WHITE)])
    draw("NewspaperAppLogo", 128, [(round_rect(0.12, 0.14, 0.88, 0.86, 0.05), WHITE),
                                   (rect(0.20, 0.22, 0.80, 0.34), (0, 0, 0, 0)),
                                   (rect(0.20, 0.42, 0.46, 0.62), (0, 0, 0, 0)),
                                   (rect(0.54, 0.42, 0.80, 0.46), (0, 0, 0, 0)),
                                   (rect(0.54, 0.52, 0.80, 0.56), (0, 0, 0, 0)),
                                   (rect(0.54, 0.62, 0.80, 0.66), (0, 0, 0, 0)),
                                   (rect(0.20, 0.72, 0.80, 0.76), (0, 0, 0, 0))])


if __name__ == "__main__":
    main()

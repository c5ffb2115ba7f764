#!/usr/bin/env python3
"""Draws the on-screen joypad's sprites into content/UI/JoyPad/ as PNG files.

    python3 tools/joypad_sprites.py            # writes the files
    python3 tools/joypad_sprites.py --check    # fails when a file differs from what it draws

Frame (256 x 256): a translucent white disc with a bright rim, an inner guide ring and four arrows.
Knob (128 x 128): an opaque light-blue knob with a drop shadow and a highlight.
GuideHand (128 x 160): a white pointing hand with a dark outline and a tap ring at the fingertip.
The pictures carry their own translucency, so the scene shows them untinted. Shapes are signed
distances, anti-aliased over one pixel; standard library only.
"""
import math
import os
import sys

import content_files

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "content", "UI", "JoyPad")


def render(width, height, layers):
    """layers, bottom first: (signed distance of (x, y) in pixels, (r, g, b, opacity) in 0..1)."""
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            r = g = b = a = 0.0
            for distance, (cr, cg, cb, opacity) in layers:
                over = opacity * min(1.0, max(0.0, 0.5 - distance(x + 0.5, y + 0.5)))
                if over <= 0:
                    continue
                out = over + a * (1 - over)
                r = (cr * over + r * a * (1 - over)) / out
                g = (cg * over + g * a * (1 - over)) / out
                b = (cb * over + b * a * (1 - over)) / out
                a = out
            row.append(tuple(int(round(min(1.0, max(0.0, c)) * 255)) for c in (r, g, b, a)))
        rows.append(row)
    return rows


def circle(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) - radius


def ring(cx, cy, inner, outer):
    mid, half = (inner + outer) / 2, (outer - inner) / 2
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - mid) - half


def capsule(ax, ay, bx, by, radius):
    def distance(x, y):
        ex, ey = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey)))
        return math.hypot(x - ax - ex * t, y - ay - ey * t) - radius
    return distance


def rounded_box(cx, cy, half_w, half_h, radius):
    def distance(x, y):
        qx, qy = abs(x - cx) - half_w + radius, abs(y - cy) - half_h + radius
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - radius
    return distance


def triangle(points):
    """Signed distance to a convex polygon given clockwise on screen (y down)."""
    def distance(x, y):
        outside, edge = -float("inf"), float("inf")
        for i in range(len(points)):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % len(points)]
            ex, ey = bx - ax, by - ay
            length = math.hypot(ex, ey)
            outside = max(outside, ((x - ax) * ey - (y - ay) * ex) / length)
            t = max(0.0, min(1.0, ((x - ax) * ex + (y - ay) * ey) / (length * length)))
            edge = min(edge, math.hypot(x - ax - ex * t, y - ay - ey * t))
        return edge if outside > 0 else outside
    return distance


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def grown(shape, by):
    return lambda x, y: shape(x, y) - by


def shifted(shape, dx, dy):
    return lambda x, y: shape(x - dx, y - dy)


def frame():
    size, c = 256, 128
    arrows = []
    for turn in range(4):
        angle = turn * math.pi / 2
        ux, uy = math.sin(angle), -math.cos(angle)  # outwards
        vx, vy = -uy, ux                            # sideways
        tip, base, half = 104, 90, 11
        arrows.append(triangle([(c + ux * tip, c + uy * tip),
                                (c + ux * base + vx * half, c + uy * base + vy * half),
                                (c + ux * base - vx * half, c + uy * base - vy * half)]))
    return render(size, size, [
        (circle(c, c, 123), (0.0, 0.0, 0.0, 0.10)),
        (circle(c, c, 118), (1.0, 1.0, 1.0, 0.22)),
        (ring(c, c, 72, 75), (1.0, 1.0, 1.0, 0.35)),
        (union(*arrows), (1.0, 1.0, 1.0, 0.70)),
        (ring(c, c, 110, 121), (1.0, 1.0, 1.0, 0.80)),
    ])


def knob():
    size, c = 128, 64
    return render(size, size, [
        (circle(c, c + 4, 58), (0.0, 0.05, 0.15, 0.28)),
        (circle(c, c, 56), (0.42, 0.66, 0.92, 1.0)),
        (circle(c, c - 2, 50), (0.86, 0.93, 1.0, 1.0)),
        (circle(c - 14, c - 18, 14), (1.0, 1.0, 1.0, 0.75)),
    ])


def guide_hand():
    width, height = 128, 160
    hand = union(
        capsule(56, 30, 56, 92, 13),              # index finger, pointing up
        rounded_box(70, 114, 30, 28, 14),         # palm
        capsule(74, 90, 82, 92, 11),              # folded fingers
        capsule(86, 98, 94, 100, 10),
        capsule(94, 108, 98, 110, 9),
        capsule(40, 110, 24, 90, 11),             # thumb
    )
    cuff = rounded_box(72, 148, 30, 9, 4)
    return render(width, height, [
        (ring(56, 24, 17, 22), (1.0, 1.0, 1.0, 0.85)),
        (ring(56, 24, 26, 28), (1.0, 1.0, 1.0, 0.45)),
        (shifted(grown(union(hand, cuff), 4), 3, 4), (0.0, 0.0, 0.0, 0.25)),
        (grown(union(hand, cuff), 4), (0.16, 0.18, 0.24, 1.0)),
        (cuff, (0.32, 0.62, 0.95, 1.0)),
        (hand, (1.0, 1.0, 1.0, 1.0)),
        (capsule(50, 34, 50, 60, 3), (0.86, 0.90, 0.96, 1.0)),
    ])


PICTURES = {"Frame.png": (256, 256, frame), "Knob.png": (128, 128, knob), "GuideHand.png": (128, 160, guide_hand)}


def main():
    files = {name: content_files.png(width, height, draw()) for name, (width, height, draw) in PICTURES.items()}
    return content_files.write_or_check(OUT, files, "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())

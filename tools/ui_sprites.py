#!/usr/bin/env python3
"""Writes the UI's sprites: content/UI/Icons/{Coin,Gem,Star,Heart}.png (64 x 64) and the inline
sprite sheet content/UI/Sheets/InlineIcons.png (the same icons in a 2 x 2 grid: 0 coin, 1 gem,
2 star, 3 heart, the order texts use in "<sprite=N>") with InlineIconsSheet.json describing it.
Shapes are drawn from signed distances and anti-aliased over one pixel."""
import math
import os

import content_files

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SIZE = 64


def blend(under, over, coverage):
    """`over` (r, g, b) with `coverage` on top of `under` (r, g, b, a), straight alpha."""
    a = coverage + under[3] * (1 - coverage)
    if a <= 0:
        return (0.0, 0.0, 0.0, 0.0)
    rgb = [(over[i] * coverage + under[i] * under[3] * (1 - coverage)) / a for i in range(3)]
    return (rgb[0], rgb[1], rgb[2], a)


def render(layers):
    """layers: (signed distance function of (x, y) in pixels, colour (r, g, b) in 0..1)."""
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            px = (0.0, 0.0, 0.0, 0.0)
            for distance, colour in layers:
                coverage = min(1.0, max(0.0, 0.5 - distance(x + 0.5, y + 0.5)))
                if coverage > 0:
                    px = blend(px, colour, coverage)
            row.append(tuple(int(round(min(1.0, max(0.0, c)) * 255)) for c in px))
        rows.append(row)
    return rows


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def polygon(points):
    """Signed distance to a convex or star-shaped polygon (negative inside)."""
    def distance(x, y):
        best = float("inf")
        inside = False
        n = len(points)
        for i in range(n):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey)))
            best = min(best, math.hypot(x - ax - ex * t, y - ay - ey * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
                inside = not inside
        return -best if inside else best
    return distance


def star_points(cx, cy, outer, inner):
    pts = []
    for i in range(10):
        angle = -math.pi / 2 + i * math.pi / 5
        r = outer if i % 2 == 0 else inner
        pts.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    return pts


def heart(x, y):
    # Two discs and a triangle below them.
    return min(circle(21, 25, 13)(x, y), circle(43, 25, 13)(x, y), polygon([(9, 31), (55, 31), (32, 56)])(x, y))


ICONS = {
    "Coin": [(circle(32, 32, 28), (0.78, 0.52, 0.08)), (circle(32, 32, 22), (1.0, 0.80, 0.20)),
             (polygon([(28, 16), (36, 16), (36, 48), (28, 48)]), (0.85, 0.60, 0.12))],
    "Gem": [(polygon([(32, 4), (58, 26), (32, 60), (6, 26)]), (0.12, 0.45, 0.90)),
            (polygon([(32, 10), (50, 26), (32, 26), (14, 26)]), (0.50, 0.80, 1.0))],
    "Star": [(polygon(star_points(32, 34, 30, 13)), (0.95, 0.70, 0.05)),
             (polygon(star_points(32, 34, 22, 9)), (1.0, 0.90, 0.30))],
    "Heart": [(heart, (0.90, 0.16, 0.25))],
}
SHEET_ORDER = ["Coin", "Gem", "Star", "Heart"]


def main():
    images = {name: render(layers) for name, layers in ICONS.items()}
    icons = os.path.join(ROOT, "content", "UI", "Icons")
    for name, pixels in images.items():
        content_files.write(os.path.join(icons, name + ".png"), content_files.png(SIZE, SIZE, pixels))
    sheet = []
    for grid_row in range(2):
        for y in range(SIZE):
            sheet.append(images[SHEET_ORDER[grid_row * 2]][y] + images[SHEET_ORDER[grid_row * 2 + 1]][y])
    sheets = os.path.join(ROOT, "content", "UI", "Sheets")
    content_files.write(os.path.join(sheets, "InlineIcons.png"), content_files.png(SIZE * 2, SIZE * 2, sheet))
    sheet_info = {"texture": "UI/Sheets/InlineIcons", "cellWidth": SIZE, "cellHeight": SIZE}
    content_files.write(os.path.join(sheets, "InlineIconsSheet.json"), content_files.json_bytes(sheet_info))


if __name__ == "__main__":
    main()

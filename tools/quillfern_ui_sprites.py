#!/usr/bin/env python3
"""Draws the studio UI kit's own pictures into content/UI/Quillfern/ as PNG files.

    python3 tools/quillfern_ui_sprites.py            # writes the files
    python3 tools/quillfern_ui_sprites.py --check    # fails when a file differs from what it draws

LoadingIcon: a white ring with a gap and a fading tail, the partial loading overlay's spinner.
ToastBox: a white rounded box the toast tints with its settings' colour.
Standard library only; the pictures are anti-aliased by 4 x 4 supersampling.
"""
import math
import os
import sys

import content_files

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "content", "UI", "Quillfern")
SAMPLES = 4


def png(width, height, pixel):
    """PNG bytes of an RGBA image; pixel(x, y) gives (r, g, b, a) in 0..255 for row y from the top."""
    return content_files.png(width, height, ([pixel(x, y) for x in range(width)] for y in range(height)))


def coverage(x, y, inside):
    """How much of pixel (x, y) the shape covers, 0..1."""
    hits = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            if inside(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES):
                hits += 1
    return hits / (SAMPLES * SAMPLES)


def loading_icon(size=96):
    c = size / 2
    outer, inner = size * 0.46, size * 0.32

    def alpha_at(px, py):
        dx, dy = px - c, c - py
        r = math.hypot(dx, dy)
        if r > outer or r < inner:
            return 0.0
        # Angle clockwise from the top; the last eighth is the gap, the tail fades towards it.
        turn = (math.atan2(dx, dy) / (2 * math.pi)) % 1.0
        return 0.0 if turn > 0.875 else 1.0 - 0.7 * (turn / 0.875)

    def pixel(x, y):
        total = 0.0
        for sy in range(SAMPLES):
            for sx in range(SAMPLES):
                total += alpha_at(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES)
        return (255, 255, 255, round(255 * total / (SAMPLES * SAMPLES)))

    return png(size, size, pixel)


def toast_box(width=96, height=48, radius=20):
    def inside(px, py):
        qx = min(max(px, radius), width - radius)
        qy = min(max(py, radius), height - radius)
        return math.hypot(px - qx, py - qy) <= radius

    return png(width, height, lambda x, y: (255, 255, 255, round(255 * coverage(x, y, inside))))


PICTURES = {"LoadingIcon.png": loading_icon, "ToastBox.png": toast_box}


def main():
    files = {name: draw() for name, draw in PICTURES.items()}
    return content_files.write_or_check(OUT, files, "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())

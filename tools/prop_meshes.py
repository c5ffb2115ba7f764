#!/usr/bin/env python3
"""Writes the street props as OBJ files under content/Meshes: Bench, LampPost and Bin.

Each prop is built from boxes and cylinders, one "usemtl" group per material slot (the slot order
is the group order), with normals and texture coordinates. Shapes are made in the engine's
left-handed space (Y up, clockwise front faces) and written mirrored in X with each face's
corners reversed, as OBJ files are right-handed with counter-clockwise front faces; the engine
undoes both on loading."""
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SEGMENTS = 16


class Shape:
    def __init__(self):
        self.groups = []  # (material, [triangles of ((x, y, z), (nx, ny, nz), (u, v))])

    def group(self, material):
        for name, tris in self.groups:
            if name == material:
                return tris
        tris = []
        self.groups.append((material, tris))
        return tris

    def quad(self, material, a, b, c, d, normal):
        # a, b, c, d clockwise seen from the side the normal points to.
        uv = [(0, 0), (0, 1), (1, 1), (1, 0)]
        corners = list(zip((a, b, c, d), [normal] * 4, uv))
        tris = self.group(material)
        tris.append((corners[0], corners[1], corners[2]))
        tris.append((corners[0], corners[2], corners[3]))

    def box(self, material, center, size):
        cx, cy, cz = center
        hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2

        def p(x, y, z):
            return (cx + x * hx, cy + y * hy, cz + z * hz)

        self.quad(material, p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), p(1, -1, -1), (0, 0, -1))
        self.quad(material, p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1), p(-1, -1, 1), (0, 0, 1))
        self.quad(material, p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1), p(-1, -1, -1), (-1, 0, 0))
        self.quad(material, p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), p(1, -1, 1), (1, 0, 0))
        self.quad(material, p(-1, 1, -1), p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), (0, 1, 0))
        self.quad(material, p(-1, -1, 1), p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), (0, -1, 0))

    def cylinder(self, material, base, radius, height, top_radius=None):
        top_radius = radius if top_radius is None else top_radius
        bx, by, bz = base
        tris = self.group(material)
        slope = (radius - top_radius) / height
        for s in range(SEGMENTS):
            a0 = 2 * math.pi * s / SEGMENTS
            a1 = 2 * math.pi * (s + 1) / SEGMENTS
            u0, u1 = s / SEGMENTS, (s + 1) / SEGMENTS

            def ring(angle, r, y):
                return (bx + r * math.cos(angle), by + y, bz + r * math.sin(angle))

            def normal(angle):
                n = (math.cos(angle), slope, math.sin(angle))
                length = math.sqrt(sum(c * c for c in n))
                return tuple(c / length for c in n)

            low0 = (ring(a0, radius, 0), normal(a0), (u0, 0))
            low1 = (ring(a1, radius, 0), normal(a1), (u1, 0))
            high0 = (ring(a0, top_radius, height), normal(a0), (u0, 1))
            high1 = (ring(a1, top_radius, height), normal(a1), (u1, 1))
            tris.append((low0, high0, low1))
            tris.append((low1, high0, high1))
            for y, r, up in ((height, top_radius, 1), (0, radius, -1)):
                centre = ((bx, by + y, bz), (0, up, 0), (0.5, 0.5))
                e0 = (ring(a0, r, y), (0, up, 0), (0.5 + 0.5 * math.cos(a0), 0.5 + 0.5 * math.sin(a0)))
                e1 = (ring(a1, r, y), (0, up, 0), (0.5 + 0.5 * math.cos(a1), 0.5 + 0.5 * math.sin(a1)))
                tris.append((centre, e1, e0) if up > 0 else (centre, e0, e1))

    def write(self, name):
        lines = [f"# {name}: made by tools/prop_meshes.py", f"o {name}"]
        positions, normals, uvs = {}, {}, {}
        faces = []

        def index(table, key, prefix):
            if key not in table:
                table[key] = len(table) + 1
                lines.append(prefix + " " + " ".join(f"{c:.5g}" for c in key))
            return table[key]

        for material, tris in self.groups:
            faces.append(f"usemtl {material}")
            for tri in tris:
                corners = []
                # Mirrored in X, the clockwise corners run counter-clockwise the other way round.
                for (x, y, z), (nx, ny, nz), (u, v) in reversed(tri):
                    pi = index(positions, (round(-x, 5), round(y, 5), round(z, 5)), "v")
                    ti = index(uvs, (round(u, 5), round(v, 5)), "vt")
                    ni = index(normals, (round(-nx, 5), round(ny, 5), round(nz, 5)), "vn")
                    corners.append(f"{pi}/{ti}/{ni}")
                faces.append("f " + " ".join(corners))
        with open(os.path.join(ROOT, "content", "Meshes", name + ".obj"), "w") as f:
            f.write("\n".join(lines + faces) + "\n")


def bench():
    s = Shape()
    for i in range(3):
        s.box("Wood", (0, 0.45, -0.18 + i * 0.18), (1.6, 0.06, 0.15))
    for i in range(2):
        s.box("Wood", (0, 0.7 + i * 0.2, 0.27), (1.6, 0.14, 0.05))
    for x in (-0.7, 0.7):
        s.box("Metal", (x, 0.21, -0.15), (0.07, 0.42, 0.07))
        s.box("Metal", (x, 0.21, 0.2), (0.07, 0.42, 0.07))
        s.box("Metal", (x, 0.42, 0.02), (0.07, 0.05, 0.5))
        s.box("Metal", (x, 0.75, 0.3), (0.07, 0.65, 0.05))
    s.write("Bench")


def lamp_post():
    s = Shape()
    s.cylinder("Metal", (0, 0, 0), 0.18, 0.35, 0.12)
    s.cylinder("Metal", (0, 0.35, 0), 0.06, 3.0, 0.05)
    s.box("Metal", (0.25, 3.3, 0), (0.6, 0.06, 0.08))
    s.box("Metal", (0.5, 3.25, 0), (0.3, 0.05, 0.3))
    s.box("Lamp", (0.5, 3.12, 0), (0.24, 0.2, 0.24))
    s.write("LampPost")


def bin_():
    s = Shape()
    s.cylinder("Body", (0, 0, 0), 0.26, 0.8, 0.3)
    s.cylinder("Metal", (0, 0.8, 0), 0.33, 0.06)
    s.cylinder("Metal", (0, 0.86, 0), 0.2, 0.1, 0.05)
    s.write("Bin")


if __name__ == "__main__":
    os.makedirs(os.path.join(ROOT, "content", "Meshes"), exist_ok=True)
    bench()
    lamp_post()
    bin_()

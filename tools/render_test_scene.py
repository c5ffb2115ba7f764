#!/usr/bin/env python3
"""Writes content/Scenes/RenderTest.json: a lit ground, a few hundred instanced primitives in a
few colours and a camera. The screenshot test checks its ground and the red block in front."""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
KINDS = ["Cube", "Sphere", "Capsule", "Cylinder", "Cone"]
COLOURS = ["Red", "Yellow", "Blue", "White"]


def obj(name, position, components, rotation=(0, 0, 0), scale=(1, 1, 1), tag=None):
    o = {"name": name, "active": True, "layer": 0,
         "transform": {"position": list(position), "rotation": list(rotation), "scale": list(scale)},
         "components": components, "children": []}
    if tag:
        o["tag"] = tag
    return o


def shape(kind, material):
    return [{"type": "MeshFilter", "mesh": kind}, {"type": "MeshRenderer", "materials": ["@Materials/" + material]}]


objects = [
    obj("Main Camera", (0, 12, -14), [{"type": "Camera", "clearFlags": "SolidColor",
                                        "backgroundColor": "#8CC3F0", "fieldOfView": 60, "farClipPlane": 200}],
        rotation=(35, 0, 0), tag="MainCamera"),
    obj("Directional Light", (0, 10, 0), [{"type": "Light", "color": "#FFF4E0", "intensity": 0.9}],
        rotation=(50, -30, 0)),
    obj("Ground", (0, 0, 0), shape("Plane", "Ground"), scale=(6, 1, 6)),
    obj("Red Block", (0, 1, -2), shape("Cube", "Red"), scale=(3, 2, 2)),
]
count = 0
for row in range(15):
    for column in range(20):
        kind = KINDS[(row + column) % len(KINDS)]
        colour = COLOURS[(row * 3 + column) % len(COLOURS)]
        x = -14.25 + column * 1.5
        z = 4 + row * 1.5
        scale = 0.6 if kind in ("Capsule", "Cylinder") else 0.9
        y = scale if kind in ("Capsule", "Cylinder") else (0 if kind == "Cone" else scale / 2)
        objects.append(obj(f"{kind} {count}", (x, y, z), shape(kind, colour), rotation=(0, (count * 37) % 360, 0),
                           scale=(scale, scale, scale)))
        count += 1

with open(os.path.join(ROOT, "content", "Scenes", "RenderTest.json"), "w") as f:
    json.dump({"objects": objects}, f, indent=1)
    f.write("\n")

#!/usr/bin/env python3
"""Writes content/Scenes/RenderTest.json: a lit ground, a few hundred instanced primitives in a
few colours, a camera and a light casting shadows; in front, a red block with its shadow on the
ground, a see-through block over its right end, outlined shapes, a checker-textured block and the
street props (OBJ meshes); an overlay panel with two lines of text, a world-space label on the
ground and a particle burst. Also writes its checker texture, content/Textures/Checker.png. The
screenshot test checks the picture at known places."""
import os

import content_files

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
KINDS = ["Cube", "Sphere", "Capsule", "Cylinder", "Cone"]
COLOURS = ["Red", "Yellow", "Blue", "White"]
OUTLINE = {"type": "Outline", "color": "#FF00FF", "width": 3}


def obj(name, position, components, rotation=(0, 0, 0), scale=(1, 1, 1), tag=None):
    o = {"name": name, "active": True, "layer": 0,
         "transform": {"position": list(position), "rotation": list(rotation), "scale": list(scale)},
         "components": components, "children": []}
    if tag:
        o["tag"] = tag
    return o


def shape(kind, *materials):
    return [{"type": "MeshFilter", "mesh": kind},
            {"type": "MeshRenderer", "materials": ["@Materials/" + m for m in materials]}]


def checker(x, y):
    return (250, 250, 250) if ((x // 16) + (y // 16)) % 2 == 0 else (40, 40, 160)


objects = [
    obj("Main Camera", (0, 12, -14), [{"type": "Camera", "clearFlags": "SolidColor",
                                        "backgroundColor": "#8CC3F0", "fieldOfView": 60, "farClipPlane": 200}],
        rotation=(35, 0, 0), tag="MainCamera"),
    obj("Directional Light", (0, 10, 0), [{"type": "Light", "color": "#FFF4E0", "intensity": 0.9,
                                           "shadowStrength": 0.8}],
        rotation=(45, -60, 0)),
    obj("Ground", (0, 0, 0), shape("Plane", "Ground"), scale=(6, 1, 6)),
    obj("Red Block", (0, 1, -2), shape("Cube", "Red"), scale=(3, 2, 2)),
    obj("See-through Block", (1.5, 1.25, -4.3), shape("Cube", "SeeThrough"), scale=(1.6, 2.5, 1.6)),
    obj("Checker Block", (-3.4, 0.9, -5.6), shape("Cube", "RenderTest/Checker"), rotation=(0, 20, 0), scale=(1.8, 1.8, 1.8)),
    obj("Bench", (3.6, 0, -0.6), shape("@Meshes/Bench", "RenderTest/Wood", "RenderTest/Metal") + [OUTLINE],
        rotation=(0, 200, 0), scale=(1.5, 1.5, 1.5)),
    obj("Lamp Post", (-2.4, 0, 2.4), shape("@Meshes/LampPost", "RenderTest/Metal", "RenderTest/Lamp")),
    obj("Bin", (-4.4, 0, 0.4), shape("@Meshes/Bin", "RenderTest/BinBody", "RenderTest/Metal") + [OUTLINE],
        scale=(1.6, 1.6, 1.6)),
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
        components = shape(kind, colour)
        # A few of the front row are outlined, as eatable prey are.
        if row == 0 and column % 4 == 1:
            components.append(dict(OUTLINE))
        objects.append(obj(f"{kind} {count}", (x, y, z), components, rotation=(0, (count * 37) % 360, 0),
                           scale=(scale, scale, scale)))
        count += 1

def ui(name, anchor_min, anchor_max, pivot, position, size, components, children=()):
    return {"name": name, "active": True, "layer": 5,
            "rectTransform": {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "pivot": list(pivot),
                              "anchoredPosition": list(position), "sizeDelta": list(size)},
            "components": components, "children": list(children)}


# The 2D layer and the effects: a screen-space panel with two lines of white text over the sky
# (the canvas scaler's 720 x 1280 reference makes it 0.75 scale at 540 x 960), and a burst of a
# few hundred orange particles standing on the ground in the lower right.
TITLE = {"type": "Text", "color": "#FFFFFF", "fontSize": 56, "alignment": "UpperCenter", "raycastTarget": False}
objects.append(ui("HUD", (0, 0), (0, 0), (0.5, 0.5), (0, 0), (100, 100),
                  [{"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 0},
                   {"type": "CanvasScaler", "referenceResolution": [720, 1280]}],
                  [ui("Panel", (0, 1), (1, 1), (0.5, 1), (0, -80), (-40, 150),
                      [{"type": "Image", "color": "#1E2A3A", "raycastTarget": False}],
                      [ui("Title", (0, 0), (1, 1), (0.5, 0.5), (0, -6), (-20, -12),
                          [dict(TITLE, text="Slime RenderTest\nUI, text, particles")])])]))
# A world-space canvas standing on the ground, turned to the camera: drawn in the 3D pass.
world_label = ui("World Label", (0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (-0.2, 1.9), (240, 60),
                 [{"type": "Canvas", "renderMode": "WorldSpace"},
                  {"type": "Image", "color": "#FFE14D", "raycastTarget": False}],
                 [ui("Text", (0, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0),
                     [dict(TITLE, text="World label", color="#202020", fontSize=40, alignment="MiddleCenter")])])
world_label["transform"] = {"position": [0, 0, -8.0], "rotation": [35, 0, 0], "scale": [0.01, 0.01, 0.01]}
objects.append(world_label)
objects.append(obj("Particle Burst", (2.6, 1.5, -7.7), [
    {"type": "ParticleSystem",
     "main": {"loop": False, "duration": 1, "startLifetime": {"constant": 100}, "startSpeed": {"constant": 0.05},
              "startSize": {"constant": 0.3}, "startColor": {"color": "#FF8C1A"}, "simulationSpace": "World",
              "maxParticles": 400},
     "emission": {"rateOverTime": {"constant": 0}, "bursts": [{"time": 0, "count": {"constant": 300}}]},
     "shape": {"shapeType": "Sphere", "radius": 0.7}},
    {"type": "ParticleSystemRenderer"}]))

materials = {
    "Checker": {"color": "#FFFFFF", "texture": "@Textures/Checker", "textureScale": [2, 2]},
    "Wood": {"color": "#A86A3A"},
    "Metal": {"color": "#5A6068"},
    "Lamp": {"color": "#FFF2B0"},
    "BinBody": {"color": "#2F7F5A"},
}
for name, fields in materials.items():
    content_files.write(os.path.join(ROOT, "content", "Materials", "RenderTest", name + ".json"),
                        content_files.json_bytes({"$type": "Material", **fields}, indent=2))
content_files.write(os.path.join(ROOT, "content", "Textures", "Checker.png"),
                    content_files.png(64, 64, ([checker(x, y) for x in range(64)] for y in range(64)), alpha=False))
content_files.write(os.path.join(ROOT, "content", "Scenes", "RenderTest.json"),
                    content_files.json_bytes({"objects": objects}))

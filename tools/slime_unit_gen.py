#!/usr/bin/env python3
"""Writes the playable slime's template and its animation content:
content/Prefabs/Unit/PlayableUnit.json, content/Animators/Slime.json and content/Animations/Slime_*.json.

The model is built at four units across with its pivot at the bottom; the stage's scale ladder
sizes it (a scale of 0.25 is a slime one unit across). The face looks along +Z of "Direction".
"""
import os

import content_files

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LAYER_UNIT = 10
BODY_SCALE = [4, 3.4, 4]
# Eat volumes around the body, by body part: (name, centre, radius) in the model's units.
EAT_PARTS = [("Mouth", [0, 1.6, 1.8], 1.25), ("Left", [-1.8, 1.6, 0.5], 1.1), ("LeftBack", [-1.4, 1.6, -1.3], 1.1),
             ("Right", [1.8, 1.6, 0.5], 1.1), ("RightBack", [1.4, 1.6, -1.3], 1.1)]
ANIM_TRIGGERS = [f"{part}Eat" for part, _, _ in EAT_PARTS] + ["Reset", "Die", "Recovery"]


def node(name, position=(0, 0, 0), components=(), children=(), scale=(1, 1, 1), active=True):
    return {"name": name, "active": active, "layer": LAYER_UNIT,
            "transform": {"position": list(position), "rotation": [0, 0, 0], "scale": list(scale)},
            "components": list(components), "children": list(children)}


def burst(count, lifetime, speed, size, colour, radius):
    return {"type": "ParticleSystem",
            "main": {"loop": False, "duration": 0.5, "playOnAwake": False, "startLifetime": {"constant": lifetime},
                     "startSpeed": {"constant": speed}, "startSize": {"constant": size}, "startColor": {"color": colour},
                     "gravityModifier": 1, "simulationSpace": "World", "maxParticles": count},
            "emission": {"rateOverTime": {"constant": 0}, "bursts": [{"time": 0, "count": {"constant": count}}]},
            "shape": {"shapeType": "Sphere", "radius": radius}}


def unit_prefab():
    eat_nodes = []
    for part, centre, radius in EAT_PARTS:
        path = f"Direction/Eat_{part}"
        eat_nodes.append(node(f"Eat_{part}", centre, [
            {"type": "SphereCollider", "isTrigger": True, "radius": radius},
            {"type": "UnitEatCollider", "_bodyPartType": part, "_unitEatEvent": path + "#UnitEatEvent",
             "_npcLayerMask": ["Prey"]},
            {"type": "UnitEatEvent"}]))
    direction = node("Direction", children=[
        node("Body", (0, BODY_SCALE[1] / 2, 0), [{"type": "MeshFilter", "mesh": "Sphere"},
                                                 {"type": "MeshRenderer", "materials": ["@Materials/Slime_Body"]}],
             scale=BODY_SCALE),
        node("EyeLeft", (-0.75, 2.35, 1.62), [{"type": "MeshFilter", "mesh": "Sphere"},
                                              {"type": "MeshRenderer", "materials": ["@Materials/Slime_Eye"]}],
             scale=(0.5, 0.75, 0.4)),
        node("EyeRight", (0.75, 2.35, 1.62), [{"type": "MeshFilter", "mesh": "Sphere"},
                                              {"type": "MeshRenderer", "materials": ["@Materials/Slime_Eye"]}],
             scale=(0.5, 0.75, 0.4)),
        node("Mouth", (0, 1.4, 1.2)),
        node("PopPoint", (0, 2.2, 2.8)),
        *eat_nodes])
    unit = {"type": "Unit",
            "_rigidbody": ".#Rigidbody", "_animator": ".#Animator", "_directionTF": "Direction",
            "_mouthTF": "Direction/Mouth", "_popPoint": "Direction/PopPoint",
            "_eatColList": [f"Direction/Eat_{p}#UnitEatCollider" for p, _, _ in EAT_PARTS],
            "_bodyCol": ".#SphereCollider", "_detectReceiver": "Detect#TriggerReceiver",
            "_soundTrigger": ".#SoundTriggerEvent",
            "_eatParticle": "FX_Eat#ParticleSystem", "_fxUpgraedStartLevel": "FX_Upgrade#ParticleSystem",
            "_fxUpgradeTime": "FX_Upgrade#ParticleSystem", "_fxUpgradeExp": "FX_Upgrade#ParticleSystem",
            "_fxLevelUp": "FX_LevelUp#ParticleSystem", "_fxDie": "FX_Die#ParticleSystem",
            "_npcLayerMask": ["Prey"]}
    return node("PlayableUnit", components=[
        unit,
        {"type": "Rigidbody", "mass": 1, "drag": 0, "useGravity": False, "isKinematic": False,
         "constraints": "FreezeRotation"},
        {"type": "SphereCollider", "center": [0, 2, 0], "radius": 2},
        {"type": "Animator", "controller": "@Animators/Slime"},
        {"type": "SoundTriggerEvent"},
    ], children=[
        direction,
        node("Detect", components=[{"type": "SphereCollider", "isTrigger": True, "center": [0, 2, 0], "radius": 16},
                                   {"type": "TriggerReceiver", "_layerMask": ["Prey"]}]),
        node("FX_Eat", (0, 2, 1.6), [burst(12, 0.45, 4, 0.35, "#8CF07ECC", 0.8)]),
        node("FX_LevelUp", (0, 0.4, 0), [burst(40, 0.8, 7, 0.5, "#FFF27ACC", 2.2)]),
        node("FX_Upgrade", (0, 0.4, 0), [burst(30, 0.8, 5, 0.4, "#7FD8FFCC", 2.0)]),
        node("FX_Die", (0, 2, 0), [burst(40, 1.0, 6, 0.6, "#5FBF55CC", 2.0)]),
    ])


def clip(length, loop, x, y, z):
    return {"length": length, "loop": loop,
            "curves": [{"path": "Direction/Body", "property": "scale", "x": x, "y": y, "z": z}]}


def keys(*pairs):
    return [[t, v, 0, 0] for t, v in pairs]


def animator():
    # One eat state per body part (named like its trigger), each telling the root's
    # SoundTriggerEvent which part ate as it starts; only the mouth's gulps.
    eat_states = [{"name": f"{part}Eat", "tag": "eat", "clip": "@Animations/Slime_Eat",
                   "events": [{"time": 0, "functionName": "PlayEatSound", "stringParameter": part}],
                   "transitions": [{"to": "Idle", "hasExitTime": True, "exitTime": 1, "duration": 0.05}]}
                  for part, _, _ in EAT_PARTS]
    eat = [{"to": f"{part}Eat", "canTransitionToSelf": True, "conditions": [{"mode": "If", "parameter": f"{part}Eat"}]}
           for part, _, _ in EAT_PARTS]
    return {
            "parameters": [{"name": t, "type": "Trigger"} for t in ANIM_TRIGGERS] + [{"name": "Jump", "type": "Bool"}],
            "defaultState": "Idle",
            "states": [
                {"name": "Idle", "tag": "idle", "clip": "@Animations/Slime_Idle", "loop": True, "transitions": []},
                *eat_states,
                {"name": "Pressed", "tag": "pressed", "clip": "@Animations/Slime_Pressed",
                 "transitions": [{"to": "Idle", "duration": 0.1,
                                  "conditions": [{"mode": "If", "parameter": "Recovery"}]}]}],
            "anyStateTransitions": eat + [
                {"to": "Pressed", "conditions": [{"mode": "If", "parameter": "Die"}]},
                {"to": "Idle", "conditions": [{"mode": "If", "parameter": "Reset"}]}]}


def write(rel, data):
    content_files.write(os.path.join(ROOT, "content", rel), content_files.json_bytes(data))


write("Prefabs/Unit/PlayableUnit.json", unit_prefab())
write("Animators/Slime.json", animator())
sx, sy = BODY_SCALE[0], BODY_SCALE[1]
write("Animations/Slime_Idle.json", clip(1.2, True, keys((0, sx), (0.6, sx * 0.98), (1.2, sx)),
                                         keys((0, sy), (0.6, sy * 1.04), (1.2, sy)),
                                         keys((0, sx), (0.6, sx * 0.98), (1.2, sx))))
write("Animations/Slime_Eat.json", clip(0.25, False, keys((0, sx), (0.1, sx * 1.15), (0.25, sx)),
                                        keys((0, sy), (0.1, sy * 0.82), (0.25, sy)),
                                        keys((0, sx), (0.1, sx * 1.15), (0.25, sx))))
write("Animations/Slime_Pressed.json", clip(0.2, False, keys((0, sx), (0.2, sx * 1.35)),
                                            keys((0, sy), (0.2, sy * 0.4)), keys((0, sx), (0.2, sx * 1.35))))

#!/usr/bin/env python3
"""Writes content/Scenes/UITest.json, a screen of every UI control on one overlay canvas laid out
for the 720 x 1280 reference: buttons (normal and disabled), a toggle, a slider, an input field,
a scroll view of 20 rows, filled images, a row of icons, texts of several sizes and alignments, a
text with inline sprites and a canvas group at half alpha. Adds the scene to the build list.
Tests drive it by object name, so keep the names stable."""
import json
import os

import content_files

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
UI_LAYER = 5
CANVAS = "Canvas"

PANEL = "#2B3A55"
BUTTON = "#3C8DDB"
LIGHT = "#F2F4F8"
DARK = "#1B2233"
ACCENT = "#F5A623"


def rect(anchor_min, anchor_max, pivot, position, size):
    return {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "pivot": list(pivot),
            "anchoredPosition": list(position), "sizeDelta": list(size)}


def at(x, y, w, h):
    """A rectangle w x h whose upper-left corner is x right and y down from the parent's."""
    return rect((0, 1), (0, 1), (0, 1), (x, -y), (w, h))


def fill():
    return rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0))


def sized(w, h):
    return rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0), (w, h))


def ui(name, rt, components=(), children=(), active=True):
    return {"name": name, "active": active, "layer": UI_LAYER, "rectTransform": rt,
            "components": list(components), "children": list(children)}


def image(color, sprite=None, raycast=True, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = "@" + sprite
    c.update(extra)
    return c


def text(value, size, alignment="MiddleCenter", color=LIGHT, **extra):
    c = {"type": "Text", "text": value, "fontSize": size, "alignment": alignment, "color": color,
         "raycastTarget": False}
    c.update(extra)
    return c


def label(value, size, alignment="MiddleCenter", color=LIGHT, rt=None):
    return ui("Label", rt or fill(), [text(value, size, alignment, color)])


def button(name, x, y, caption, interactable=True):
    return ui(name, at(x, y, 300, 80),
              [image(BUTTON), {"type": "Button", "interactable": interactable, "targetGraphic": f"{path(name)}#Image"}],
              [label(caption, 32)])


# Object paths from the scene root, for references between objects.
PATHS = {}


def path(name):
    return PATHS[name]


def controls():
    PATHS.update({n: f"{CANVAS}/{n}" for n in ("Button", "DisabledButton", "Toggle", "Slider", "InputField",
                                                  "ScrollView")})
    toggle = ui("Toggle", at(40, 210, 300, 60),
                [{"type": "Toggle", "isOn": True, "targetGraphic": f"{path('Toggle')}/Box#Image",
                  "graphic": f"{path('Toggle')}/Box/Checkmark#Image"}],
                [ui("Box", at(0, 0, 60, 60), [image(LIGHT)],
                    [ui("Checkmark", sized(36, 36), [image(ACCENT, raycast=False)])]),
                 label("Toggle", 32, "MiddleLeft", rt=rect((0, 0), (1, 1), (0.5, 0.5), (40, 0), (-80, 0)))])
    slider = ui("Slider", at(380, 215, 300, 50),
                [{"type": "Slider", "minValue": 0, "maxValue": 100, "wholeNumbers": True, "value": 25,
                  "direction": "LeftToRight", "targetGraphic": f"{path('Slider')}/Handle Slide Area/Handle#Image",
                  "fillRect": f"{path('Slider')}/Fill Area/Fill",
                  "handleRect": f"{path('Slider')}/Handle Slide Area/Handle"}],
                [ui("Background", rect((0, 0.3), (1, 0.7), (0.5, 0.5), (0, 0), (0, 0)), [image(DARK)]),
                 ui("Fill Area", rect((0, 0.3), (1, 0.7), (0.5, 0.5), (0, 0), (0, 0)), [],
                    [ui("Fill", rect((0, 0), (0.25, 1), (0.5, 0.5), (0, 0), (0, 0)), [image(ACCENT, raycast=False)])]),
                 ui("Handle Slide Area", rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-40, 0)), [],
                    [ui("Handle", rect((0.25, 0), (0.25, 1), (0.5, 0.5), (0, 0), (40, 0)), [image(LIGHT)])])])
    field = ui("InputField", at(40, 300, 640, 80),
               [image(LIGHT), {"type": "InputField", "characterLimit": 16, "targetGraphic": f"{path('InputField')}#Image",
                               "textComponent": f"{path('InputField')}/Text#Text",
                               "placeholder": f"{path('InputField')}/Placeholder#Text",
                               "caret": f"{path('InputField')}/Caret#Image"}],
               [ui("Placeholder", rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-40, 0)),
                   [text("Type your name...", 32, "MiddleLeft", "#8A93A6")]),
                ui("Text", rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (-40, 0)), [text("", 32, "MiddleLeft", DARK)]),
                ui("Caret", sized(3, 40), [image(DARK, raycast=False)])])
    rows = [ui(f"Row {i}", at(0, 0, 0, 0),
               [image(PANEL if i % 2 == 0 else "#34476A"), {"type": "LayoutElement", "preferredHeight": 56}],
               [label(f"Row {i}", 28, "MiddleLeft", rt=rect((0, 0), (1, 1), (0.5, 0.5), (10, 0), (-20, 0)))])
            for i in range(1, 21)]
    scroll = ui("ScrollView", at(40, 410, 320, 400),
                [image(DARK), {"type": "RectMask2D"},
                 {"type": "ScrollRect", "content": f"{path('ScrollView')}/Content", "horizontal": False,
                  "vertical": True, "movementType": "Clamped", "inertia": False}],
                [ui("Content", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 0)),
                    [{"type": "VerticalLayoutGroup", "spacing": 4, "paddingLeft": 6, "paddingRight": 6,
                      "paddingTop": 6, "paddingBottom": 6, "childControlWidth": True, "childControlHeight": True,
                      "childForceExpandWidth": True, "childForceExpandHeight": False},
                     {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], rows)])
    fills = ui("Fills", at(380, 410, 300, 400), [image(PANEL)],
               [ui("HorizontalTrack", at(20, 20, 260, 60), [image(DARK, raycast=False)]),
                ui("Horizontal", at(20, 20, 260, 60), [image(ACCENT, imageType="Filled", fillMethod="Horizontal",
                                                             fillAmount=0.7, raycast=False)]),
                ui("VerticalTrack", at(20, 100, 60, 160), [image(DARK, raycast=False)]),
                ui("Vertical", at(20, 100, 60, 160), [image("#4CD964", imageType="Filled", fillMethod="Vertical",
                                                            fillAmount=0.5, raycast=False)]),
                ui("Radial", at(110, 100, 160, 160), [image("#FFFFFF", "UI/Icons/Coin", imageType="Filled",
                                                            fillMethod="Radial360", fillAmount=0.75,
                                                            raycast=False)]),
                label("Fill 70% / 50% / 75%", 24, rt=at(0, 300, 300, 60))])
    icons = ui("Icons", at(40, 830, 640, 80),
               [image(PANEL), {"type": "HorizontalLayoutGroup", "spacing": 24, "childAlignment": "MiddleCenter"}],
               [ui(n, sized(64, 64), [image("#FFFFFF", f"UI/Icons/{n}", raycast=False)])
                for n in ("Coin", "Gem", "Star", "Heart", "Coin", "Gem")])
    texts = ui("Texts", at(40, 930, 640, 150), [image(PANEL)],
               [ui("Small", at(10, 5, 620, 40), [text("Small text, left", 22, "MiddleLeft")]),
                ui("Medium", at(10, 50, 620, 45), [text("Medium text, centred", 30, "MiddleCenter")]),
                ui("Large", at(10, 98, 620, 50), [text("Large text, right", 38, "MiddleRight", ACCENT)])])
    inline = ui("InlineSprites", at(40, 1095, 640, 60),
                [text("Coins +25<sprite=0>  Gems +3<sprite=1>", 36, "MiddleCenter",
                      spriteAsset="@UI/Sheets/InlineIconsSheet")])
    half = ui("HalfAlpha", at(40, 1170, 640, 90), [{"type": "CanvasGroup", "alpha": 0.5}],
              [ui("Panel", fill(), [image(BUTTON)]), label("Canvas group at half alpha", 30)])
    return [ui("Title", at(0, 10, 720, 70), [text("UI Test", 48, "MiddleCenter", ACCENT)]),
            button("Button", 40, 100, "Button"), button("DisabledButton", 380, 100, "Disabled", False),
            toggle, slider, field, scroll, fills, icons, texts, inline, half]


def main():
    camera = {"name": "Main Camera", "active": True, "layer": 0, "tag": "MainCamera",
              "transform": {"position": [0, 1, -10], "rotation": [0, 0, 0], "scale": [1, 1, 1]},
              "components": [{"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": "#101522"}],
              "children": []}
    events = {"name": "EventSystem", "active": True, "layer": 0,
              "transform": {"position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1]},
              "components": [{"type": "EventSystem"}], "children": []}
    canvas = ui(CANVAS, fill(),
                [{"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 0},
                 {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [720, 1280],
                  "matchWidthOrHeight": 0.5},
                 image("#1E2A40", raycast=False)],
                controls())
    content_files.write(os.path.join(ROOT, "content", "Scenes", "UITest.json"),
                        content_files.json_bytes({"objects": [camera, events, canvas]}))
    settings = os.path.join(ROOT, "content", "ProjectSettings", "BuildSettings.json")
    with open(settings) as f:
        build = json.load(f)
    if "UITest" not in build["scenes"]:
        build["scenes"].append("UITest")
        with open(settings, "w") as f:
            f.write('{\n  "scenes": [' + ", ".join(json.dumps(s) for s in build["scenes"]) + "]\n}\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Stage map generator: turns a stage recipe (tools/recipes/<Name>.json) into the map prefab the
stage settings name (content/Prefabs/Maps/<Name>.json).

    tools/stage_map_gen.py tools/recipes/Stage_01.json            # writes the recipe's "output"
    tools/stage_map_gen.py tools/recipes/Stage_01.json -o map.json
    tools/stage_map_gen.py --check tools/recipes/Stage_01.json     # validate only

A recipe (see tools/recipes/Stage_01.json):
    name, seed, output (default "Prefabs/Maps/<name>"), traceConditionLevel (default 3)
    area:   size [x, z], margin, gap (free space between prey), clearRadius (empty around the start)
    ground: material, wallMaterial, wallHeight
    paths:  [{from [x, z], to [x, z], width, material}]
    prey:   [{kind, level, experience, count, rarity (Default|Special), placement (scatter|pathside),
              parts [{mesh (Cube|Sphere|Cylinder|Capsule|Cone), material, center [x, y, z], size [x, y, z]}]}]
A prey's parts are boxes in its own space (y up from the ground, front towards -Z); its collider is
the box around all of them. Bigger kinds are placed first; a kind that no longer fits is an error.

The map is a tree: the root carries the `Stage` component whose `_objectList` names every prey;
"Ground" holds the walkable geometry (layer Ground) with the paths drawn on it and low walls
around the area; "Prey" holds one object per prey (layer Prey) with a `StandingObject`, a box
collider around its parts, a disabled `Outline`, and its parts as children (mesh and material).

The same recipe and seed give the same file byte for byte: placement draws only from one seeded
Mersenne Twister through random(), and every number is rounded before it is written.
A malformed recipe prints one line naming the file, the field and what was expected, and exits 2.
"""
import argparse
import json
import math
import os
import random
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MESHES = ("Cube", "Sphere", "Cylinder", "Capsule", "Cone")
PLACEMENTS = ("scatter", "pathside")
LAYER_GROUND = 8
LAYER_PREY = 9
LAYER_WALL = 13
# Attempts per prey before the area counts as full for that kind.
PLACE_ATTEMPTS = 400


class RecipeError(Exception):
    pass


def r3(v):
    return round(float(v), 3) + 0.0


def vec(values):
    return [r3(v) for v in values]


# ---- Recipe validation --------------------------------------------------------------------------

def need(obj, key, where, kind, check=None, default=None, expected=None):
    if key not in obj:
        if default is not None:
            return default
        raise RecipeError(f"{where}.{key}: missing ({expected or kind})")
    value = obj[key]
    ok = True
    if kind == "int":
        ok = isinstance(value, int) and not isinstance(value, bool)
    elif kind == "number":
        ok = isinstance(value, (int, float)) and not isinstance(value, bool) and math.isfinite(value)
    elif kind == "string":
        ok = isinstance(value, str) and value != ""
    elif kind == "list":
        ok = isinstance(value, list)
    elif kind == "object":
        ok = isinstance(value, dict)
    elif kind == "bool":
        ok = isinstance(value, bool)
    if ok and check is not None:
        ok = check(value)
    if not ok:
        raise RecipeError(f"{where}.{key}: expected {expected or kind}, got {json.dumps(value, ensure_ascii=False)}")
    return value


def need_vec(obj, key, where, n, positive=False, default=None):
    def check(v):
        return (len(v) == n and all(isinstance(x, (int, float)) and not isinstance(x, bool) and math.isfinite(x)
                                    and (x > 0 or not positive) for x in v))
    what = f"a list of {n} {'positive ' if positive else ''}numbers"
    return need(obj, key, where, "list", check, default, what)


def asset_ref(text):
    return isinstance(text, str) and text.startswith("@") and len(text) > 1


def validate(recipe):
    if not isinstance(recipe, dict):
        raise RecipeError("recipe: expected an object")
    r = {}
    r["name"] = need(recipe, "name", "recipe", "string")
    r["seed"] = need(recipe, "seed", "recipe", "int", lambda v: v >= 0, expected="a whole number ≥ 0")
    r["output"] = need(recipe, "output", "recipe", "string", default="Prefabs/Maps/" + r["name"])
    r["traceConditionLevel"] = need(recipe, "traceConditionLevel", "recipe", "int", lambda v: v >= 1, default=3,
                                    expected="a whole number ≥ 1")
    area = need(recipe, "area", "recipe", "object")
    r["size"] = need_vec(area, "size", "area", 2, positive=True)
    r["margin"] = need(area, "margin", "area", "number", lambda v: v >= 0, default=1.0, expected="a number ≥ 0")
    r["gap"] = need(area, "gap", "area", "number", lambda v: v >= 0, default=0.6, expected="a number ≥ 0")
    r["clearRadius"] = need(area, "clearRadius", "area", "number", lambda v: v >= 0, default=3.0,
                            expected="a number ≥ 0")
    ground = need(recipe, "ground", "recipe", "object")
    r["groundMaterial"] = need(ground, "material", "ground", "string", asset_ref, expected="an asset path '@...'")
    r["wallMaterial"] = need(ground, "wallMaterial", "ground", "string", asset_ref, default=r["groundMaterial"],
                             expected="an asset path '@...'")
    r["wallHeight"] = need(ground, "wallHeight", "ground", "number", lambda v: v > 0, default=1.0,
                           expected="a positive number")
    paths = need(recipe, "paths", "recipe", "list", default=[])
    r["paths"] = []
    for i, p in enumerate(paths):
        where = f"paths[{i}]"
        if not isinstance(p, dict):
            raise RecipeError(f"{where}: expected an object")
        start = need_vec(p, "from", where, 2)
        end = need_vec(p, "to", where, 2)
        if start == end:
            raise RecipeError(f"{where}: 'from' and 'to' are the same point")
        r["paths"].append({"from": start, "to": end,
                           "width": need(p, "width", where, "number", lambda v: v > 0, expected="a positive number"),
                           "material": need(p, "material", where, "string", asset_ref,
                                            expected="an asset path '@...'")})
    kinds = need(recipe, "prey", "recipe", "list", lambda v: len(v) > 0, expected="a non-empty list")
    r["prey"] = []
    names = set()
    for i, k in enumerate(kinds):
        where = f"prey[{i}]"
        if not isinstance(k, dict):
            raise RecipeError(f"{where}: expected an object")
        kind = {"kind": need(k, "kind", where, "string", lambda v: v.isidentifier(), expected="a name of letters, digits and _")}
        if kind["kind"] in names:
            raise RecipeError(f"{where}.kind: '{kind['kind']}' appears twice")
        names.add(kind["kind"])
        kind["level"] = need(k, "level", where, "int", lambda v: v >= 1, expected="a whole number ≥ 1")
        kind["experience"] = need(k, "experience", where, "int", lambda v: v >= 0, expected="a whole number ≥ 0")
        kind["count"] = need(k, "count", where, "int", lambda v: v >= 0, expected="a whole number ≥ 0")
        kind["rarity"] = need(k, "rarity", where, "string", lambda v: v in ("Default", "Special"), default="Default",
                              expected="Default or Special")
        kind["placement"] = need(k, "placement", where, "string", lambda v: v in PLACEMENTS, default="scatter",
                                 expected=" or ".join(PLACEMENTS))
        if kind["placement"] == "pathside" and not r["paths"]:
            raise RecipeError(f"{where}.placement: 'pathside' needs at least one path")
        parts = need(k, "parts", where, "list", lambda v: len(v) > 0, expected="a non-empty list")
        kind["parts"] = []
        for j, part in enumerate(parts):
            pw = f"{where}.parts[{j}]"
            if not isinstance(part, dict):
                raise RecipeError(f"{pw}: expected an object")
            kind["parts"].append({
                "mesh": need(part, "mesh", pw, "string", lambda v: v in MESHES, expected=" or ".join(MESHES)),
                "material": need(part, "material", pw, "string", asset_ref, expected="an asset path '@...'"),
                "center": need_vec(part, "center", pw, 3),
                "size": need_vec(part, "size", pw, 3, positive=True),
            })
        r["prey"].append(kind)
    w, d = r["size"]
    if 2 * r["margin"] >= min(w, d):
        raise RecipeError("area.margin: leaves no room inside area.size")
    return r


# ---- Geometry -----------------------------------------------------------------------------------

def bounds_of(parts):
    lo = [math.inf] * 3
    hi = [-math.inf] * 3
    for p in parts:
        for a in range(3):
            lo[a] = min(lo[a], p["center"][a] - p["size"][a] / 2)
            hi[a] = max(hi[a], p["center"][a] + p["size"][a] / 2)
    return [(lo[a] + hi[a]) / 2 for a in range(3)], [hi[a] - lo[a] for a in range(3)]


def part_transform(part):
    """The local pose of a built-in mesh that fills the part's box."""
    cx, cy, cz = part["center"]
    w, h, d = part["size"]
    mesh = part["mesh"]
    if mesh in ("Cylinder", "Capsule"):  # two units tall
        return [cx, cy, cz], [w, h / 2, d]
    if mesh == "Cone":  # base at 0, tip at 1
        return [cx, cy - h / 2, cz], [w, h, d]
    return [cx, cy, cz], [w, h, d]


def point_segment_distance(px, pz, a, b):
    ax, az = a
    bx, bz = b
    dx, dz = bx - ax, bz - az
    t = ((px - ax) * dx + (pz - az) * dz) / (dx * dx + dz * dz)
    t = max(0.0, min(1.0, t))
    return math.hypot(px - (ax + t * dx), pz - (az + t * dz))


class Placer:
    """Keeps the footprints placed so far in a grid of cells for overlap tests."""

    def __init__(self, recipe):
        self.w, self.d = recipe["size"]
        self.margin = recipe["margin"]
        self.gap = recipe["gap"]
        self.clear = recipe["clearRadius"]
        self.paths = recipe["paths"]
        self.cell = 4.0
        self.grid = {}

    def key(self, x, z):
        return int(math.floor(x / self.cell)), int(math.floor(z / self.cell))

    def free(self, x, z, radius, on_path_ok):
        hx, hz = self.w / 2 - self.margin, self.d / 2 - self.margin
        if abs(x) + radius > hx or abs(z) + radius > hz:
            return False
        if math.hypot(x, z) < self.clear + radius:
            return False
        if not on_path_ok:
            for p in self.paths:
                if point_segment_distance(x, z, p["from"], p["to"]) < p["width"] / 2 + radius:
                    return False
        reach = radius + self.gap + 3 * self.cell
        kx0, kz0 = self.key(x - reach, z - reach)
        kx1, kz1 = self.key(x + reach, z + reach)
        for kx in range(kx0, kx1 + 1):
            for kz in range(kz0, kz1 + 1):
                for (ox, oz, orad) in self.grid.get((kx, kz), ()):
                    if math.hypot(x - ox, z - oz) < radius + orad + self.gap:
                        return False
        return True

    def add(self, x, z, radius):
        self.grid.setdefault(self.key(x, z), []).append((x, z, radius))


def place(placer, kind, radius, rng):
    hx, hz = placer.w / 2 - placer.margin, placer.d / 2 - placer.margin
    for _ in range(PLACE_ATTEMPTS):
        if kind["placement"] == "pathside":
            path = placer.paths[min(int(rng.random() * len(placer.paths)), len(placer.paths) - 1)]
            (ax, az), (bx, bz) = path["from"], path["to"]
            t = rng.random()
            side = 1 if rng.random() < 0.5 else -1
            length = math.hypot(bx - ax, bz - az)
            nx, nz = -(bz - az) / length * side, (bx - ax) / length * side
            offset = path["width"] / 2 + radius + 0.3
            x, z = ax + (bx - ax) * t + nx * offset, az + (bz - az) * t + nz * offset
            # Face the path: the prop's front (local -Z) looks at it.
            yaw = math.degrees(math.atan2(nx, nz))
        else:
            x = -hx + 2 * hx * rng.random()
            z = -hz + 2 * hz * rng.random()
            yaw = 360 * rng.random()
        if placer.free(x, z, radius, kind["placement"] == "pathside"):
            placer.add(x, z, radius)
            return x, z, yaw
    return None


# ---- Prefab -------------------------------------------------------------------------------------

def node(name, layer, position, components, rotation=(0, 0, 0), scale=(1, 1, 1), children=None):
    return {"name": name, "layer": layer,
            "transform": {"position": vec(position), "rotation": vec(rotation), "scale": vec(scale)},
            "components": components, "children": children or []}


def ground_tree(recipe):
    w, d = recipe["size"]
    children = [node("Floor", LAYER_GROUND, (0, -0.5, 0),
                     [{"type": "MeshFilter", "mesh": "Cube"},
                      {"type": "MeshRenderer", "materials": [recipe["groundMaterial"]]},
                      {"type": "BoxCollider"}], scale=(w, 1, d))]
    for i, p in enumerate(recipe["paths"]):
        (ax, az), (bx, bz) = p["from"], p["to"]
        length = math.hypot(bx - ax, bz - az)
        yaw = math.degrees(math.atan2(bx - ax, bz - az))
        children.append(node(f"Path_{i:02d}", LAYER_GROUND, ((ax + bx) / 2, 0.005, (az + bz) / 2),
                             [{"type": "MeshFilter", "mesh": "Cube"},
                              {"type": "MeshRenderer", "materials": [p["material"]]}],
                             rotation=(0, yaw, 0), scale=(p["width"], 0.01, length + p["width"])))
    h = recipe["wallHeight"]
    for name, pos, scale in (("Wall_N", (0, h / 2, d / 2 + 0.5), (w + 2, h, 1)),
                             ("Wall_S", (0, h / 2, -d / 2 - 0.5), (w + 2, h, 1)),
                             ("Wall_E", (w / 2 + 0.5, h / 2, 0), (1, h, d)),
                             ("Wall_W", (-w / 2 - 0.5, h / 2, 0), (1, h, d))):
        children.append(node(name, LAYER_WALL, pos,
                             [{"type": "MeshFilter", "mesh": "Cube"},
                              {"type": "MeshRenderer", "materials": [recipe["wallMaterial"]]},
                              {"type": "BoxCollider"}], scale=scale))
    return node("Ground", LAYER_GROUND, (0, 0, 0), [], children=children)


def prey_node(kind, index, x, z, yaw):
    name = f"{kind['kind']}_{index:03d}"
    path = "Prey/" + name
    center, size = bounds_of(kind["parts"])
    parts = []
    for j, part in enumerate(kind["parts"]):
        position, scale = part_transform(part)
        parts.append(node(f"Part_{j}", LAYER_PREY, position,
                          [{"type": "MeshFilter", "mesh": part["mesh"]},
                           {"type": "MeshRenderer", "materials": [part["material"]]}], scale=scale))
    standing = {
        "type": "StandingObject",
        "_rarityType": kind["rarity"],
        "_level": kind["level"],
        "_experience": kind["experience"],
        "_colliders": [path + "#BoxCollider"],
        "_isTransparent": True,
        "_renderUnits": [{"_render": f"{path}/Part_{j}#MeshRenderer"} for j in range(len(parts))],
        "_useControllOutline": True,
        "_outlinable": path + "#Outline",
    }
    components = [standing,
                  {"type": "BoxCollider", "center": vec(center), "size": vec(size)},
                  {"type": "Outline", "enabled": False, "color": "#FFF7A0", "width": 3}]
    return path + "#StandingObject", node(name, LAYER_PREY, (x, 0, z), components, rotation=(0, yaw, 0),
                                          children=parts)


def generate(recipe):
    rng = random.Random(recipe["seed"])
    placer = Placer(recipe)
    # The biggest first, while the area is emptiest; ties keep the recipe's order.
    order = sorted(range(len(recipe["prey"])),
                   key=lambda i: -max(bounds_of(recipe["prey"][i]["parts"])[1][0],
                                      bounds_of(recipe["prey"][i]["parts"])[1][2]))
    prey_nodes, refs, shortfalls = [], [], []
    for i in order:
        kind = recipe["prey"][i]
        size = bounds_of(kind["parts"])[1]
        radius = 0.5 * math.hypot(size[0], size[2])
        placed = 0
        for n in range(kind["count"]):
            spot = place(placer, kind, radius, rng)
            if spot is None:
                break
            ref, prey = prey_node(kind, n, *spot)
            prey_nodes.append(prey)
            refs.append(ref)
            placed += 1
        if placed < kind["count"]:
            shortfalls.append(f"{kind['kind']}: placed {placed} of {kind['count']}")
    root = node(recipe["name"], 0, (0, 0, 0),
                [{"type": "Stage", "_objectList": refs, "_traceConditionLevel": recipe["traceConditionLevel"]}],
                children=[ground_tree(recipe), node("Prey", LAYER_PREY, (0, 0, 0), [], children=prey_nodes)])
    return root, shortfalls


def load_recipe(path):
    try:
        with open(path, encoding="utf-8") as f:
            raw = json.load(f)
    except OSError as e:
        raise RecipeError(f"cannot read: {e.strerror}")
    except json.JSONDecodeError as e:
        raise RecipeError(f"not JSON: {e.msg} at line {e.lineno} column {e.colno}")
    return validate(raw)


def main(argv):
    parser = argparse.ArgumentParser(description="Generate a stage map prefab from a recipe.")
    parser.add_argument("recipe")
    parser.add_argument("-o", "--output", help="file to write (default: content/<recipe output>.json)")
    parser.add_argument("--check", action="store_true", help="validate the recipe and write nothing")
    args = parser.parse_args(argv)
    try:
        recipe = load_recipe(args.recipe)
    except RecipeError as e:
        print(f"stage_map_gen: {args.recipe}: {e}", file=sys.stderr)
        return 2
    if args.check:
        return 0
    root, shortfalls = generate(recipe)
    if shortfalls:
        print(f"stage_map_gen: {args.recipe}: the area is full: " + "; ".join(shortfalls), file=sys.stderr)
        return 2
    out = args.output or os.path.join(ROOT, "content", recipe["output"] + ".json")
    text = json.dumps(root, ensure_ascii=False, separators=(",", ":")) + "\n"
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    tmp = out + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, out)
    print(f"stage_map_gen: wrote {out} ({len(refs_of(root))} prey)")
    return 0


def refs_of(root):
    return root["components"][0]["_objectList"]


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

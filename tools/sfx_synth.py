#!/usr/bin/env python3
"""Writes the game's short sound effects to content/Sounds/<name>.wav (mono, 16-bit, 22050 Hz).

Every effect is synthesised from sines, sweeps and seeded noise, so the files come out the same
on every run. Run it again after changing a recipe; the names are the sound-effect enumerators."""
import math
import os
import random
import struct
import wave

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "content", "Sounds")
RATE = 22050


def frames(seconds):
    return int(seconds * RATE)


def envelope(i, n, attack=0.005, release=0.05):
    """Linear attack, exponential-ish release to silence at the end, so no file clicks."""
    t = i / RATE
    total = n / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    left = total - t
    r = min(1.0, left / release) if release > 0 else 1.0
    return a * r * r


def sweep(seconds, f0, f1, shape="sine", curve=1.0, decay=0.0, attack=0.005, release=0.05):
    """A tone whose frequency glides from f0 to f1 (curve > 1 glides late, < 1 early)."""
    n = frames(seconds)
    out = []
    phase = 0.0
    for i in range(n):
        x = i / max(1, n - 1)
        f = f0 + (f1 - f0) * (x ** curve)
        phase += 2 * math.pi * f / RATE
        if shape == "square":
            s = 1.0 if math.sin(phase) >= 0 else -1.0
            s *= 0.5
        elif shape == "triangle":
            s = 2 / math.pi * math.asin(math.sin(phase))
        else:
            s = math.sin(phase)
        out.append(s * envelope(i, n, attack, release) * math.exp(-decay * i / RATE))
    return out


def noise(seconds, seed, lowpass=0.2, decay=0.0, attack=0.005, release=0.05, swell=False):
    """Seeded white noise through a one-pole low-pass (`lowpass` in 0..1, smaller is darker)."""
    rng = random.Random(seed)
    n = frames(seconds)
    out = []
    y = 0.0
    for i in range(n):
        y += lowpass * (rng.uniform(-1, 1) - y)
        g = envelope(i, n, attack, release) * math.exp(-decay * i / RATE)
        if swell:
            g *= math.sin(math.pi * i / n)
        out.append(y * g * 2.5)
    return out


def notes(seq, shape="triangle", gap=0.0, decay=6.0):
    """Plays (frequency, seconds) pairs one after another."""
    out = []
    for f, d in seq:
        out += sweep(d, f, f, shape=shape, decay=decay, release=0.03)
        out += [0.0] * frames(gap)
    return out


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def gain(track, g):
    return [s * g for s in track]


def write(name, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.89 / peak
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s * scale)) * 32767)) for s in samples))
    return path


def animal(seconds, f0, f1, f2, vibrato, seed):
    """A voiced cry: a buzzy tone gliding f0 -> f1 -> f2 with vibrato and a breath of noise."""
    n = frames(seconds)
    out = []
    phase = 0.0
    for i in range(n):
        x = i / max(1, n - 1)
        f = f0 + (f1 - f0) * min(1, x * 2) if x < 0.5 else f1 + (f2 - f1) * (x - 0.5) * 2
        f *= 1 + 0.03 * math.sin(2 * math.pi * vibrato * i / RATE)
        phase += 2 * math.pi * f / RATE
        s = math.sin(phase) + 0.5 * math.sin(2 * phase) + 0.25 * math.sin(3 * phase)
        out.append(s * envelope(i, n, 0.02, 0.08))
    return mix(out, gain(noise(seconds, seed, 0.3, release=0.08), 0.15))


RECIPES = {
    # a wet gulp: a low tone dropping fast under a short dark thump
    "EatSound": lambda: mix(sweep(0.16, 420, 140, curve=0.6, decay=10), gain(noise(0.06, 1, 0.08), 0.4)),
    "AbsorbSound": lambda: mix(sweep(0.35, 200, 900, curve=1.5, release=0.1), gain(noise(0.35, 2, 0.05, swell=True), 0.3)),
    "PressDown": lambda: mix(sweep(0.09, 300, 180, shape="triangle", decay=25), gain(noise(0.03, 3, 0.5), 0.3)),
    "Cat": lambda: animal(0.55, 520, 760, 430, 6, 4),
    "Dog": lambda: mix(animal(0.18, 300, 420, 220, 0, 5), [0.0] * frames(0.1) + animal(0.16, 320, 440, 230, 0, 6)),
    "Mouse": lambda: mix(sweep(0.08, 2600, 3200, decay=8), [0.0] * frames(0.11) + sweep(0.08, 2800, 3400, decay=8)),
    "SpeedUp": lambda: sweep(0.45, 300, 1500, shape="square", curve=2.0, release=0.08),
    "TimeUp": lambda: notes([(660, 0.12), (880, 0.12), (1320, 0.25)]),
    "ExpUp": lambda: notes([(784, 0.08), (988, 0.08), (1175, 0.08), (1568, 0.22)], shape="sine"),
    "LevelUp": lambda: mix(notes([(523, 0.12), (659, 0.12), (784, 0.12), (1047, 0.4)], decay=3),
                           gain(notes([(262, 0.36), (523, 0.4)], shape="sine", decay=3), 0.4)),
    "Impact_Ground_01": lambda: mix(sweep(0.35, 110, 40, decay=9), gain(noise(0.25, 7, 0.12, decay=14), 0.8)),
    "Woosh_Cloth_01": lambda: noise(0.4, 8, 0.12, attack=0.05, release=0.1, swell=True),
    "Pop_01": lambda: sweep(0.07, 900, 300, curve=0.5, decay=30, attack=0.001, release=0.02),
    "Swing_03": lambda: mix(noise(0.3, 9, 0.35, attack=0.02, release=0.08, swell=True), gain(sweep(0.3, 500, 200), 0.15)),
    "Complete": lambda: mix(notes([(523, 0.1), (659, 0.1), (784, 0.1), (1047, 0.1), (1319, 0.45)], shape="sine", decay=2.5),
                            gain(sweep(0.85, 262, 262, decay=2, release=0.2), 0.3)),
    "Obtain_Currency": lambda: notes([(1319, 0.07), (1976, 0.25)], shape="sine", decay=9),
}


def main():
    for name, recipe in RECIPES.items():
        print(write(name, recipe()))


if __name__ == "__main__":
    main()

"""What the content generators share: the byte formats they write and the write-or-check step.

Every encoder is deterministic (fixed compression level, no timestamps, "\\n" line ends on every
platform), so a generator run twice writes the same bytes and --check can compare them directly.
"""
import json
import os
import struct
import sys
import zlib


def png(width, height, pixels, alpha=True):
    """PNG bytes of an 8-bit RGBA (or, without alpha, RGB) image.

    pixels: rows from the top, each a sequence of (r, g, b[, a]) tuples of ints in 0..255.
    """
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def json_bytes(data, indent=1):
    """Indented JSON with a final newline; ASCII only, so the bytes do not depend on the locale."""
    return (json.dumps(data, indent=indent) + "\n").encode("ascii")


def write(path, data):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def write_or_check(directory, files, check):
    """Writes files ({name relative to directory: bytes}), or with check only compares them.

    Returns the exit code: 1, after naming the missing or differing files on stderr, when checking
    finds any; otherwise 0.
    """
    stale = []
    for name, data in files.items():
        path = os.path.join(directory, name)
        if not check:
            write(path, data)
            continue
        try:
            with open(path, "rb") as f:
                current = f.read()
        except OSError:
            current = None
        if current != data:
            stale.append(name)
    if stale:
        print("out of date: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0

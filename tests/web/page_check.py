#!/usr/bin/env python3
"""One case of the browser test: the page must have ended with status 0, its trace must be the
native program's byte for byte, and its screenshot must show a picture.

    page_check.py REPORT.json WEB.csv NATIVE.csv SHOT.png
    page_check.py --picture SHOT.png     (only the picture)

The boot saves the game data, so the save must also be in the browser's persistent storage.

Prints nothing when all holds, else what went wrong.
"""
import json
import struct
import sys
import zlib

# Where the page keeps the save (app/web/web_main.cpp mounts the storage at /save).
SAVE = "/save/the-brunt/gameData.json"


def png_pixels(path):
    """(width, height, rows of RGBA bytes) of an 8-bit RGB or RGBA PNG, as Chromium writes."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError("PNG of a kind this check does not read (depth %d, colour %d)" % (depth, colour))
    bpp = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line) if bpp == 3 else bytes(v for j, v in enumerate(line) if j % 4 != 3))
        prev = line
    return width, height, rows


def picture_problem(path):
    try:
        width, height, rows = png_pixels(path)
    except (OSError, ValueError, zlib.error, TypeError) as e:
        return "no screenshot (%s)" % e
    counts = {}
    for row in rows[::4]:
        for x in range(0, width * 3, 12):
            key = row[x:x + 3]
            counts[key] = counts.get(key, 0) + 1
    total = sum(counts.values())
    top = max(counts.values())
    if len(counts) < 16 or top > 0.9 * total:
        return "the screenshot is blank (%d colours, the commonest on %d%% of it)" % (len(counts), 100 * top // total)
    return None


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--picture":
        print(picture_problem(sys.argv[2]) or "")
        return
    report_file, web_csv, native_csv, shot = sys.argv[1:5]
    problems = []
    try:
        report = json.load(open(report_file))
        if report.get("status") != 0:
            problems.append("the page ended with status %s" % report.get("status"))
        if SAVE not in report.get("stored", []):
            problems.append("the save is not in the browser's storage (it holds %s)" % report.get("stored"))
        trace = open(web_csv, encoding="utf-8", newline="").read()
    except (OSError, ValueError) as e:
        print("the page reported nothing (%s)" % e)
        return
    native = open(native_csv, encoding="utf-8", newline="").read()
    if not native:
        problems.append("the native program wrote no trace")
    elif trace != native:
        for n, (a, b) in enumerate(zip(trace.splitlines(), native.splitlines()), 1):
            if a != b:
                problems.append("the traces differ from line %d: web '%s', native '%s'" % (n, a[:160], b[:160]))
                break
        else:
            problems.append("the traces differ in length (web %d bytes, native %d)" % (len(trace), len(native)))
    picture = picture_problem(shot)
    if picture:
        problems.append(picture)
    print("; ".join(problems))


if __name__ == "__main__":
    main()

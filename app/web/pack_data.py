#!/usr/bin/python3
"""The files the page downloads: the generated art and sound and the three font faces, made
small for the network and split by what a device needs.

    pack_data.py --assets DIR --site DIR --work DIR --glyphs FILE --every-size FILE
                 --font SOURCE@PATH... [--jobs N] [--packager FILE_PACKAGER]

Three data packages, each a .data file and the .js that loads it into the page's files:

    brunt-data-common   what every device needs: the sound, the fonts, the pictures that
                        come in one size only, and the "-x2" files the game reads on every
                        screen (listed in --every-size)
    brunt-data-plain    the plain pictures that also come as "-x2"
    brunt-data-x2       the "-x2" pictures

A device loads the common package and one of the others (data_packages.js picks it). Each
package holds an empty /brunt-data/NAME, by which the page sees that it is in.

Pictures go through pngquant (a palette of up to 256 colours, kept only where it reaches
the quality floor) or else optipng (lossless), whichever file is smaller, the original when
neither is; the fonts are cut down to the glyphs of --glyphs with fontTools' subsetter. The
results are kept in --work by the content they come from, so a build redoes only what
changed. Writes --work/sizes.json: every file's bytes before and after.
"""
import argparse
import concurrent.futures
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile

PACKAGES = ("common", "plain", "x2")
# The recipe of the pictures: a change to it makes them all again.
PNG_RECIPE = "pngquant --quality=80-100 --speed 1 --strip; optipng -o2 -strip all; smallest"
FONT_RECIPE = "fontTools subset: glyphs of the list, hinting and layout kept"


def x2_name(path):
    stem, dot, ext = path.rpartition(".")
    return stem + "-x2." + ext if dot else path + "-x2"


def is_x2(path):
    return path.rpartition(".")[0].endswith("-x2")


def digest(data, recipe):
    return hashlib.sha256(recipe.encode() + b"\0" + data).hexdigest()[:32]


def run(cmd):
    return subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)


def optimise_png(source, cache_dir):
    """The smallest of the original, its palette form and its lossless recompression."""
    data = open(source, "rb").read()
    cached = os.path.join(cache_dir, digest(data, PNG_RECIPE) + ".png")
    if os.path.exists(cached):
        return cached
    with tempfile.TemporaryDirectory(dir=cache_dir) as tmp:
        best = (len(data), source)
        palette = os.path.join(tmp, "palette.png")
        # Exit 99: the palette cannot reach the quality floor; the picture stays true colour.
        quant = run(["pngquant", "--quality=80-100", "--speed", "1", "--strip", "--force", "--output", palette,
                     source])
        candidates = []
        if quant.returncode == 0:
            candidates.append(palette)
        elif quant.returncode != 99:
            sys.exit("pack_data: pngquant failed on %s: %s" % (source, quant.stderr.strip()))
        lossless = os.path.join(tmp, "lossless.png")
        shutil.copyfile(source, lossless)
        candidates.append(lossless)
        for c in candidates:
            opt = run(["optipng", "-o2", "-strip", "all", "-quiet", c])
            if opt.returncode != 0:
                sys.exit("pack_data: optipng failed on %s: %s" % (source, opt.stderr.strip()))
            size = os.path.getsize(c)
            if size < best[0]:
                best = (size, c)
        partial = cached + ".part"
        shutil.copyfile(best[1], partial)
        os.replace(partial, cached)
    return cached


def subset_font(source, glyphs_text, cache_dir):
    from fontTools import subset
    from fontTools.ttLib import TTFont

    data = open(source, "rb").read()
    ext = os.path.splitext(source)[1]
    cached = os.path.join(cache_dir, digest(data + glyphs_text.encode(), FONT_RECIPE) + ext)
    if not os.path.exists(cached):
        options = subset.Options()
        options.layout_features = ["*"]
        options.hinting = True
        options.notdef_outline = True
        options.name_IDs = ["*"]
        font = subset.load_font(source, options)
        wanted = {ord(c) for c in glyphs_text}
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=wanted)
        subsetter.subset(font)
        partial = cached + ".part"
        subset.save_font(font, partial, options)
        os.replace(partial, cached)
    # Every listed glyph the face has must have come through.
    full = set(TTFont(source).getBestCmap())
    kept = set(TTFont(cached).getBestCmap())
    wanted = {ord(c) for c in glyphs_text}
    lost = sorted((wanted & full) - kept)
    if lost:
        sys.exit("pack_data: the subset of %s lacks %s" % (source, " ".join("U+%04X" % c for c in lost)))
    absent = sorted(wanted - full)
    if absent:
        print("pack_data: %s has no glyph for %s (nor has the desktop)" %
              (os.path.basename(source), " ".join("U+%04X" % c for c in absent)))
    return cached


def read_list(path):
    with open(path, encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--assets", required=True)
    ap.add_argument("--site", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--glyphs", required=True)
    ap.add_argument("--every-size", required=True)
    ap.add_argument("--font", action="append", default=[], help="SOURCE@PATH_IN_THE_PAGE")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    ap.add_argument("--packager", default="/usr/share/emscripten/tools/file_packager.py")
    args = ap.parse_args()

    with open(args.glyphs, encoding="utf-8") as f:
        glyphs_text = "".join(sorted(set(f.read()) - {"\n", "\r"}))
    every_size = set(read_list(args.every_size))

    files = []
    for folder, dirs, names in os.walk(args.assets):
        dirs.sort()
        rel_folder = os.path.relpath(folder, args.assets)
        if rel_folder.split(os.sep)[0] == "manifest":  # the generators' lists: the game never reads them
            continue
        for name in sorted(names):
            if name.endswith(".part"):
                continue
            files.append(os.path.normpath(os.path.join(rel_folder, name)).replace(os.sep, "/"))
    present = set(files)
    for path in every_size:
        if path not in present:
            sys.exit("pack_data: %s is listed in %s but is not in %s" % (path, args.every_size, args.assets))

    def package_of(path):
        if not path.endswith(".png") or path in every_size:
            return "common"
        if is_x2(path):
            # A picture that is made at double size only is read at every size.
            stem, _, ext = path.rpartition(".")
            return "x2" if stem[:-3] + "." + ext in present else "common"
        return "plain" if x2_name(path) in present else "common"

    png_cache = os.path.join(args.work, "png")
    font_cache = os.path.join(args.work, "fonts")
    os.makedirs(png_cache, exist_ok=True)
    os.makedirs(font_cache, exist_ok=True)

    # (package, path in the page, source, made file)
    entries = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        made = {}
        for path in files:
            source = os.path.join(args.assets, path)
            made[path] = pool.submit(optimise_png, source, png_cache) if path.endswith(".png") else None
        for path in files:
            source = os.path.join(args.assets, path)
            result = made[path].result() if made[path] else source
            entries.append((package_of(path), "assets/" + path, source, result))
    for spec in args.font:
        source, _, dest = spec.partition("@")
        entries.append(("common", dest.lstrip("/"), source, subset_font(source, glyphs_text, font_cache)))

    stage = os.path.join(args.work, "stage")
    shutil.rmtree(stage, ignore_errors=True)
    sizes = {"files": [], "packages": {}}
    for name in PACKAGES:
        os.makedirs(os.path.join(stage, name, "brunt-data"))
        open(os.path.join(stage, name, "brunt-data", name), "w").close()
    for package, dest, source, result in entries:
        target = os.path.join(stage, package, dest)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        try:
            os.link(result, target)
        except OSError:
            shutil.copyfile(result, target)
        sizes["files"].append({"path": "/" + dest, "package": package, "before": os.path.getsize(source),
                               "after": os.path.getsize(result)})

    os.makedirs(args.site, exist_ok=True)
    for name in PACKAGES:
        data = os.path.join(args.site, "brunt-data-%s.data" % name)
        js = os.path.join(args.site, "brunt-data-%s.js" % name)
        # The loader finds its .data beside the page by its own name.
        out = subprocess.run([sys.executable, args.packager, os.path.basename(data),
                              "--preload", os.path.join(stage, name) + "@/", "--js-output=" + os.path.abspath(js),
                              "--export-name=Module", "--no-node"],
                             cwd=args.site, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if out.returncode != 0 or not os.path.exists(data):
            sys.exit("pack_data: the file packager failed on %s:\n%s" % (name, out.stdout))
        group = [f for f in sizes["files"] if f["package"] == name]
        sizes["packages"][name] = {"files": len(group), "before": sum(f["before"] for f in group),
                                   "after": sum(f["after"] for f in group), "data": os.path.getsize(data),
                                   "loader": os.path.getsize(js)}
    with open(os.path.join(args.work, "sizes.json"), "w") as f:
        json.dump(sizes, f, indent=1)
    for name, p in sizes["packages"].items():
        print("pack_data: brunt-data-%s: %d files, %.2f MB made %.2f MB" %
              (name, p["files"], p["before"] / 1e6, p["data"] / 1e6))


if __name__ == "__main__":
    main()

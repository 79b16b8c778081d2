#!/usr/bin/python3
# Regenerates the packaged assets (pictures, sounds, particle files, font),
# writes tools/assetgen/manifest.txt and a contact sheet of every picture, and
# draws the application icon (tools/assetgen/icons.py does that alone).
# Run with Debian's python (it has cairo):
#   /usr/bin/python3 tools/assetgen/generate.py [--out assets] [--contact-sheet FILE]
import argparse
import importlib
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import cairo  # noqa: E402

import icons  # noqa: E402
import style as S  # noqa: E402

FONT_SOURCE = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"
FONT_COPYRIGHT = "/usr/share/doc/fonts-comic-neue/copyright"
FONT_PATH = "fonts/Marker Felt.ttf"
FONT_LICENCE = "fonts/LICENSE-Marker-Felt.txt"

# Modules in the order they run; the last one is the other asset share and may
# not exist yet.
MODULES = ["shell_laundry", "sounds", "particles", "finishing_errands"]
OPTIONAL = {"finishing_errands"}


def make_font(out):
    """SDL_ttf opens OpenType (CFF) outlines through FreeType, so the Debian
    file is shipped unchanged under the name the game asks for."""
    dest = os.path.join(out, FONT_PATH)
    os.makedirs(os.path.dirname(dest), exist_ok=True)
    shutil.copyfile(FONT_SOURCE, dest)
    lines = []
    for line in open(FONT_COPYRIGHT, encoding="utf-8"):
        if line.startswith("  ") or line.strip() == ".":
            text = line[2:].rstrip("\n") if line.startswith("  ") else ""
            lines.append("" if text.strip() == "." else text)
    header = (
        "fonts/Marker Felt.ttf is Comic Neue Bold (ComicNeue-Bold.otf), an unmodified\n"
        "OpenType font file from Debian's fonts-comic-neue package, shipped under the\n"
        "file name the game loads.\n\n"
        "Copyright 2014-2016 Craig Rozynski, 2014 Hrant Papazian, 2016 Brandon Schoech.\n"
        "Upstream: https://github.com/crozynski/comicneue\n"
        "Licensed under the SIL Open Font License, Version 1.1:\n\n")
    with open(os.path.join(out, FONT_LICENCE), "w", encoding="utf-8") as f:
        f.write(header + "\n".join(lines).strip() + "\n")
    return [FONT_PATH, FONT_LICENCE]


def files_under(root):
    """Asset files below root; hidden files (the host's asset-folder marker)
    are not ours and are neither listed nor touched."""
    found = []
    for base, _dirs, names in os.walk(root):
        for name in names:
            if name.startswith("."):
                continue
            found.append(os.path.relpath(os.path.join(base, name), root).replace(os.sep, "/"))
    return sorted(found)


def run_module(name, out):
    try:
        mod = importlib.import_module(name)
    except ModuleNotFoundError as err:
        if name in OPTIONAL and err.name == name:
            print("generate: %s not present yet, skipped" % name)
            return None
        raise
    if not hasattr(mod, "make_all"):
        print("generate: %s has no make_all yet, skipped" % name)
        return None
    mod.make_all(out)
    return files_under(out)


def merge(parts, out, keep_unowned):
    """Moves each module's files into out; a path made by two modules is
    reported and the first module's file is kept."""
    owner = {}
    for name, tmp, paths in parts:
        for p in paths:
            if p in owner:
                print("generate: WARNING: %s is drawn by both %s and %s; keeping %s's"
                      % (p, owner[p], name, owner[p]))
                continue
            owner[p] = name
    if os.path.isdir(out):
        for p in files_under(out):
            if p not in owner and not keep_unowned:
                os.remove(os.path.join(out, p))
    for name, tmp, paths in parts:
        for p in paths:
            if owner[p] != name:
                continue
            dest = os.path.join(out, p)
            os.makedirs(os.path.dirname(dest), exist_ok=True)
            shutil.copyfile(os.path.join(tmp, p), dest)
    for base, dirs, names in os.walk(out, topdown=False):
        if base != out and not os.listdir(base):
            os.rmdir(base)
    return owner


def contact_sheet(out, paths, dest, cols=8, cell_w=240, cell_h=196):
    pngs = [p for p in paths if p.endswith(".png")]
    rows = (len(pngs) + cols - 1) // cols
    surf, ctx = S.new_surface(cols * cell_w, rows * cell_h)
    ctx.set_source_rgb(0.97, 0.97, 0.97)
    ctx.paint()
    for i, p in enumerate(pngs):
        x0, y0 = (i % cols) * cell_w, (i // cols) * cell_h
        for cy in range(0, 160, 10):
            for cx in range(0, cell_w - 16, 10):
                if (cx + cy) // 10 % 2:
                    ctx.rectangle(x0 + 8 + cx, y0 + 6 + cy, 10, 10)
        ctx.set_source_rgb(0.86, 0.88, 0.9)
        ctx.fill()
        img = cairo.ImageSurface.create_from_png(os.path.join(out, p))
        iw, ih = img.get_width(), img.get_height()
        scale = min((cell_w - 16) / iw, 160.0 / ih, 2.0)
        ctx.save()
        ctx.translate(x0 + 8 + (cell_w - 16 - iw * scale) / 2, y0 + 6 + (160 - ih * scale) / 2)
        ctx.scale(scale, scale)
        ctx.set_source_surface(img, 0, 0)
        ctx.paint()
        ctx.restore()
        ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
        ctx.set_font_size(10)
        ctx.set_source_rgb(0.1, 0.1, 0.1)
        ctx.move_to(x0 + 8, y0 + 178)
        ctx.show_text(p if len(p) < 40 else "..." + p[-37:])
        ctx.move_to(x0 + 8, y0 + 190)
        ctx.show_text("%d x %d" % (iw, ih))
    os.makedirs(os.path.dirname(os.path.abspath(dest)), exist_ok=True)
    surf.write_to_png(dest)


def main():
    ap = argparse.ArgumentParser(description="Regenerate the game's packaged assets.")
    ap.add_argument("--out", default=os.path.join(ROOT, "assets"))
    ap.add_argument("--contact-sheet", default=os.path.join(ROOT, "build", "contact-sheet.png"))
    ap.add_argument("--manifest", default=os.path.join(HERE, "manifest.txt"))
    ap.add_argument("--icons", default=icons.DEFAULT_OUT)
    args = ap.parse_args()
    out = os.path.abspath(args.out)

    parts = []
    missing = False
    with tempfile.TemporaryDirectory() as work:
        for name in MODULES:
            tmp = os.path.join(work, name)
            os.makedirs(tmp)
            paths = run_module(name, tmp)
            if paths is None:
                missing = True
                continue
            parts.append((name, tmp, paths))
        tmp = os.path.join(work, "font")
        os.makedirs(tmp)
        parts.append(("font", tmp, make_font(tmp)))
        # without the other share's module its committed files are left alone
        owner = merge(parts, out, keep_unowned=missing)
    # The game's host recognises an asset folder by this empty marker.
    marker = os.path.join(out, ".sudsbury-assets")
    if not os.path.exists(marker):
        open(marker, "w").close()

    shipped = files_under(out)
    with open(args.manifest, "w", encoding="utf-8") as f:
        f.write("\n".join(shipped) + "\n")
    contact_sheet(out, shipped, args.contact_sheet)
    print("generate: %d files in %s (%d made now), contact sheet %s"
          % (len(shipped), out, len(owner), args.contact_sheet))
    drawn = icons.make_all(os.path.abspath(args.icons))
    print("generate: %d icon files in %s" % (len(drawn), args.icons))


if __name__ == "__main__":
    main()

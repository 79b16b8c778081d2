#!/usr/bin/python3
# Checks the packaged assets against tools/assetgen/manifest.txt: every listed
# file exists and nothing else is shipped, pictures decode and show something,
# particle files parse and find their textures, sounds decode (looping ones
# without a jump at the seam), the font opens, and the total stays small.
#   /usr/bin/python3 tools/assetgen/check.py [--assets DIR]
import argparse
import array
import ctypes
import os
import plistlib
import sys
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import cairo  # noqa: E402

LIMIT_BYTES = 40 * 1024 * 1024
PLIST_KEYS = ("duration", "maxParticles", "particleLifespan", "emitterType", "blendFuncSource",
              "blendFuncDestination")


class Report:
    def __init__(self):
        self.errors = []

    def fail(self, path, why):
        self.errors.append("%s: %s" % (path, why))


def check_png(rep, full, path):
    try:
        img = cairo.ImageSurface.create_from_png(full)
    except (cairo.Error, MemoryError) as err:
        rep.fail(path, "does not decode (%s)" % err)
        return
    if img.get_width() == 0 or img.get_height() == 0:
        rep.fail(path, "has no pixels")
        return
    data = bytes(img.get_data())
    alpha = data[3::4] if sys.byteorder == "little" else data[0::4]
    if not any(alpha):
        rep.fail(path, "is fully transparent")


def check_plist(rep, full, path):
    try:
        with open(full, "rb") as f:
            d = plistlib.load(f, fmt=plistlib.FMT_XML)
    except Exception as err:  # plistlib raises several kinds on bad XML
        rep.fail(path, "does not parse (%s)" % err)
        return
    for key in PLIST_KEYS:
        if key not in d:
            rep.fail(path, "lacks %s" % key)
    tex = d.get("textureFileName")
    if not tex and not d.get("textureImageData"):
        rep.fail(path, "names no texture")
    elif tex and not os.path.isfile(os.path.join(os.path.dirname(full), tex)):
        rep.fail(path, "texture %s missing beside it" % tex)


def load_mpg123():
    try:
        lib = ctypes.CDLL("libmpg123.so.0")
    except OSError:
        return None
    lib.mpg123_new.restype = ctypes.c_void_p
    lib.mpg123_open.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
    lib.mpg123_read.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_size_t, ctypes.POINTER(ctypes.c_size_t)]
    lib.mpg123_format_none.argtypes = [ctypes.c_void_p]
    lib.mpg123_format.argtypes = [ctypes.c_void_p, ctypes.c_long, ctypes.c_int, ctypes.c_int]
    lib.mpg123_close.argtypes = [ctypes.c_void_p]
    lib.mpg123_delete.argtypes = [ctypes.c_void_p]
    lib.mpg123_init()
    return lib


def decode_mp3(lib, full):
    """Mono 16-bit samples as the game's decoder (mpg123, gapless) gives them."""
    err = ctypes.c_int()
    mh = lib.mpg123_new(None, ctypes.byref(err))
    lib.mpg123_format_none(mh)
    lib.mpg123_format(mh, 44100, 1, 0xD0)  # mono, signed 16 bit
    if lib.mpg123_open(mh, full.encode()) != 0:
        lib.mpg123_delete(mh)
        return None
    out = array.array("h")
    buf = ctypes.create_string_buffer(65536)
    done = ctypes.c_size_t()
    while True:
        r = lib.mpg123_read(mh, buf, len(buf), ctypes.byref(done))
        out.frombytes(buf.raw[:done.value])
        if r not in (0, -11):  # -11: new format, -12: done
            break
    lib.mpg123_close(mh)
    lib.mpg123_delete(mh)
    return out


def decode_wav(full):
    with wave.open(full, "rb") as w:
        if w.getsampwidth() != 2:
            return None
        data = array.array("h", w.readframes(w.getnframes()))
        return data[::w.getnchannels()]


def check_seam(rep, path, samples):
    """A loop clicks when its last and first samples jump further apart than
    almost any two neighbours inside it."""
    steps = sorted(abs(samples[i + 1] - samples[i]) for i in range(0, len(samples) - 1))
    limit = max(steps[int(len(steps) * 0.999)], 64)
    seam = abs(samples[0] - samples[-1])
    if seam > limit:
        rep.fail(path, "loop seam jumps %d (inside at most %d)" % (seam, limit))


def check_sound(rep, full, path, mpg123, loops):
    if os.path.getsize(full) == 0:
        rep.fail(path, "is empty")
        return
    if path.endswith(".wav"):
        samples = decode_wav(full)
    elif mpg123 is not None:
        samples = decode_mp3(mpg123, full)
    else:
        return
    if not samples or max(abs(min(samples)), max(samples)) < 1000:
        rep.fail(path, "decodes to silence or nothing")
        return
    if path in loops:
        check_seam(rep, path, samples)


def check_font(rep, full, path):
    try:
        ttf = ctypes.CDLL("libSDL2_ttf-2.0.so.0")
    except OSError:
        return
    ttf.TTF_OpenFont.restype = ctypes.c_void_p
    ttf.TTF_OpenFont.argtypes = [ctypes.c_char_p, ctypes.c_int]
    ttf.TTF_CloseFont.argtypes = [ctypes.c_void_p]
    if ttf.TTF_Init() != 0:
        return
    font = ttf.TTF_OpenFont(full.encode(), 25)
    if not font:
        rep.fail(path, "SDL_ttf cannot open it")
    else:
        ttf.TTF_CloseFont(font)
    ttf.TTF_Quit()


def main():
    ap = argparse.ArgumentParser(description="Check the packaged assets.")
    ap.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    ap.add_argument("--manifest", default=os.path.join(HERE, "manifest.txt"))
    args = ap.parse_args()
    import sounds
    rep = Report()
    listed = [line.strip() for line in open(args.manifest, encoding="utf-8") if line.strip()]
    if listed != sorted(set(listed)):
        rep.fail(args.manifest, "is not sorted or repeats a path")
    shipped = set()
    for base, _dirs, names in os.walk(args.assets):
        for name in names:
            if name.startswith("."):
                continue  # the host's asset-folder marker
            shipped.add(os.path.relpath(os.path.join(base, name), args.assets).replace(os.sep, "/"))
    for extra in sorted(shipped - set(listed)):
        rep.fail(extra, "is shipped but not in the manifest")
    mpg123 = load_mpg123()
    total = 0
    for path in listed:
        full = os.path.join(args.assets, path)
        if not os.path.isfile(full):
            rep.fail(path, "is missing")
            continue
        total += os.path.getsize(full)
        if path.endswith(".png"):
            check_png(rep, full, path)
        elif path.endswith(".plist"):
            check_plist(rep, full, path)
        elif path.endswith((".mp3", ".wav")):
            check_sound(rep, full, path, mpg123, sounds.LOOPS)
        elif path.endswith(".ttf"):
            check_font(rep, full, path)
        elif os.path.getsize(full) == 0:
            rep.fail(path, "is empty")
    if total > LIMIT_BYTES:
        rep.fail(args.assets, "holds %.1f MB, more than %d MB" % (total / 1048576.0, LIMIT_BYTES // 1048576))
    for e in rep.errors:
        print("check: " + e)
    print("check: %d files, %.1f MB, %s" % (len(listed), total / 1048576.0,
                                           "OK" if not rep.errors else "%d problems" % len(rep.errors)))
    return 1 if rep.errors else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets (corpus/<target>/): the game's own particle files,
and the crafted files of the bad-file tests, kept small (a giant picture is its header)."""
import base64
import gzip
import pathlib
import shutil
import struct
import zlib

HERE = pathlib.Path(__file__).resolve().parent
ASSETS = HERE.parent.parent / "assets"


def png(width, height, header_only=False):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 1, 0, 0, 0, 0))
    if header_only:
        return out
    rows = (b"\0" * (1 + (width + 7) // 8)) * height
    return out + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def embedded(picture):
    return base64.b64encode(gzip.compress(picture, mtime=0)).decode()


def plist(extra=""):
    keys = (
        "<key>emitterType</key><real>0</real>\n<key>maxParticles</key><real>40</real>\n"
        "<key>duration</key><real>-1</real>\n<key>angleVariance</key><real>360</real>\n"
        "<key>speed</key><real>150</real>\n<key>particleLifespan</key><real>1</real>\n"
        "<key>startParticleSize</key><real>16</real>\n<key>finishParticleSize</key><real>-1</real>\n"
        "<key>startColorAlpha</key><real>1</real>\n"
        "<key>blendFuncSource</key><integer>770</integer>\n"
        "<key>blendFuncDestination</key><integer>1</integer>\n"
    )
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n<dict>\n'
            + keys + extra + "</dict>\n</plist>\n").encode()


def texture(data):
    return "<key>textureImageData</key><string>" + data + "</string>\n"


CORPUS = {
    "particle_file": {
        **{p.name: p.read_bytes() for p in sorted(ASSETS.rglob("*.plist"))},
        "embedded-8px.plist": plist(texture(embedded(png(8, 8)))),
        "embedded-giant-header.plist": plist(texture(embedded(png(16384, 16384, True)))),
        "embedded-not-gzip.plist": plist(texture(base64.b64encode(b"plain").decode())),
        "too-much-drawing.plist": plist("<key>maxParticles</key><real>5000</real>"
                                        "<key>startParticleSize</key><real>4096</real>"
                                        "<key>particleLifespan</key><real>10</real>\n"),
        "radius-mode.plist": plist("<key>emitterType</key><real>1</real>"
                                   "<key>maxRadius</key><real>100</real>"
                                   "<key>minRadius</key><real>-1</real>"
                                   "<key>rotatePerSecond</key><real>90</real>\n"),
        "deep.plist": b"<plist><dict><key>x</key>" + b"<dict>" * 20 + b"</dict>" * 20
        + b"</dict></plist>",
    },
    "picture": {
        "8px.png": png(8, 8),
        "giant-header.png": png(16384, 16384, True),
        "4097x1.png": png(4097, 1),
        "truncated.png": png(8, 8)[:-20],
        "bmp.bmp": b"BM" + b"\0" * 60,
        "zero-bytes.png": b"",
    },
    "script": {
        "every-command.txt": b"# a comment\nwait 0.5\ndown 100 200\nmove 120 220 1\nup 120 220\n"
        b"tap 480 320 2\ndrag 10 10 900 600 0.25 3\nkey back\nscreenshot shot.png\ndump tree.json\n",
        "bad-line.txt": b"wait 1\ntap 1\n",
        "long-wait.txt": b"wait 1e30\n",
    },
    "options": {
        "headless.args": b"--headless\0--frames\0" b"10\0--seed\0" b"7",
        "window.args": b"--window\0" b"1280x720\0--fullscreen",
        "interstitial.args": b"--interstitial\0after:2.5\0--seconds\0" b"3",
        "help.args": b"--help",
        "bad.args": b"--window\0" b"12x",
    },
    "asset_path": {
        "plain": b"washing scene/bg.png",
        "parent": b"../outside.png",
        "absolute": b"/etc/passwd",
        "inner-parent": b"a/../b.png",
        "nul-then-parent": b"a/..\0/b.png",
        "dots": b"...//./x",
    },
}

for target, files in CORPUS.items():
    folder = HERE / "corpus" / target
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    for name, data in files.items():
        (folder / name).write_bytes(data)

# Particle files in the common particle-editor XML property-list format, and
# their textures (PNG beside each plist, named relative to the plist's folder).
import math
import os

import cairo

import style as S

GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA = 1, 770, 771

BASE = {
    "emitterType": 0, "duration": -1.0, "maxParticles": 100,
    "angle": 90.0, "angleVariance": 0.0, "speed": 0.0, "speedVariance": 0.0,
    "gravityx": 0.0, "gravityy": 0.0, "radialAcceleration": 0.0, "radialAccelVariance": 0.0,
    "tangentialAcceleration": 0.0, "tangentialAccelVariance": 0.0,
    "particleLifespan": 1.0, "particleLifespanVariance": 0.0,
    "startParticleSize": 16.0, "startParticleSizeVariance": 0.0,
    "finishParticleSize": 16.0, "finishParticleSizeVariance": 0.0,
    "rotationStart": 0.0, "rotationStartVariance": 0.0, "rotationEnd": 0.0, "rotationEndVariance": 0.0,
    "sourcePositionx": 0.0, "sourcePositiony": 0.0,
    "sourcePositionVariancex": 0.0, "sourcePositionVariancey": 0.0,
    "maxRadius": 0.0, "maxRadiusVariance": 0.0, "minRadius": 0.0, "minRadiusVariance": 0.0,
    "rotatePerSecond": 0.0, "rotatePerSecondVariance": 0.0,
    "blendFuncSource": GL_SRC_ALPHA, "blendFuncDestination": GL_ONE_MINUS_SRC_ALPHA,
}


def colours(start, finish, start_var=(0, 0, 0, 0), finish_var=(0, 0, 0, 0)):
    keys = {}
    for prefix, values in (("startColor", start), ("finishColor", finish),
                           ("startColorVariance", start_var), ("finishColorVariance", finish_var)):
        for name, v in zip(("Red", "Green", "Blue", "Alpha"), values):
            keys[prefix + name] = float(v)
    return keys


def firework(rgb, speed):
    """A burst for the celebration: about 60 big star sparks thrown out in
    0.15 s, braking hard, dropping a little and fading over about 1.4 s. The
    engine emits maxParticles / lifespan sparks a second, so the cap is about
    nine times the sparks one burst throws. The four colours fire together from one
    point, each at its own speed, so they open as rings one inside another."""
    d = dict(BASE)
    d.update({
        "duration": 0.15, "maxParticles": 560, "angle": 90.0, "angleVariance": 180.0,
        "speed": float(speed), "speedVariance": 15.0, "gravityy": -90.0,
        # braking towards the centre, never enough to turn a spark back in its
        # longest life (speed - 0.62 speed x 1.55 s stays above zero)
        "radialAcceleration": -0.6 * speed, "radialAccelVariance": 0.02 * speed,
        "particleLifespan": 1.4, "particleLifespanVariance": 0.15,
        "startParticleSize": 36.0, "startParticleSizeVariance": 4.0,
        "finishParticleSize": 14.0, "finishParticleSizeVariance": 3.0,
        "rotationEnd": 240.0, "rotationEndVariance": 120.0,
        "sourcePositionVariancex": 4.0, "sourcePositionVariancey": 4.0,
        # plain alpha blending: added light would wash out over the pale rooms
        "blendFuncSource": GL_SRC_ALPHA, "blendFuncDestination": GL_ONE_MINUS_SRC_ALPHA,
        "textureFileName": "fW_spark.png",
    })
    d.update(colours(rgb + (1.0,), tuple(c * 0.85 for c in rgb) + (0.0,), (0.04, 0.04, 0.04, 0.0)))
    return d


def bubbles_fullscreen():
    """Bubbles rising over the whole screen for ever; the stages set the
    count and spread."""
    d = dict(BASE)
    d.update({
        "duration": -1.0, "maxParticles": 80, "angle": 90.0, "angleVariance": 12.0,
        "speed": 70.0, "speedVariance": 30.0, "gravityy": 8.0, "tangentialAccelVariance": 12.0,
        "particleLifespan": 6.0, "particleLifespanVariance": 2.0,
        "startParticleSize": 34.0, "startParticleSizeVariance": 20.0,
        "finishParticleSize": 46.0, "finishParticleSizeVariance": 20.0,
        "sourcePositionVariancex": 480.0, "sourcePositionVariancey": 60.0,
        "textureFileName": "bubbleparticle.png",
    })
    d.update(colours((1, 1, 1, 0.85), (1, 1, 1, 0.15), (0.05, 0.05, 0.05, 0.1)))
    return d


def bubbles_soap():
    """Soap bubbles welling up around a machine's door while it washes."""
    d = dict(BASE)
    d.update({
        "duration": -1.0, "maxParticles": 45, "angle": 90.0, "angleVariance": 70.0,
        "speed": 45.0, "speedVariance": 20.0, "gravityy": 25.0,
        "particleLifespan": 2.0, "particleLifespanVariance": 0.8,
        "startParticleSize": 24.0, "startParticleSizeVariance": 12.0,
        "finishParticleSize": 14.0, "finishParticleSizeVariance": 6.0,
        "sourcePositionVariancex": 60.0, "sourcePositionVariancey": 60.0,
        "textureFileName": "bubblesSoap.png",
    })
    d.update(colours((0.9, 0.97, 1, 0.95), (1, 0.9, 1, 0.0), (0.1, 0.05, 0.05, 0.05)))
    return d


# The stage turns the emitter by -70 degrees (counter-clockwise) on the shower
# head, and the engine turns emission and gravity with it: a file angle of a
# gives a world angle of a + 70. The spray leaves at world 260 (down, a little
# away from the handle) onto the van, and gravity, given in the emitter's
# space, is turned back by 70 so that it still pulls straight down.
SHOWER_TURN = 70.0
SHOWER_WORLD_ANGLE = 260.0


def shower_spray():
    """Water from the shower head: a narrow fast jet of drops down onto the
    van, bending a little under its weight."""
    g = 220.0
    down = math.radians(270.0 - SHOWER_TURN)
    d = dict(BASE)
    d.update({
        "duration": -1.0, "maxParticles": 160, "angle": SHOWER_WORLD_ANGLE - SHOWER_TURN,
        "angleVariance": 9.0, "speed": 330.0, "speedVariance": 50.0,
        "gravityx": round(g * math.cos(down), 3), "gravityy": round(g * math.sin(down), 3),
        "particleLifespan": 0.7, "particleLifespanVariance": 0.15,
        "startParticleSize": 12.0, "startParticleSizeVariance": 4.0,
        "finishParticleSize": 6.0, "finishParticleSizeVariance": 2.0,
        "sourcePositionVariancex": 6.0, "sourcePositionVariancey": 6.0,
        "textureFileName": "shower_particle.png",
    })
    # a little deeper than the pale van so the jet shows on its white side
    d.update(colours((0.55, 0.8, 1, 1.0), (0.45, 0.72, 1, 0.3), (0.05, 0.05, 0.0, 0.0)))
    return d


PLISTS = {
    # four rings: yellow innermost, then green, red, blue outermost
    "Sounds/fW_Yellow.plist": lambda: firework((1.0, 0.82, 0.1), 250),
    "Sounds/fW_Green.plist": lambda: firework((0.2, 0.9, 0.3), 285),
    "Sounds/fW_Red.plist": lambda: firework((1.0, 0.22, 0.25), 320),
    "Sounds/fW_Blue.plist": lambda: firework((0.25, 0.5, 1.0), 355),
    "bubbleparticle.plist": bubbles_fullscreen,
    "bubblesSoap.plist": bubbles_soap,
    "shower_particle.plist": shower_spray,
}


def plist_text(d):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
             '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>"]
    for key in sorted(d):
        v = d[key]
        lines.append("\t<key>%s</key>" % key)
        if isinstance(v, str):
            lines.append("\t<string>%s</string>" % v)
        elif isinstance(v, int):
            lines.append("\t<integer>%d</integer>" % v)
        else:
            lines.append("\t<real>%s</real>" % repr(float(v)))
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


# ---- textures (white or pale, so that the start and finish colours tint them)


def spark(size=48):
    """A bright five-pointed star in a soft glow; its grey rim takes a deeper
    shade of the spark's colour, so the star stays clear over pale rooms."""
    surf, ctx = S.new_surface(size, size)
    c = size / 2
    g = cairo.RadialGradient(c, c, 0, c, c, c)
    g.add_color_stop_rgba(0, 1, 1, 1, 0.7)
    g.add_color_stop_rgba(0.45, 1, 1, 1, 0.35)
    g.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.set_source(g)
    ctx.paint()
    S.star_path(ctx, c, c, c * 0.8, c * 0.36, 5, -90)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.fill_preserve()
    ctx.set_source_rgba(0.55, 0.55, 0.55, 1)
    ctx.set_line_width(size * 0.05)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()
    return surf


def bubble(size=64, tint=False):
    surf, ctx = S.new_surface(size, size)
    c = size / 2
    r = c - 2
    g = cairo.RadialGradient(c, c, r * 0.6, c, c, r)
    g.add_color_stop_rgba(0, 1, 1, 1, 0.05)
    g.add_color_stop_rgba(0.85, 1, 1, 1, 0.35)
    g.add_color_stop_rgba(1, 1, 1, 1, 0.9)
    ctx.arc(c, c, r, 0, 2 * math.pi)
    ctx.set_source(g)
    ctx.fill()
    if tint:
        for i, col in enumerate(((1, 0.7, 0.9), (0.7, 0.85, 1), (0.8, 1, 0.8))):
            ctx.new_path()
            ctx.arc(c, c, r - 3, math.radians(20 + i * 40), math.radians(60 + i * 40))
            ctx.set_source_rgba(*col, 0.7)
            ctx.set_line_width(3)
            ctx.stroke()
    ctx.arc(c, c, r, 0, 2 * math.pi)
    ctx.set_source_rgba(0.55, 0.75, 0.95, 0.9)
    ctx.set_line_width(2)
    ctx.stroke()
    S.highlight(ctx, c - r * 0.6, c - r * 0.7, r * 0.55, r * 0.3, 0.95)
    S.circle(ctx, c + r * 0.45, c + r * 0.4, r * 0.08, (1, 1, 1, 0.8), 0)
    return surf


def droplet(size=24):
    surf, ctx = S.new_surface(size, size)
    c = size / 2
    g = cairo.RadialGradient(c - 2, c - 2, 1, c, c, c - 1)
    g.add_color_stop_rgba(0, 1, 1, 1, 1)
    g.add_color_stop_rgba(0.6, 1, 1, 1, 0.75)
    g.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.arc(c, c, c - 1, 0, 2 * math.pi)
    ctx.set_source(g)
    ctx.fill()
    return surf


TEXTURES = {
    "Sounds/fW_spark.png": spark,
    "bubbleparticle.png": bubble,
    "bubblesSoap.png": lambda: bubble(48, True),
    "shower_particle.png": droplet,
}


def make_all(out):
    written = []
    for path, fn in sorted(PLISTS.items()):
        dest = os.path.join(out, path)
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        with open(dest, "w", encoding="utf-8") as f:
            f.write(plist_text(fn()))
        written.append(path)
    for path, fn in sorted(TEXTURES.items()):
        S.save(fn(), out, path)
        written.append(path)
    return written

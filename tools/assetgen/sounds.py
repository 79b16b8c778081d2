# Every sound of the game, synthesized in plain Python (fixed seeds), written
# as WAV and encoded to MP3 with lame. Looping sounds are built sample-periodic
# (noise and modulation repeat exactly, filters run to their steady state), and
# lame's gapless tag lets the decoder drop its padding, so they loop cleanly.
import array
import math
import os
import random
import subprocess
import tempfile
import wave

RATE = 44100
MP3_KBPS = "96"


# ---- building blocks


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_into(buf, sound, at, gain=1.0, wrap=False):
    """Adds sound into buf at sample `at`; with wrap the tail continues at the
    start of buf (what a loop hears after its end)."""
    n = len(buf)
    for i, v in enumerate(sound):
        j = at + i
        if j >= n:
            if not wrap:
                break
            j %= n
        buf[j] += v * gain


def envelope(n, attack, release, hold_level=1.0):
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    env = []
    for i in range(n):
        e = hold_level
        if i < a:
            e *= i / a
        if i > n - r:
            e *= max(0.0, (n - i) / r)
        env.append(e)
    return env


def tone(freq, seconds, harmonics=((1, 1.0),), decay=None, attack=0.005, release=0.03, sweep_to=None):
    n = int(seconds * RATE)
    out = []
    phase = [0.0] * len(harmonics)
    for i in range(n):
        t = i / RATE
        f = freq if sweep_to is None else freq * (sweep_to / freq) ** (i / n)
        v = 0.0
        for k, (mult, amp) in enumerate(harmonics):
            phase[k] += 2 * math.pi * f * mult / RATE
            v += amp * math.sin(phase[k])
        if decay:
            v *= math.exp(-t / decay)
        out.append(v)
    env = envelope(n, attack, release)
    return [v * e for v, e in zip(out, env)]


def noise(seconds, seed):
    r = random.Random(seed)
    return [r.uniform(-1, 1) for _ in range(int(seconds * RATE))]


def lowpass(x, cutoff, passes=1, periodic=False):
    """One-pole low-pass; periodic input runs through twice first so that the
    output starts in its steady state and stays seamless when looped."""
    a = math.exp(-2 * math.pi * cutoff / RATE)
    for _ in range(passes):
        y = 0.0
        if periodic:
            for v in x:
                y = (1 - a) * v + a * y
            for v in x:
                y = (1 - a) * v + a * y
        out = []
        for v in x:
            y = (1 - a) * v + a * y
            out.append(y)
        x = out
    return x


def highpass(x, cutoff, periodic=False):
    low = lowpass(x, cutoff, 1, periodic)
    return [v - l for v, l in zip(x, low)]


def bandpass(x, lo, hi, periodic=False):
    return highpass(lowpass(x, hi, 2, periodic), lo, periodic)


def scale_to(x, peak):
    m = max(1e-9, max(abs(v) for v in x))
    return [v * peak / m for v in x]


def fade(x, fade_in=0.002, fade_out=0.01):
    n = len(x)
    a, b = int(fade_in * RATE), int(fade_out * RATE)
    out = list(x)
    for i in range(min(a, n)):
        out[i] *= i / a
    for i in range(min(b, n)):
        out[n - 1 - i] *= i / b
    return out


def sprinkle_bubbles(out, seed, count, lo, hi, gain, length=0.05, decay=0.015, rise=1.8, attack=0.001):
    """Little rising blips at fixed random places of a loop; a blip that runs
    past the end continues at the start."""
    r = random.Random(seed)
    secs = len(out) / RATE
    for _ in range(count):
        f = r.uniform(lo, hi)
        mix_into(out, tone(f, length, decay=decay, attack=attack, sweep_to=f * rise), int(r.uniform(0, secs) * RATE),
                 gain, wrap=True)


def lfo(n, cycles, depth, base=1.0, phase=0.0):
    """A modulation with a whole number of cycles over n samples (loops)."""
    return [base + depth * math.sin(2 * math.pi * cycles * i / n + phase) for i in range(n)]


# ---- effects


def click():
    t = tone(2400, 0.03, ((1, 1.0), (2.1, 0.4)), decay=0.006, attack=0.0005, release=0.005)
    n = bandpass(noise(0.03, 11), 1500, 6000)
    n = [v * math.exp(-i / (0.004 * RATE)) for i, v in enumerate(n)]
    return scale_to([a + 2.0 * b for a, b in zip(t, n)], 0.8)


def pop():
    t = tone(320, 0.09, ((1, 1.0), (2, 0.25)), decay=0.03, attack=0.001, release=0.02, sweep_to=1300)
    return scale_to(fade(t), 0.85)


def put_back():
    swish = bandpass(noise(0.16, 21), 500, 3000)
    swish = [v * math.sin(math.pi * i / len(swish)) for i, v in enumerate(swish)]
    thud = tone(150, 0.16, ((1, 1.0), (2, 0.3)), decay=0.05, attack=0.001, release=0.04, sweep_to=80)
    out = silence(0.26)
    mix_into(out, swish, 0, 0.5)
    mix_into(out, thud, int(0.1 * RATE), 1.0)
    return scale_to(fade(out), 0.8)


def button():
    out = silence(0.14)
    mix_into(out, tone(880, 0.06, ((1, 1), (3, 0.2)), decay=0.04, attack=0.002), 0)
    mix_into(out, tone(1320, 0.08, ((1, 1), (3, 0.2)), decay=0.05, attack=0.002), int(0.055 * RATE))
    return scale_to(fade(out), 0.55)


def big_stars():
    """The celebration: a rising run of chimes over crackling sparkles."""
    out = silence(1.9)
    notes = [1046.5, 1318.5, 1568.0, 2093.0, 2637.0]
    for i, f in enumerate(notes):
        mix_into(out, tone(f, 1.0, ((1, 1), (2.76, 0.3), (5.4, 0.1)), decay=0.35, attack=0.002),
                 int(i * 0.09 * RATE), 0.55)
    mix_into(out, tone(2093.0, 1.2, ((1, 1), (2.76, 0.25)), decay=0.5, attack=0.002), int(0.5 * RATE), 0.5)
    r = random.Random(31)
    for k in range(26):
        at = r.uniform(0.05, 1.5)
        burst = highpass(noise(0.02, 100 + k), 3000)
        burst = [v * math.exp(-i / (0.004 * RATE)) for i, v in enumerate(burst)]
        mix_into(out, burst, int(at * RATE), r.uniform(0.3, 0.7))
    return scale_to(fade(out, 0.002, 0.3), 0.8)


def game_start():
    """The machine is done: a bright four-note jingle."""
    out = silence(1.3)
    for i, f in enumerate((523.25, 659.25, 783.99)):
        mix_into(out, tone(f, 0.25, ((1, 1), (2, 0.3), (3, 0.15)), decay=0.15, attack=0.003), int(i * 0.13 * RATE), 0.8)
    mix_into(out, tone(1046.5, 0.9, ((1, 1), (2, 0.3), (3, 0.1)), decay=0.35, attack=0.003), int(0.39 * RATE))
    mix_into(out, tone(1318.5, 0.9, ((1, 1), (2, 0.2)), decay=0.35, attack=0.003), int(0.39 * RATE), 0.5)
    return scale_to(fade(out, 0.002, 0.2), 0.8)


# ---- loops (each exactly periodic over its length)


def drum_loop():
    """Washing drum: a low rumble and a water swish on every half turn."""
    secs = 2.0
    n = int(secs * RATE)
    rumble = lowpass(noise(secs, 41), 180, 2, periodic=True)
    swish = bandpass(noise(secs, 42), 300, 2500, periodic=True)
    hum = [math.sin(2 * math.pi * 55 * i / RATE) * 0.3 for i in range(n)]  # 110 whole cycles
    turn = [max(0.0, math.sin(2 * math.pi * 2 * i / n)) ** 2 for i in range(n)]
    out = [r * 3.0 + s * (0.25 + 1.2 * t) + h for r, s, t, h in zip(rumble, swish, turn, hum)]
    return scale_to(out, 0.6)


def blower_loop():
    """Blow-dryer: motor whine over rushing air."""
    secs = 2.0
    n = int(secs * RATE)
    air = bandpass(noise(secs, 51), 400, 5000, periodic=True)
    motor = [0.25 * math.sin(2 * math.pi * 180 * i / RATE) + 0.12 * math.sin(2 * math.pi * 360 * i / RATE)
             + 0.06 * math.sin(2 * math.pi * 540 * i / RATE) for i in range(n)]
    wob = lfo(n, 6, 0.08)
    out = [(a + m) * w for a, m, w in zip(air, motor, wob)]
    return scale_to(out, 0.55)


def rub_loop():
    """Scrubbing: two brush strokes a second, each a rising and falling rasp."""
    secs = 1.0
    n = int(secs * RATE)
    rasp = bandpass(noise(secs, 61), 800, 6000, periodic=True)
    grain = lowpass(noise(secs, 62), 60, 1, periodic=True)
    strokes = [abs(math.sin(2 * math.pi * 2 * i / n)) ** 1.5 for i in range(n)]
    out = [r * (0.15 + s) * (1 + 3 * g) for r, s, g in zip(rasp, strokes, grain)]
    return scale_to(out, 0.55)


def soap_loop():
    """Sponge: wet squelch strokes with little bubble pops."""
    secs = 1.5
    n = int(secs * RATE)
    wet = bandpass(noise(secs, 71), 200, 2000, periodic=True)
    strokes = [max(0.0, math.sin(2 * math.pi * 2 * i / n)) ** 2 + 0.1 for i in range(n)]
    out = [w * s for w, s in zip(wet, strokes)]
    sprinkle_bubbles(out, 72, 9, 500, 1100, 0.12)
    return scale_to(out, 0.85)


def shower_loop():
    """Shower: a bright, even hiss of spray."""
    secs = 2.0
    n = int(secs * RATE)
    spray = bandpass(noise(secs, 81), 1200, 9000, periodic=True)
    body = bandpass(noise(secs, 82), 250, 1200, periodic=True)
    wob = lfo(n, 3, 0.1)
    out = [(s + 0.5 * b) * w for s, b, w in zip(spray, body, wob)]
    return scale_to(out, 0.5)


def water_loop():
    """Running tap water: a softer rush with gurgling bubbles."""
    secs = 3.0
    n = int(secs * RATE)
    rush = bandpass(noise(secs, 91), 300, 3500, periodic=True)
    wob = lfo(n, 5, 0.15)
    out = [v * w for v, w in zip(rush, wob)]
    sprinkle_bubbles(out, 92, 30, 400, 900, 0.15, length=0.06, decay=0.02, rise=1.5, attack=0.002)
    return scale_to(out, 0.5)


# ---- the title tune: 16 bars at 120 bpm (32 s), notes that ring past the end
# continue at the start, so the loop is seamless

NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def freq(name):
    semis = NOTE[name[0]] + (12 * (int(name[-1]) + 1)) - 69
    return 440.0 * 2 ** (semis / 12.0)


CHORDS = ["C", "Am", "F", "G", "C", "Am", "F", "G", "F", "G", "Em", "Am", "F", "G", "C", "G"]
CHORD_NOTES = {"C": ("C3", "E4", "G4", "C5"), "Am": ("A2", "A3", "C4", "E4"), "F": ("F2", "F3", "A3", "C4"),
               "G": ("G2", "G3", "B3", "D4"), "Em": ("E2", "E3", "G3", "B3")}
MELODY = [  # (note, eighths) per bar
    [("E5", 2), ("G5", 1), ("E5", 1), ("C5", 2), ("D5", 2)],
    [("E5", 2), ("C5", 1), ("A4", 1), ("A4", 4)],
    [("F5", 2), ("A5", 1), ("F5", 1), ("C5", 2), ("F5", 2)],
    [("G5", 1), ("F5", 1), ("E5", 1), ("D5", 1), ("B4", 2), ("G4", 2)],
    [("E5", 2), ("G5", 1), ("E5", 1), ("C5", 2), ("D5", 2)],
    [("E5", 2), ("A5", 1), ("G5", 1), ("E5", 4)],
    [("F5", 1), ("E5", 1), ("D5", 1), ("C5", 1), ("A4", 2), ("C5", 2)],
    [("D5", 2), ("B4", 1), ("D5", 1), ("G5", 4)],
    [("A5", 2), ("G5", 1), ("F5", 1), ("C5", 2), ("F5", 2)],
    [("B5", 2), ("A5", 1), ("G5", 1), ("D5", 4)],
    [("G5", 2), ("E5", 1), ("G5", 1), ("B5", 2), ("G5", 2)],
    [("A5", 1), ("G5", 1), ("E5", 1), ("C5", 1), ("A4", 4)],
    [("F5", 1), ("G5", 1), ("A5", 2), ("C6", 2), ("A5", 2)],
    [("G5", 1), ("F5", 1), ("E5", 1), ("D5", 1), ("B4", 2), ("D5", 2)],
    [("C5", 2), ("E5", 1), ("G5", 1), ("C6", 4)],
    [("B5", 2), ("G5", 1), ("D5", 1), ("G4", 4)],
]


def music():
    beat = 0.5
    eighth = beat / 2
    bars = len(CHORDS)
    out = silence(bars * 4 * beat)
    cache = {}

    def note(kind, f, secs):
        key = (kind, round(f, 2), secs)
        if key not in cache:
            if kind == "lead":
                cache[key] = tone(f, secs + 0.12, ((1, 1.0), (2, 0.35), (3, 0.18)), decay=0.6, attack=0.01,
                                  release=0.1)
            elif kind == "mallet":
                cache[key] = tone(f, 0.5, ((1, 1.0), (4, 0.25)), decay=0.18, attack=0.002, release=0.05)
            else:
                cache[key] = tone(f, secs, ((1, 1.0), (2, 0.25), (3, 0.1)), decay=0.4, attack=0.005, release=0.05)
        return cache[key]

    kick = tone(110, 0.18, decay=0.06, attack=0.001, release=0.05, sweep_to=45)
    snare = [v * math.exp(-i / (0.03 * RATE)) for i, v in enumerate(bandpass(noise(0.15, 7), 900, 6000))]
    hat = [v * math.exp(-i / (0.008 * RATE)) for i, v in enumerate(highpass(noise(0.05, 8), 6000))]
    for b in range(bars):
        start = b * 4 * beat
        chord = CHORD_NOTES[CHORDS[b]]
        # melody
        t = start
        for name, length in MELODY[b]:
            mix_into(out, note("lead", freq(name), length * eighth * 0.9), int(t * RATE), 0.30, wrap=True)
            t += length * eighth
        # mallet arpeggio on eighths
        arp = [chord[1], chord[2], chord[3], chord[2]] * 2
        for k, name in enumerate(arp):
            mix_into(out, note("mallet", freq(name), 0.5), int((start + k * eighth) * RATE), 0.13, wrap=True)
        # bass: root and fifth on the beats
        root = freq(chord[0])
        for k in range(4):
            f = root if k % 2 == 0 else root * 1.5
            mix_into(out, note("bass", f, beat * 0.9), int((start + k * beat) * RATE), 0.34, wrap=True)
        # drums
        for k in range(4):
            at = int((start + k * beat) * RATE)
            mix_into(out, kick if k % 2 == 0 else snare, at, 0.5 if k % 2 == 0 else 0.22, wrap=True)
        for k in range(8):
            mix_into(out, hat, int((start + k * eighth) * RATE), 0.08 if k % 2 else 0.12, wrap=True)
    # a little under the effects, which play over it all game long
    return scale_to(out, 0.6)


# ---- files

SOUNDS = {
    "Sounds/click.mp3": click,
    "Sounds/bubble_pop-01.mp3": pop,
    "Sounds/tool_back_to_place.mp3": put_back,
    "Sounds/button_press 2.mp3": button,
    "Sounds/bigstars.mp3": big_stars,
    "game start.mp3": game_start,
    "wahmachine.mp3": drum_loop,
    "Sounds/machine.mp3": blower_loop,
    "Sounds/Rub 2.mp3": rub_loop,
    "Sounds/soap rub.wav": soap_loop,
    "Sounds/shower.mp3": shower_loop,
    "Sounds/water.mp3": water_loop,
    "Sounds/bg.mp3": music,
}
LOOPS = {"wahmachine.mp3", "Sounds/machine.mp3", "Sounds/Rub 2.mp3", "Sounds/soap rub.wav", "Sounds/shower.mp3",
         "Sounds/water.mp3", "Sounds/bg.mp3"}


def write_wav(samples, path):
    data = array.array("h", (max(-32767, min(32767, int(round(v * 32767)))) for v in samples))
    if data.itemsize != 2:
        raise RuntimeError("16-bit samples needed")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def make_all(out):
    written = []
    with tempfile.TemporaryDirectory() as tmp:
        for path, fn in sorted(SOUNDS.items()):
            dest = os.path.join(out, path)
            os.makedirs(os.path.dirname(dest), exist_ok=True)
            samples = fn()
            if path.endswith(".wav"):
                write_wav(samples, dest)
            else:
                wav = os.path.join(tmp, "sound.wav")
                write_wav(samples, wav)
                subprocess.run(["lame", "--quiet", "-m", "m", "-b", MP3_KBPS, "--resample", "44.1", wav, dest],
                               check=True)
            written.append(path)
    return written

#!/usr/bin/env python3
"""Synthesises the game's sounds into data/Sound/ (mono, 22050 Hz, 16-bit WAV).

    python3 tools/soundgen/soundgen.py [OUTPUT_DIR]

Everything is made from sine partials with soft attacks and smooth decays, so nothing
clicks or buzzes; the output is the same on every run. The music is rendered into a ring
buffer, so the tails of its last bar ring on into its first and the loop has no seam.
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
TWO_PI = 2.0 * math.pi


def freq(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def render_partials(out, start, f0, partials, duration, attack, decay, gain, ring=False):
    """Adds a tone of sine partials [(ratio, level, decay scale)] to out from sample start.

    The envelope rises over `attack` seconds (a half cosine) and falls exponentially with time
    constant `decay`, reaching zero smoothly over the last 20 ms of `duration`.
    """
    n = int(duration * RATE)
    size = len(out)
    fade = int(0.02 * RATE)
    steps = [(TWO_PI * f0 * ratio / RATE, level, decay * scale) for ratio, level, scale in partials]
    for i in range(n):
        t = i / RATE
        env = 0.5 - 0.5 * math.cos(math.pi * t / attack) if t < attack else 1.0
        if i > n - fade:
            env *= (n - i) / fade
        v = 0.0
        for step, level, tau in steps:
            v += level * math.exp(-t / tau) * math.sin(step * i)
        j = start + i
        if ring:
            j %= size
        elif j >= size:
            break
        out[j] += gain * env * v


BELL = [(1.0, 1.0, 1.0), (2.0, 0.28, 0.55), (3.01, 0.08, 0.35), (4.2, 0.03, 0.2)]
PLUCK = [(1.0, 1.0, 1.0), (2.0, 0.18, 0.5), (4.0, 0.05, 0.25)]
PURE = [(1.0, 1.0, 1.0), (2.0, 0.12, 0.6)]


def normalise(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    # Remove any offset first, then scale to the wanted peak.
    mean = sum(samples) / len(samples)
    return [(s - mean) * peak / top for s in samples]


def write_wav(path, samples):
    frames = bytearray()
    for s in samples:
        v = int(round(max(-1.0, min(1.0, s)) * 32767))
        frames += struct.pack("<h", v)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def click():
    # A soft wooden tick: a low-pitched blip that is over in a few hundredths of a second.
    out = silence(0.07)
    render_partials(out, 0, 1180.0, [(1.0, 1.0, 1.0), (2.7, 0.25, 0.4)], 0.07, 0.002, 0.011, 1.0)
    render_partials(out, 0, 590.0, PURE, 0.07, 0.002, 0.018, 0.5)
    return normalise(out, 0.6)


def collect():
    # Three rising bell notes, G5 C6 E6.
    out = silence(0.75)
    for k, midi in enumerate((79, 84, 88)):
        render_partials(out, int(k * 0.075 * RATE), freq(midi), BELL, 0.75 - k * 0.075, 0.004, 0.22, 1.0)
    return normalise(out, 0.7)


def earn():
    # A small coin: B5 then E6, short and bright but never sharp.
    out = silence(0.4)
    render_partials(out, 0, freq(83), BELL, 0.4, 0.003, 0.09, 0.8)
    render_partials(out, int(0.06 * RATE), freq(88), BELL, 0.34, 0.003, 0.14, 1.0)
    return normalise(out, 0.6)


def grade_up():
    # A rising C major arpeggio that settles into its chord.
    out = silence(1.7)
    notes = (72, 76, 79, 84)
    for k, midi in enumerate(notes):
        render_partials(out, int(k * 0.09 * RATE), freq(midi), BELL, 1.7 - k * 0.09, 0.005, 0.45, 0.8)
    chord_at = int(0.4 * RATE)
    for midi in notes[:3]:
        render_partials(out, chord_at, freq(midi), PURE, 1.3, 0.12, 0.5, 0.35)
    return normalise(out, 0.7)


def bgm():
    # Eight calm bars at 90 beats a minute: C Am F G C Em F G, soft pads, a low bass, a
    # plucked arpeggio in eighths, and a simple bell melody over the second half.
    beat = 60.0 / 90.0
    bar = 4 * beat
    bars = [
        (48, (60, 64, 67)), (45, (57, 60, 64)), (41, (57, 60, 65)), (43, (59, 62, 67)),
        (48, (60, 64, 67)), (40, (59, 64, 67)), (41, (57, 60, 65)), (43, (59, 62, 67)),
    ]
    out = [0.0] * int(round(len(bars) * bar * RATE))
    pad = [(1.0, 1.0, 1.0), (1.0015, 0.6, 1.0), (0.9985, 0.6, 1.0), (2.0, 0.1, 1.0)]
    for b, (root, chord) in enumerate(bars):
        t0 = b * bar
        for midi in chord:
            render_partials(out, int(t0 * RATE), freq(midi), pad, bar + 0.9, 0.7, 3.0, 0.10, ring=True)
        for half in (0, 2):
            render_partials(out, int((t0 + half * beat) * RATE), freq(root), PURE, 2 * beat + 0.4, 0.03, 0.9,
                            0.28, ring=True)
        pattern = (chord[0], chord[1], chord[2], chord[0] + 12, chord[2], chord[1], chord[2], chord[1])
        for k, midi in enumerate(pattern):
            render_partials(out, int((t0 + k * beat / 2) * RATE), freq(midi + 12), PLUCK, 0.6, 0.006, 0.22, 0.09,
                            ring=True)
    melody = [  # (bar, beat, midi, beats)
        (4, 0, 79, 1.5), (4, 1.5, 76, 0.5), (4, 2, 74, 1), (4, 3, 72, 1),
        (5, 0, 76, 2), (5, 2, 79, 2),
        (6, 0, 81, 1.5), (6, 1.5, 79, 0.5), (6, 2, 77, 1), (6, 3, 76, 1),
        (7, 0, 74, 2), (7, 2, 71, 1), (7, 3, 74, 1),
    ]
    for b, at, midi, beats in melody:
        render_partials(out, int((b * bar + at * beat) * RATE), freq(midi), BELL, beats * beat + 0.8, 0.01, 0.6,
                        0.16, ring=True)
    return normalise(out, 0.45)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "Sound")
    os.makedirs(target, exist_ok=True)
    for name, make in (("Click", click), ("Collect", collect), ("Earn", earn), ("GradeUp", grade_up), ("BGM", bgm)):
        path = os.path.join(target, name + ".wav")
        samples = make()
        write_wav(path, samples)
        print("%s: %.2f s" % (os.path.relpath(path), len(samples) / RATE))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Synthesizes the sample sounds into data/ (16-bit mono WAV, 22050 Hz), with the standard library only.

  Helicopters/<name>/Engine.wav    engine and rotor, 5 s: the program plays it from its start every
                                   5 seconds, so the waveform is periodic over 5 s (no click at the seam).
  Sceneries/<name>/Ambience.wav    wind and distant animals, 8 s, played looping: periodic as well.

Periodic means: every tone has a whole number of cycles in the file's length, every noise is filtered
circularly (the filter runs once around the loop before its output is kept), and every event placed
near the end wraps around to the start. Each sound has its own fixed random seed, so the files come out
the same on every run.

Run from anywhere: python3 tools/make_sounds.py
"""

import math
import os
import random
import struct
import wave

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
RATE = 22050
TAU = 2.0 * math.pi


# --- building blocks -----------------------------------------------------------------------------------

def periodic(frequency, seconds):
    """The nearest frequency with a whole number of cycles in `seconds` (at least one)."""
    return max(1, round(frequency * seconds)) / seconds


def white_noise(count, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(count)]


def lowpass(samples, cutoff):
    """One-pole low-pass run around the loop: the state at the start is the state at the end."""
    alpha = 1.0 - math.exp(-TAU * cutoff / RATE)
    state = 0.0
    for x in samples:  # warm-up lap
        state += alpha * (x - state)
    out = []
    for x in samples:
        state += alpha * (x - state)
        out.append(state)
    return out


def highpass(samples, cutoff):
    return [x - y for x, y in zip(samples, lowpass(samples, cutoff))]


def bandpass(samples, low, high):
    return lowpass(lowpass(highpass(samples, low), high), high)


def normalize(samples, peak):
    top = max(abs(x) for x in samples)
    return [x * peak / top for x in samples]


def rms(samples):
    return math.sqrt(sum(x * x for x in samples) / len(samples))


def add_at(target, start, event, gain=1.0):
    """Adds an event into a loop; what runs past the end wraps to the start."""
    count = len(target)
    for i, x in enumerate(event):
        target[(start + i) % count] += gain * x


def slow_swell(count, seconds, components, rng):
    """A slow, smooth level between about 0 and 1 (gusts, swells), periodic over the loop."""
    waves = [(periodic(rng.uniform(0.05, 0.6), seconds), rng.uniform(0, TAU), rng.uniform(0.5, 1.0))
             for _ in range(components)]
    total = sum(w for _, _, w in waves)
    out = []
    for i in range(count):
        t = i / RATE
        s = sum(w * math.sin(TAU * f * t + p) for f, p, w in waves) / total
        out.append(0.5 + 0.5 * s)
    return out


def write_wav(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(x * 32767))))) for x in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


# --- engine and rotor ------------------------------------------------------------------------------------

def engine(seconds, seed, firing, harmonics, brightness, fundamental, blades_per_second, blade_width, tail,
           whine, rasp, wash, thump, chop, tone_cutoff, loudness):
    """An engine note (harmonics falling off by `brightness`, the fundamental weighted by `fundamental`),
    its combustion rasp, the main rotor's blade passes (a swish and a low thump each), the tail rotor's
    buzz and a faint gear whine. The blade passes also load the engine: `chop` is how much its note swells
    with each pass. All tones are whole-cycle over the loop. `loudness` is the RMS level (1 = full scale),
    lowered where the peaks would come too near full scale."""
    rng = random.Random(seed)
    count = int(seconds * RATE)
    firing = periodic(firing, seconds)
    beat = periodic(blades_per_second, seconds)
    tail = periodic(tail, seconds)
    whine = periodic(whine, seconds)
    wobble = periodic(0.6, seconds)  # the engine's speed breathes a little
    phases = [rng.uniform(0, TAU) for _ in range(harmonics + 1)]

    # Noise beds: the rotor's wash (dark) and the combustion rasp (mid), both circular.
    wash_noise = lowpass(lowpass(white_noise(count, rng), 700.0), 900.0)
    rasp_noise = bandpass(white_noise(count, rng), 900.0, 2600.0)
    thump_noise = bandpass(white_noise(count, rng), 60.0, 240.0)
    wash_noise = normalize(wash_noise, 1.0)
    rasp_noise = normalize(rasp_noise, 1.0)
    thump_noise = normalize(thump_noise, 1.0)
    weights = [0.0, fundamental] + [1.0 / n ** brightness for n in range(2, harmonics + 1)]

    out = []
    for i in range(count):
        t = i / RATE
        drift = 0.35 * math.sin(TAU * wobble * t)  # phase wobble, in fundamental cycles
        cycle = firing * t + drift
        note = 0.0
        for n in range(1, harmonics + 1):
            note += weights[n] * math.sin(TAU * n * cycle + phases[n])
        # Each firing gives a burst of rasp.
        fire_phase = cycle % 1.0
        burst = math.exp(-fire_phase * 6.0)
        # The blade passes: a smooth pulse once per blade.
        blade_phase = (beat * t) % 1.0
        pass_pulse = math.exp(-((blade_phase - 0.5) / blade_width) ** 2)
        load = 1.0 + chop * (pass_pulse - 0.5)
        swish = wash_noise[i] * (0.25 + 0.75 * pass_pulse)
        low = thump_noise[i] * pass_pulse * pass_pulse
        buzz = math.sin(TAU * tail * t) + 0.35 * math.sin(TAU * 2.0 * tail * t + 1.0)
        gear = math.sin(TAU * whine * t)
        out.append(0.55 * note * load + rasp * rasp_noise[i] * burst + wash * swish + thump * low
                   + 0.08 * buzz + 0.02 * gear)
    out = lowpass(lowpass(out, tone_cutoff), tone_cutoff * 1.5)
    out = highpass(out, 30.0)  # nothing below hearing to waste the headroom
    gain = min(loudness / rms(out), 0.8 / max(abs(x) for x in out))  # headroom before full scale
    return [x * gain for x in out]


# --- ambience ------------------------------------------------------------------------------------------

def wind(count, seconds, rng, cutoff, gust_components, rustle):
    """Dark noise that swells in slow gusts, with a faint leaf rustle on the strong gusts."""
    gusts = slow_swell(count, seconds, gust_components, rng)
    body = normalize(lowpass(lowpass(white_noise(count, rng), cutoff), cutoff), 1.0)
    leaves = normalize(bandpass(white_noise(count, rng), 1500.0, 3500.0), 1.0)
    return [b * (0.35 + 0.65 * g) + rustle * l * g ** 3 for b, l, g in zip(body, leaves, gusts)]


def chirp(start_hz, end_hz, seconds, rng):
    """One bird note: a gliding whistle with a soft attack and decay and a little warble."""
    count = int(seconds * RATE)
    warble = rng.uniform(25.0, 45.0)
    phase = 0.0
    out = []
    for i in range(count):
        x = i / count
        frequency = start_hz + (end_hz - start_hz) * x + 60.0 * math.sin(TAU * warble * i / RATE)
        phase += TAU * frequency / RATE
        envelope = math.sin(math.pi * x) ** 2
        out.append(envelope * math.sin(phase))
    return out


def songbird_phrase(rng):
    """A short phrase of a few rising and falling notes."""
    out = []
    base = rng.uniform(2400.0, 3400.0)
    for _ in range(rng.randint(3, 6)):
        up = rng.choice((True, False))
        span = rng.uniform(300.0, 900.0)
        note = chirp(base, base + span if up else base - span, rng.uniform(0.06, 0.14), rng)
        out.extend(note)
        out.extend([0.0] * int(rng.uniform(0.03, 0.09) * RATE))
    return out


def cricket_chirp(carrier, pulses):
    """A cricket's chirp: a few short pulses of one pitch."""
    pulse = int(0.012 * RATE)
    gap = int(0.018 * RATE)
    out = []
    for _ in range(pulses):
        for i in range(pulse):
            out.append(math.sin(math.pi * i / pulse) * math.sin(TAU * carrier * i / RATE))
        out.extend([0.0] * gap)
    return out


def dove_call(rng):
    """A distant dove: three soft, low coos."""
    out = []
    for length, pitch in ((0.35, 520.0), (0.55, 480.0), (0.3, 470.0)):
        count = int(length * RATE)
        for i in range(count):
            x = i / count
            envelope = math.sin(math.pi * x) ** 1.5
            out.append(envelope * (math.sin(TAU * pitch * i / RATE) + 0.2 * math.sin(TAU * 2 * pitch * i / RATE)))
        out.extend([0.0] * int(rng.uniform(0.12, 0.2) * RATE))
    return out


def echo(samples, delay_seconds, gain):
    """A single circular echo: distance and open space."""
    count = len(samples)
    delay = int(delay_seconds * RATE)
    return [samples[i] + gain * samples[(i - delay) % count] for i in range(count)]


def meadow_with_birds(seconds, seed):
    """Mount Pleasant field: a steady breeze in the trees, gusting, and songbirds some way off."""
    rng = random.Random(seed)
    count = int(seconds * RATE)
    out = [0.7 * x for x in wind(count, seconds, rng, 500.0, 4, 0.18)]
    birds = [0.0] * count
    for _ in range(5):
        add_at(birds, rng.randrange(count), songbird_phrase(rng), rng.uniform(0.12, 0.25))
    birds = echo(lowpass(birds, 3800.0), 0.09, 0.3)  # far away: softer top, one reflection
    out = [w + b for w, b in zip(out, birds)]
    return normalize(highpass(out, 40.0), 0.3)


def field_with_crickets(seconds, seed):
    """Country field: a light, low breeze under a cloudy sky, crickets in the grass, a dove far off."""
    rng = random.Random(seed)
    count = int(seconds * RATE)
    out = [0.55 * x for x in wind(count, seconds, rng, 300.0, 3, 0.06)]
    crickets = [0.0] * count
    for carrier, every, gain in ((4100.0, 0.62, 0.16), (3700.0, 0.83, 0.11)):
        start = rng.uniform(0.0, every)
        while start < seconds:
            add_at(crickets, int(start * RATE), cricket_chirp(carrier, rng.choice((3, 4))), gain)
            start += every * rng.uniform(0.9, 1.1)
    add_at(crickets, int(rng.uniform(0.5, 2.0) * RATE), dove_call(rng), 0.22)
    crickets = lowpass(crickets, 5000.0)
    out = [w + c for w, c in zip(out, crickets)]
    return normalize(highpass(out, 40.0), 0.25)


# --- the sample data --------------------------------------------------------------------------------------

def main():
    # A light two-blade machine with a buzzy two-stroke note and a quick rotor beat.
    write_wav(os.path.join(ROOT, "Helicopters", "Robinson R22", "Engine.wav"),
              engine(5.0, seed=22, firing=152.0, harmonics=18, brightness=0.9, fundamental=0.8,
                     blades_per_second=17.2, blade_width=0.16, tail=93.0, whine=610.0, rasp=0.14, wash=0.28,
                     thump=0.25, chop=0.5, tone_cutoff=3800.0, loudness=0.18))
    # A heavier three-blade machine: a deeper, rounder note, slower and stronger blade slaps.
    write_wav(os.path.join(ROOT, "Helicopters", "Hughes", "Engine.wav"),
              engine(5.0, seed=300, firing=104.0, harmonics=14, brightness=1.1, fundamental=0.45,
                     blades_per_second=13.4, blade_width=0.11, tail=121.0, whine=470.0, rasp=0.1, wash=0.42,
                     thump=0.45, chop=0.8, tone_cutoff=3400.0, loudness=0.18))
    write_wav(os.path.join(ROOT, "Sceneries", "Mount Pleasant field", "Ambience.wav"),
              meadow_with_birds(8.0, seed=7))
    write_wav(os.path.join(ROOT, "Sceneries", "Country field with cloudy blue sky", "Ambience.wav"),
              field_with_crickets(8.0, seed=11))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the seeds of fuzz_mediaimport into a folder: one file of each kind
the media import takes, each as "<suffix>\\n<bytes>", and a copy of each cut
in half. The sound, picture and MIDI file are made here; the scores are
named on the command line as suffix=path.

    mediaimportseeds.py <folder> xml=<score.musicxml> korml=<notation.xml>
"""

import math
import os
import struct
import sys
import wave
import zlib


def wav_bytes(path):
    rate = 8000
    with wave.open(path, "wb") as out:
        out.setnchannels(2)
        out.setsampwidth(2)
        out.setframerate(rate)
        frames = bytearray()
        for n in range(rate // 10):
            sample = int(12000 * math.sin(2 * math.pi * 440 * n / rate))
            frames += struct.pack("<hh", sample, sample // 2)
        out.writeframes(bytes(frames))
    with open(path, "rb") as f:
        return f.read()


def png_bytes(width=4, height=3):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    rows = b"".join(b"\0" + b"\x20\x40\x80" * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def midi_bytes():
    events = bytes.fromhex("00ff580404021808" "00ff510307a120"
                           "00903c40" "60803c00" "00903e40" "60803e00" "00ff2f00")
    return (b"MThd" + struct.pack(">IHHH", 6, 0, 1, 96)
            + b"MTrk" + struct.pack(">I", len(events)) + events)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    seeds = {
        "wav": wav_bytes(os.path.join(folder, "tone.tmp")),
        "png": png_bytes(),
        "mid": midi_bytes(),
    }
    os.remove(os.path.join(folder, "tone.tmp"))
    for argument in sys.argv[2:]:
        suffix, path = argument.split("=", 1)
        with open(path, "rb") as f:
            seeds[suffix] = f.read()
    for suffix, data in seeds.items():
        for name, body in (("whole", data), ("cut", data[: len(data) // 2])):
            with open(os.path.join(folder, "%s-%s" % (name, suffix)), "wb") as f:
                f.write(suffix.encode("ascii") + b"\n" + body)


if __name__ == "__main__":
    main()

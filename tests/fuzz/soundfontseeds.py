#!/usr/bin/env python3
"""Writes the seeds of fuzz_soundfontdecoder into a folder: small packed
sound fonts cut from a packed General MIDI font, its head and first samples
with their headers, one of them with a plain 16-bit sample besides, and the
first one cut in half.

    soundfontseeds.py <folder> <font.sf3>
"""

import os
import struct
import sys

SAMPLE_HEADER = struct.Struct("<20sIIIIIBbHH")


def chunks(data, start, end):
    at = start
    while at + 8 <= end:
        name = data[at:at + 4]
        size = struct.unpack("<I", data[at + 4:at + 8])[0]
        yield name, data[at + 8:at + 8 + size]
        at += 8 + size
        # Packed fonts leave out the pad byte after an odd chunk.
        if size % 2 and not data[at:at + 4].isalnum():
            at += 1


def chunk(name, body):
    return name + struct.pack("<I", len(body)) + body + (b"\0" if len(body) % 2 else b"")


def listed(kind, body):
    return chunk(b"LIST", kind + body)


def font(info, samples, headers):
    body = listed(b"INFO", info) + listed(b"sdta", chunk(b"smpl", samples))
    body += listed(b"pdta", b"".join(chunk(name, b"") for name in
                                     (b"phdr", b"pbag", b"pmod", b"pgen", b"inst", b"ibag",
                                      b"imod", b"igen")) + chunk(b"shdr", headers))
    return chunk(b"RIFF", b"sfbk" + body)


def main():
    folder, source = sys.argv[1], sys.argv[2]
    data = open(source, "rb").read()
    lists = {body[:4]: body[4:] for name, body in chunks(data, 12, len(data)) if name == b"LIST"}
    info = b"".join(chunk(name, body) for name, body in chunks(lists[b"INFO"], 0, len(lists[b"INFO"])))
    samples = dict(chunks(lists[b"sdta"], 0, len(lists[b"sdta"])))[b"smpl"]
    shdr = dict(chunks(lists[b"pdta"], 0, len(lists[b"pdta"])))[b"shdr"]
    first = [SAMPLE_HEADER.unpack_from(shdr, i * SAMPLE_HEADER.size) for i in range(2)]
    packed_end = first[1][2]
    terminal = SAMPLE_HEADER.pack(b"EOS", 0, 0, 0, 0, 0, 0, 0, 0, 0)
    headers = b"".join(SAMPLE_HEADER.pack(*h) for h in first) + terminal
    os.makedirs(folder, exist_ok=True)
    whole = font(info, samples[:packed_end], headers)
    # A plain sample of 64 frames after the packed ones, placed in frames.
    plain_at = (packed_end + 1) // 2
    plain = SAMPLE_HEADER.pack(b"plain", plain_at, plain_at + 64, plain_at + 8, plain_at + 56,
                               44100, 60, 0, 0, 1)
    mixed_samples = samples[:packed_end] + b"\0" * (plain_at * 2 - packed_end)
    mixed_samples += struct.pack("<64h", *[(n % 16 - 8) * 1000 for n in range(64)])
    mixed = font(info, mixed_samples, headers[:-SAMPLE_HEADER.size] + plain + terminal)
    for name, body in (("two-samples.sf3", whole), ("plain-sample.sf3", mixed),
                       ("cut.sf3", whole[:len(whole) // 2])):
        with open(os.path.join(folder, name), "wb") as out:
            out.write(body)


if __name__ == "__main__":
    main()

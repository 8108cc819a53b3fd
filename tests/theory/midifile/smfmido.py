#!/usr/bin/python3
"""Standard MIDI files written and read by mido, the reference for the
program's own reader and writer.

  smfmido.py write DIR   writes the sample files into DIR
  smfmido.py dump FILE   lists the events of FILE, one a line:
                         "<track> <tick> <kind> <value>", ticks counted
                         256 to a crotchet, kinds numbered as the program
                         numbers its events; then "end <track>" for every
                         track that ends with End of Track.
"""

import os
import sys

import mido

TICKS_PER_CROTCHET = 256

# Signed accidental counts of the key names mido uses.
MAJOR_KEYS = {'Cb': -7, 'Gb': -6, 'Db': -5, 'Ab': -4, 'Eb': -3, 'Bb': -2, 'F': -1, 'C': 0,
              'G': 1, 'D': 2, 'A': 3, 'E': 4, 'B': 5, 'F#': 6, 'C#': 7}
MINOR_KEYS = {'Ab': -7, 'Eb': -6, 'Bb': -5, 'F': -4, 'C': -3, 'G': -2, 'D': -1, 'A': 0,
              'E': 1, 'B': 2, 'F#': 3, 'C#': 4, 'G#': 5, 'D#': 6, 'A#': 7}
MAJOR, HARMONIC_MINOR = 1, 2

CHANNEL_KINDS = {'program_change': 1, 'control_change': 2, 'pitchwheel': 10,
                 'polytouch': 11, 'aftertouch': 12}


def key_code(name):
    if name.endswith('m'):
        return HARMONIC_MINOR * 256 + MINOR_KEYS[name[:-1]] + 7
    return MAJOR * 256 + MAJOR_KEYS[name] + 7


def describe(msg):
    """(kind, value) of a message the program keeps, or None."""
    if msg.type == 'note_on':
        return (7 if msg.velocity > 0 else 6), bytes(msg.bytes()).hex()
    if msg.type == 'note_off':
        return 6, bytes(msg.bytes()).hex()
    if msg.type in CHANNEL_KINDS:
        return CHANNEL_KINDS[msg.type], bytes(msg.bytes()).hex()
    if msg.type == 'sysex':
        return 0, bytes(msg.bytes()).hex()
    if msg.type == 'key_signature':
        return 3, str(key_code(msg.key))
    if msg.type == 'time_signature':
        return 4, '%d/%d' % (msg.numerator, msg.denominator)
    if msg.type == 'set_tempo':
        return 5, str(msg.tempo)
    return None


def dump(path):
    midi = mido.MidiFile(path)
    lines = []
    for number, track in enumerate(midi.tracks):
        tick = 0
        for msg in track:
            tick += msg.time
            described = describe(msg)
            if described:
                ticks = int(tick * TICKS_PER_CROTCHET / midi.ticks_per_beat + 0.5)
                lines.append('%d %d %d %s' % (number, ticks, described[0], described[1]))
        if len(track) > 0 and track[-1].type == 'end_of_track':
            lines.append('end %d' % number)
    print('\n'.join(lines))


def track_of(*messages):
    track = mido.MidiTrack()
    track.extend(messages)
    return track


def write(folder):
    # Format 0 at division 96: every kind in one track, a note ended by a
    # note-on of velocity 0 and SysEx between the notes.
    single = mido.MidiFile(type=0, ticks_per_beat=96)
    single.tracks.append(track_of(
        mido.MetaMessage('time_signature', numerator=3, denominator=4, time=0),
        mido.MetaMessage('key_signature', key='D', time=0),
        mido.MetaMessage('set_tempo', tempo=600000, time=0),
        mido.Message('program_change', channel=0, program=5, time=0),
        mido.Message('note_on', channel=0, note=60, velocity=64, time=0),
        mido.Message('sysex', data=[0x7E, 0x7F, 0x09, 0x01], time=48),
        mido.Message('note_off', channel=0, note=60, velocity=0, time=48),
        mido.Message('note_on', channel=0, note=62, velocity=70, time=0),
        mido.Message('note_on', channel=0, note=62, velocity=0, time=96),
        mido.Message('pitchwheel', channel=1, pitch=1000, time=0),
        mido.Message('control_change', channel=1, control=7, value=90, time=0),
        mido.Message('aftertouch', channel=2, value=33, time=24),
        mido.Message('polytouch', channel=2, note=64, value=44, time=0)))
    single.save(os.path.join(folder, 'format0.mid'))

    # Format 1 at division 480: a tempo map track and two tracks of notes.
    several = mido.MidiFile(type=1, ticks_per_beat=480)
    several.tracks.append(track_of(
        mido.MetaMessage('time_signature', numerator=6, denominator=8, time=0),
        mido.MetaMessage('key_signature', key='Bbm', time=0),
        mido.MetaMessage('set_tempo', tempo=400000, time=0),
        mido.MetaMessage('set_tempo', tempo=500000, time=1920)))
    several.tracks.append(track_of(
        mido.Message('note_on', channel=0, note=65, velocity=80, time=0),
        mido.Message('note_off', channel=0, note=65, velocity=0, time=720),
        mido.Message('note_on', channel=0, note=70, velocity=80, time=0),
        mido.Message('note_off', channel=0, note=70, velocity=0, time=720)))
    several.tracks.append(track_of(
        mido.Message('program_change', channel=1, program=32, time=0),
        mido.Message('note_on', channel=1, note=46, velocity=90, time=0),
        mido.Message('sysex', data=[0x43, 0x10, 0x4C], time=240),
        mido.Message('note_off', channel=1, note=46, velocity=0, time=1200)))
    several.save(os.path.join(folder, 'format1.mid'))


def main(argv):
    if len(argv) != 3 or argv[1] not in ('write', 'dump'):
        sys.exit(__doc__)
    if argv[1] == 'write':
        write(argv[2])
    else:
        dump(argv[2])


if __name__ == '__main__':
    main(sys.argv)

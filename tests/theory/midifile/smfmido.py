#!/usr/bin/python3
"""Standard MIDI files written and read by mido, the reference for the
program's own reader and writer.

  smfmido.py write DIR   writes the sample files into DIR: files that
                         every reader reads, and files cut short, with a
                         missing or over-long track or with malformed key
                         and time signatures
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


def meta(kind, time=0, **values):
    return mido.MetaMessage(kind, time=time, **values)


def note(channel, number, velocity, time):
    return mido.Message('note_on', channel=channel, note=number, velocity=velocity, time=time)


def notes(channel, pitches, length, gap=0, velocity=80):
    """Note-ons and their ends (note-ons of velocity 0), one after the other."""
    messages = []
    for pitch in pitches:
        messages.append(note(channel, pitch, velocity, gap))
        messages.append(note(channel, pitch, 0, length))
    return messages


def save(folder, name, midi_type, division, *tracks):
    midi = mido.MidiFile(type=midi_type, ticks_per_beat=division)
    midi.tracks.extend(tracks)
    midi.save(os.path.join(folder, name))


def patched(folder, source, name, change):
    """A copy of an earlier file with its bytes changed by change(data)."""
    with open(os.path.join(folder, source), 'rb') as original:
        data = bytearray(original.read())
    change(data)
    with open(os.path.join(folder, name), 'wb') as copy:
        copy.write(data)


def write_valid(folder):
    # Format 0 at division 96: every kind in one track, a note ended by a
    # note-on of velocity 0 and SysEx between the notes.
    save(folder, 'format0.mid', 0, 96, track_of(
        meta('time_signature', numerator=3, denominator=4),
        meta('key_signature', key='D'),
        meta('set_tempo', tempo=600000),
        mido.Message('program_change', channel=0, program=5, time=0),
        note(0, 60, 64, 0),
        mido.Message('sysex', data=[0x7E, 0x7F, 0x09, 0x01], time=48),
        mido.Message('note_off', channel=0, note=60, velocity=0, time=48),
        note(0, 62, 70, 0),
        note(0, 62, 0, 96),
        mido.Message('pitchwheel', channel=1, pitch=1000, time=0),
        mido.Message('control_change', channel=1, control=7, value=90, time=0),
        mido.Message('aftertouch', channel=2, value=33, time=24),
        mido.Message('polytouch', channel=2, note=64, value=44, time=0)))

    # Format 1 at division 480: a tempo map track and two tracks of notes.
    save(folder, 'format1.mid', 1, 480, track_of(
        meta('time_signature', numerator=6, denominator=8),
        meta('key_signature', key='Bbm'),
        meta('set_tempo', tempo=400000),
        meta('set_tempo', tempo=500000, time=1920)), track_of(
        note(0, 65, 80, 0),
        mido.Message('note_off', channel=0, note=65, velocity=0, time=720),
        note(0, 70, 80, 0),
        mido.Message('note_off', channel=0, note=70, velocity=0, time=720)), track_of(
        mido.Message('program_change', channel=1, program=32, time=0),
        note(1, 46, 90, 0),
        mido.Message('sysex', data=[0x43, 0x10, 0x4C], time=240),
        mido.Message('note_off', channel=1, note=46, velocity=0, time=1200)))

    # One track of over a million bytes: quavers, each after SysEx of
    # 99990 bytes.
    long_track = [meta('time_signature', numerator=4, denominator=4)]
    for n in range(11):
        long_track.append(mido.Message('sysex', data=[n] * 99990, time=0))
        long_track.extend(notes(0, [60 + n], 48))
    save(folder, 'long-track.mid', 0, 96, track_of(*long_track))

    # The tempo before the metre at tick 0.
    save(folder, 'tempo-first.mid', 0, 240, track_of(
        meta('set_tempo', tempo=500000),
        meta('time_signature', numerator=3, denominator=4),
        *notes(0, [67, 64, 60], 240)))

    # A pickup of three quavers written as a bar of 3/8 before the 4/4 of
    # the piece, as notation programs write anacruses; crotchet = 120.
    save(folder, 'pickup.mid', 1, 480, track_of(
        meta('time_signature', numerator=3, denominator=8),
        meta('set_tempo', tempo=500000),
        meta('time_signature', numerator=4, denominator=4, time=720)), track_of(
        meta('key_signature', key='C'),
        mido.Message('control_change', channel=0, control=121, value=0, time=0),
        mido.Message('control_change', channel=0, control=7, value=100, time=0),
        note(0, 67, 80, 0), note(0, 67, 0, 239),
        note(0, 67, 80, 1), note(0, 67, 0, 239),
        note(0, 67, 80, 1), note(0, 67, 0, 239),
        note(0, 72, 80, 1), note(0, 72, 0, 1919)))

    # A tempo ramp in 2/4 from crotchet = 100 that speeds up in bar 2 (file
    # tick 768) and bar 3, the key in the notes' track.
    save(folder, 'ramp.mid', 1, 384, track_of(
        meta('text', text='creator: '),
        meta('time_signature', numerator=2, denominator=4),
        meta('set_tempo', tempo=600000),
        meta('set_tempo', tempo=545454, time=768),
        meta('set_tempo', tempo=500000, time=768)), track_of(
        meta('key_signature', key='Ebm'),
        *notes(0, [63, 65], 384),
        *notes(0, [66, 68], 192),
        *notes(0, [70], 384),
        *notes(0, [71], 768)))

    # Format 2: two independent sequences, each starting at tick 0.
    save(folder, 'format2.mid', 2, 96, track_of(
        meta('time_signature', numerator=3, denominator=4),
        meta('key_signature', key='G'),
        meta('set_tempo', tempo=500000),
        *notes(0, [67, 71, 74], 96)), track_of(
        *notes(1, [55, 59, 62, 67], 72, gap=24)))

    # Division 120: voices on the triplet grid (40 file ticks) and held one
    # file tick short of their length, as a sequencer plays a fugue.
    save(folder, 'fugue-120.mid', 1, 120, track_of(
        meta('time_signature', numerator=4, denominator=4),
        meta('key_signature', key='Gm'),
        meta('set_tempo', tempo=750000)), track_of(
        *notes(0, [67, 70, 69, 67, 66, 67], 119, gap=1)), track_of(
        *notes(1, [62, 63, 62, 60, 58, 57], 39, gap=1)), track_of(
        note(2, 43, 70, 40), note(2, 43, 0, 79),
        note(2, 50, 70, 1), note(2, 50, 0, 159),
        note(2, 46, 70, 1), note(2, 46, 0, 59)))

    # Division 96: quaver triplets of 32 file ticks, ended by note-offs.
    triplets = []
    for pitch in [60, 62, 64, 65, 67, 69, 71, 72, 74]:
        triplets.append(note(0, pitch, 90, 0))
        triplets.append(mido.Message('note_off', channel=0, note=pitch, velocity=0, time=32))
    save(folder, 'triplets-96.mid', 0, 96, track_of(
        meta('time_signature', numerator=2, denominator=4), *triplets))

    # The first track only a name; metre, key and tempo with the notes.
    save(folder, 'metre-on-track-1.mid', 1, 480, track_of(
        meta('track_name', name='Piece')), track_of(
        meta('time_signature', numerator=6, denominator=8),
        meta('key_signature', key='A'),
        meta('set_tempo', tempo=400000),
        *notes(0, [69, 73, 76, 81], 720)))

    # Division 960, played in: starts and lengths off the grid.
    played = []
    for n, pitch in enumerate([60, 64, 67, 72, 67, 64, 60, 55]):
        played.append(note(0, pitch, 60 + n * 5, 17 + (n * 37) % 23))
        played.append(note(0, pitch, 0, 901 + (n * 53) % 41))
    save(folder, 'division-960.mid', 1, 960, track_of(
        meta('time_signature', numerator=4, denominator=4),
        meta('set_tempo', tempo=461538)), track_of(*played))

    # Division 24 and long silences: delta times of three and four bytes.
    save(folder, 'long-deltas-24.mid', 0, 24, track_of(
        meta('time_signature', numerator=4, denominator=4),
        note(0, 60, 80, 0), note(0, 60, 0, 24),
        note(0, 62, 80, 20000), note(0, 62, 0, 24),
        note(0, 64, 80, 3000000), note(0, 64, 0, 1)))

    # SysEx in the tempo map and between the notes.
    save(folder, 'sysex.mid', 1, 480, track_of(
        meta('time_signature', numerator=4, denominator=4),
        mido.Message('sysex', data=[0x7E, 0x7F, 0x09, 0x01], time=0),
        mido.Message('sysex', data=[0x7F, 0x7F, 0x04, 0x01, 0x00, 0x64], time=0)), track_of(
        note(0, 60, 80, 0),
        mido.Message('sysex', data=[0x41, 0x10, 0x42, 0x12], time=240),
        note(0, 60, 0, 240),
        note(0, 64, 80, 0), note(0, 64, 0, 480)))

    # A tempo map and one track a channel, the drums on channel 10, with
    # programs, controllers, bends and pressure.
    channels = [track_of(meta('time_signature', numerator=4, denominator=4),
                         meta('set_tempo', tempo=576923))]
    for channel in range(16):
        channels.append(track_of(
            mido.Message('program_change', channel=channel, program=channel * 7, time=0),
            mido.Message('control_change', channel=channel, control=10, value=channel * 8, time=0),
            note(channel, 36 + channel * 3, 50 + channel, channel * 12),
            mido.Message('pitchwheel', channel=channel, pitch=channel * 500 - 4000, time=48),
            mido.Message('aftertouch', channel=channel, value=channel * 4, time=24),
            note(channel, 36 + channel * 3, 0, 120)))
    save(folder, 'sixteen-channels.mid', 1, 192, *channels)

    # 12/8 at dotted crotchet = 120.
    save(folder, 'compound-12-8.mid', 0, 480, track_of(
        meta('time_signature', numerator=12, denominator=8),
        meta('key_signature', key='Eb'),
        meta('set_tempo', tempo=333333),
        *notes(0, [63, 67, 70, 75], 720)))

    # No metre: the tempo counts crotchets.
    save(folder, 'no-metre.mid', 0, 100, track_of(
        meta('set_tempo', tempo=1000000),
        *notes(0, [48, 52, 55], 100)))

    # An empty track between the tempo map and the notes.
    save(folder, 'empty-tracks.mid', 1, 96, track_of(
        meta('time_signature', numerator=4, denominator=4)), track_of(), track_of(
        *notes(0, [60, 62], 96)))

    # Chords, the same pitch struck again before it ends, and note-offs
    # with a release velocity.
    save(folder, 'chords-release.mid', 1, 240, track_of(
        meta('time_signature', numerator=3, denominator=4)), track_of(
        note(0, 60, 80, 0), note(0, 64, 80, 0), note(0, 67, 80, 0),
        mido.Message('note_off', channel=0, note=60, velocity=64, time=240),
        mido.Message('note_off', channel=0, note=64, velocity=64, time=0),
        note(0, 67, 90, 0),
        mido.Message('note_off', channel=0, note=67, velocity=40, time=120),
        mido.Message('note_off', channel=0, note=67, velocity=40, time=120)))

    # Texts, markers, lyrics and sequencer data, which are not read.
    save(folder, 'text-and-markers.mid', 1, 480, track_of(
        meta('track_name', name='Tempo'),
        meta('copyright', text='(c) Korvel'),
        meta('time_signature', numerator=2, denominator=2),
        meta('key_signature', key='F'),
        meta('set_tempo', tempo=250000),
        meta('marker', text='A', time=1920),
        meta('sequencer_specific', data=[0x00, 0x00, 0x41], time=0)), track_of(
        meta('track_name', name='Voice'),
        meta('instrument_name', name='Flute'),
        meta('lyrics', text='La'),
        note(0, 65, 80, 0), note(0, 65, 0, 960),
        meta('lyrics', text='la'),
        note(0, 69, 80, 0), note(0, 69, 0, 960)))

    # Metre, key and tempo change in bar 3.
    save(folder, 'changes-mid-file.mid', 1, 384, track_of(
        meta('time_signature', numerator=4, denominator=4),
        meta('key_signature', key='F'),
        meta('set_tempo', tempo=652174),
        meta('time_signature', numerator=3, denominator=4, time=3072),
        meta('key_signature', key='D', time=0),
        meta('set_tempo', tempo=428571, time=0)), track_of(
        *notes(0, [65, 69, 72, 77, 74, 78, 81], 768)))


def write_faulty(folder):
    # Cut in the header, cut in the last track, a track less than announced
    # and a track that claims more than 64 MiB.
    patched(folder, 'format0.mid', 'cut-header.mid', lambda data: data.__delitem__(slice(10, None)))
    patched(folder, 'format1.mid', 'cut-track.mid', lambda data: data.__delitem__(slice(-5, None)))
    patched(folder, 'format1.mid', 'missing-track.mid', lambda data: data.__setitem__(11, 4))
    patched(folder, 'format0.mid', 'over-limit-track.mid',
            lambda data: data.__setitem__(slice(18, 22), (64 * 1024 * 1024 + 1).to_bytes(4, 'big')))

    # Key and time signatures whose stated length is shorter than they
    # should be, followed by notes; a time signature without its clocks.
    save(folder, 'short-key-signature.mid', 0, 96, track_of(
        mido.UnknownMetaMessage(type_byte=0x59, data=(0xFD,), time=0),
        *notes(0, [60], 96)))
    save(folder, 'short-time-signature.mid', 0, 96, track_of(
        mido.UnknownMetaMessage(type_byte=0x58, data=(0x04,), time=0),
        mido.UnknownMetaMessage(type_byte=0x58, data=(0x03, 0x02), time=0),
        *notes(0, [62], 96)))


def write(folder):
    write_valid(folder)
    write_faulty(folder)


def main(argv):
    if len(argv) != 3 or argv[1] not in ('write', 'dump'):
        sys.exit(__doc__)
    if argv[1] == 'write':
        write(argv[2])
    else:
        dump(argv[2])


if __name__ == '__main__':
    main(sys.argv)

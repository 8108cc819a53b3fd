/* Built-in scales. Each ascends one octave, written from C (octave 5) and
   spelled as on C, except the melodic minor. TONALITY is the tonality whose
   key the drills write the scale in (C_TONALITY); SOLFEGE_BASE_DEGREE is
   the degree that holds "do". Scale numbers are fixed: level rows, home keys
   and chord-scale relations name them, and the comment above each row says
   which scale the number stands for. */

/* Scale 1: the major scale. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (1, 'Major', '', 'CDEFGAB>C', 'Whole and half steps in the pattern W W H W W W H: the scale of the major keys.', 0, 0, 1, 1);

/* Scale 2: the natural minor scale. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (2, 'Natural Minor', '', 'CDE-FGA-B->C', 'The major scale begun on its sixth note: W H W W H W W.', 0, 0, 3, 2);

/* Scale 3: the melodic minor scale, written from A so that the drills descend by the natural minor. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (3, 'Melodic Minor', '', '<AB>CDEF#G#A', 'The natural minor with raised sixth and seventh on the way up; it comes down as the natural minor.', 0, 0, 3, 3);

/* Scale 4: the harmonic minor scale. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (4, 'Harmonic Minor', '', 'CDE-FGA-B>C', 'The natural minor with a raised seventh, leaving an augmented second between the sixth and seventh.', 0, 0, 3, 2);

/* Scale 5: the Ionian mode. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (5, 'Ionian', '', 'CDEFGAB>C', 'The first mode of the major scale, the same notes as the major scale.', 0, 0, 1, 1);

/* Scale 6: the Dorian mode. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (6, 'Dorian', '', 'CDE-FGAB->C', 'The major scale begun on its second note: a minor scale with a major sixth.', 0, 0, 7, 6);

/* Scale 7: the Phrygian mode. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (7, 'Phrygian', '', 'CD-E-FGA-B->C', 'The major scale begun on its third note: a minor scale with a minor second.', 0, 0, 6, 7);

/* Scale 8: the Lydian mode. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (8, 'Lydian', '', 'CDEF#GAB>C', 'The major scale begun on its fourth note: a major scale with an augmented fourth.', 0, 0, 5, 8);

/* Scale 9: the Mixolydian mode. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (9, 'Mixolydian', '', 'CDEFGAB->C', 'The major scale begun on its fifth note: a major scale with a minor seventh.', 0, 0, 4, 9);

/* Scale 10: the Aeolian mode. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (10, 'Aeolian', '', 'CDE-FGA-B->C', 'The major scale begun on its sixth note, the same notes as the natural minor.', 0, 0, 3, 2);

/* Scale 11: the Locrian mode. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (11, 'Locrian', '', 'CD-E-FG-A-B->C', 'The major scale begun on its seventh note: minor second and diminished fifth.', 0, 0, 2, 10);

/* Scale 12: the major pentatonic scale. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (12, 'Major Pentatonic', '', 'CDEGA>C', 'Five notes of the major scale without its fourth and seventh.', 0, 0, 1, 5);

/* Scale 13: the minor pentatonic scale. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (13, 'Minor Pentatonic', '', 'CE-FGB->C', 'Five notes of the natural minor without its second and sixth; "do" is its second note, as in the relative major.', 0, 0, 2, 4);

/* Scale 14: the minor blues scale. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (14, 'Minor Blues', '', 'CE-FG-GB->C', 'The minor pentatonic with the diminished fifth added as a blue note.', 0, 0, 1, 1);

/* Scale 15: the major blues scale. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (15, 'Major Blues', '', 'CDE-EGA>C', 'The major pentatonic with the minor third added as a blue note.', 0, 0, 1, 1);

/* Scale 16: the whole-tone scale. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (16, 'Whole Tone', '', 'CDEF#G#A#>C', 'Six whole steps to the octave.', 0, 0, 1, 1);

/* Scale 17: the whole-half diminished scale. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (17, 'Diminished (Whole-Half)', '', 'CDE-FF#G#AB>C', 'Whole and half steps in turn, beginning with a whole step.', 0, 0, 1, 1);

/* Scale 18: the half-whole diminished scale. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (18, 'Diminished (Half-Whole)', '', 'CD-E-EF#GAB->C', 'Half and whole steps in turn, beginning with a half step: the scale of the dominant seventh with flat ninth.', 0, 0, 1, 1);

/* Scale 19: the chromatic scale. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (19, 'Chromatic', '', 'CC#DD#EFF#GG#AA#B>C', 'All twelve half steps of the octave.', 0, 0, 1, 1);

/* Scale 20: mode 2 of the melodic minor. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (20, 'Dorian Flat 2', '', 'CD-E-FGAB->C', 'The melodic minor begun on its second note: Dorian with a minor second.', 0, 0, 1, 1);

/* Scale 21: mode 3 of the melodic minor. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (21, 'Lydian Augmented', '', 'CDEF#G#AB>C', 'The melodic minor begun on its third note: Lydian with an augmented fifth.', 0, 0, 1, 1);

/* Scale 22: mode 4 of the melodic minor. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (22, 'Lydian Dominant', '', 'CDEF#GAB->C', 'The melodic minor begun on its fourth note: Mixolydian with an augmented fourth.', 0, 0, 1, 1);

/* Scale 23: mode 5 of the melodic minor. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (23, 'Mixolydian Flat 6', '', 'CDEFGA-B->C', 'The melodic minor begun on its fifth note: Mixolydian with a minor sixth.', 0, 0, 1, 1);

/* Scale 24: mode 6 of the melodic minor. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (24, 'Locrian Natural 2', '', 'CDE-FG-A-B->C', 'The melodic minor begun on its sixth note: Locrian with a major second.', 0, 0, 1, 1);

/* Scale 25: mode 7 of the melodic minor. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (25, 'Altered', '', 'CD-E-F-G-A-B->C', 'The melodic minor begun on its seventh note: every tension of a dominant chord altered.', 0, 0, 1, 1);

/* Scale 26: mode 5 of the harmonic minor. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (26, 'Phrygian Dominant', '', 'CD-EFGA-B->C', 'The harmonic minor begun on its fifth note: Phrygian with a major third.', 0, 0, 1, 1);

/* Scale 27: the harmonic major scale. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (27, 'Harmonic Major', '', 'CDEFGA-B>C', 'The major scale with a minor sixth.', 0, 0, 1, 1);

/* Scale 28: the bebop dominant scale. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (28, 'Bebop Dominant', '', 'CDEFGAB-B>C', 'Mixolydian with the major seventh added as a passing note.', 0, 0, 1, 1);

/* Scale 29: the bebop major scale. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (29, 'Bebop Major', '', 'CDEFGG#AB>C', 'The major scale with the augmented fifth added as a passing note.', 0, 0, 1, 1);

/* Scale 30: the Hungarian minor scale. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (30, 'Hungarian Minor', '', 'CDE-F#GA-B>C', 'The harmonic minor with a raised fourth: two augmented seconds.', 0, 0, 3, 2);

/* Scale 31: the double harmonic scale. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (31, 'Double Harmonic', '', 'CD-EFGA-B>C', 'Minor second and minor sixth, each followed by an augmented second.', 0, 0, 1, 1);

/* Scale 32: the in scale. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (32, 'In', '', 'CD-FGA->C', 'A Japanese pentatonic scale with two half steps: 1, flat 2, 4, 5, flat 6.', 0, 0, 1, 1);

/* Scale 33: the hirajoshi scale. */
INSERT INTO C_SCALE (SCALE_NUM, SCALE_NAME, SCALE_NAME_USER, NOTES_MP, SCALE_DESC, EDITABLE, ENHARMONIC_NOTE_ENTRY, SOLFEGE_BASE_DEGREE, TONALITY) VALUES (33, 'Hirajoshi', '', 'CDE-GA->C', 'A Japanese pentatonic scale: 1, 2, flat 3, 5, flat 6.', 0, 0, 1, 1);

/* The jazz form recordings of resources/jazz/backings.txt, in 4/4 (time
   signature code 8), by form number: 0 major and 1 minor II - V - I, 2 major
   and 3 minor turnaround, 4 basic, 5 jazz, 6 minor, 7 Parker and 8 Coltrane
   blues, 9 basic and 10 jazz rhythm changes (A), 11 rhythm changes (B). */

INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, FORM_NUM, IS_JAZZ, TIME_SIG) VALUES ('jazzform_major_251_1.mid', 0, 1, 8);
INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, FORM_NUM, IS_JAZZ, TIME_SIG) VALUES ('jazzform_major_251_2.mid', 0, 1, 8);
INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, FORM_NUM, IS_JAZZ, TIME_SIG) VALUES ('jazzform_minor_251_1.mid', 1, 1, 8);
INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, FORM_NUM, IS_JAZZ, TIME_SIG) VALUES ('jazzform_minor_251_2.mid', 1, 1, 8);
INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, FORM_NUM, IS_JAZZ, TIME_SIG) VALUES ('jazzform_major_turn_1.mid', 2, 1, 8);
INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, FORM_NUM, IS_JAZZ, TIME_SIG) VALUES ('jazzform_major_turn_2.mid', 2, 1, 8);
INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, FORM_NUM, IS_JAZZ, TIME_SIG) VALUES ('jazzform_minor_turn_1.mid', 3, 1, 8);
INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, FORM_NUM, IS_JAZZ, TIME_SIG) VALUES ('jazzform_minor_turn_2.mid', 3, 1, 8);
INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, FORM_NUM, IS_JAZZ, TIME_SIG) VALUES ('jazzform_basic_blues_1.mid', 4, 1, 8);
INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, FORM_NUM, IS_JAZZ, TIME_SIG) VALUES ('jazzform_basic_blues_2.mid', 4, 1, 8);
INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, FORM_NUM, IS_JAZZ, TIME_SIG) VALUES ('jazzform_jazz_blues_1.mid', 5, 1, 8);
INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, FORM_NUM, IS_JAZZ, TIME_SIG) VALUES ('jazzform_jazz_blues_2.mid', 5, 1, 8);
INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, FORM_NUM, IS_JAZZ, TIME_SIG) VALUES ('jazzform_minor_blues_1.mid', 6, 1, 8);
INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, FORM_NUM, IS_JAZZ, TIME_SIG) VALUES ('jazzform_minor_blues_2.mid', 6, 1, 8);
INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, FORM_NUM, IS_JAZZ, TIME_SIG) VALUES ('jazzform_parker_blues_1.mid', 7, 1, 8);
INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, FORM_NUM, IS_JAZZ, TIME_SIG) VALUES ('jazzform_parker_blues_2.mid', 7, 1, 8);
INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, FORM_NUM, IS_JAZZ, TIME_SIG) VALUES ('jazzform_coltrane_blues_1.mid', 8, 1, 8);
INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, FORM_NUM, IS_JAZZ, TIME_SIG) VALUES ('jazzform_coltrane_blues_2.mid', 8, 1, 8);
INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, FORM_NUM, IS_JAZZ, TIME_SIG) VALUES ('jazzform_rhythm_a_1.mid', 9, 1, 8);
INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, FORM_NUM, IS_JAZZ, TIME_SIG) VALUES ('jazzform_rhythm_a_2.mid', 9, 1, 8);
INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, FORM_NUM, IS_JAZZ, TIME_SIG) VALUES ('jazzform_jazz_rhythm_1.mid', 10, 1, 8);
INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, FORM_NUM, IS_JAZZ, TIME_SIG) VALUES ('jazzform_jazz_rhythm_2.mid', 10, 1, 8);
INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, FORM_NUM, IS_JAZZ, TIME_SIG) VALUES ('jazzform_rhythm_b_1.mid', 11, 1, 8);
INSERT INTO C_SONG_FORM_MIDI (MIDI_NAME, FORM_NUM, IS_JAZZ, TIME_SIG) VALUES ('jazzform_rhythm_b_2.mid', 11, 1, 8);

COMMIT WORK;

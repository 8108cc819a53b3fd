/* Content 11406: the re-graded levels of the default syllabus, as its
   seed script holds them (46_syllabus15_levels.sql and
   56_syllabus15_chord_scale_levels.sql give each change its reason).
   Every statement sets the rows to their new values, so the script may run
   again. */

/* Rhythm imitation steps 1 and 2 and pulse tapping step 1 allow a tap
   off by a dotted semiquaver, pulse tapping step 2 a semiquaver. */
UPDATE L_RHYTHM_TIME SET ACCURACY = 3 WHERE LEVEL_DEF_NUM IN (22201, 22204, 24301);
UPDATE L_RHYTHM_TIME SET ACCURACY = 2 WHERE LEVEL_DEF_NUM = 24302;

/* Jazz chord singing sings the sixth chords before the seventh chords
   up and down. */
UPDATE G_LEVEL SET LEVEL_SEQ_NUM = 3 WHERE LEVEL_DEF_NUM = 21604;
UPDATE G_LEVEL SET LEVEL_SEQ_NUM = 4 WHERE LEVEL_DEF_NUM = 21602;

/* Chord recognition step 8: the chords on the degrees of major keys. */
UPDATE G_LEVEL SET LEVEL_NAME = 'Chords on the Degrees of Major Keys', LEVEL_DESC = 'The triads on the degrees of major keys with up to two sharps or flats, major on I, IV and V, minor on II, III and VI, diminished on VII, and the dominant seventh V7: name the chord as major, minor, diminished or dominant seventh.' WHERE LEVEL_DEF_NUM = 21108;
DELETE FROM L_CHORD_CONTEXT WHERE LEVEL_DEF_NUM = 21108;
DELETE FROM L_CHORD WHERE LEVEL_DEF_NUM = 21108;
INSERT INTO L_CHORD (LEVEL_DEF_NUM, CHORD_NUM) VALUES (21108, 17);
INSERT INTO L_CHORD (LEVEL_DEF_NUM, CHORD_NUM) VALUES (21108, 26);
INSERT INTO L_CHORD (LEVEL_DEF_NUM, CHORD_NUM) VALUES (21108, 7);
INSERT INTO L_CHORD (LEVEL_DEF_NUM, CHORD_NUM) VALUES (21108, 11);
INSERT INTO L_CHORD_CONTEXT (LEVEL_DEF_NUM, CHORD_NUM, CHORD_CONTEXT_NUM) VALUES (21108, 17, 1);
INSERT INTO L_CHORD_CONTEXT (LEVEL_DEF_NUM, CHORD_NUM, CHORD_CONTEXT_NUM) VALUES (21108, 17, 4);
INSERT INTO L_CHORD_CONTEXT (LEVEL_DEF_NUM, CHORD_NUM, CHORD_CONTEXT_NUM) VALUES (21108, 17, 5);
INSERT INTO L_CHORD_CONTEXT (LEVEL_DEF_NUM, CHORD_NUM, CHORD_CONTEXT_NUM) VALUES (21108, 26, 2);
INSERT INTO L_CHORD_CONTEXT (LEVEL_DEF_NUM, CHORD_NUM, CHORD_CONTEXT_NUM) VALUES (21108, 26, 3);
INSERT INTO L_CHORD_CONTEXT (LEVEL_DEF_NUM, CHORD_NUM, CHORD_CONTEXT_NUM) VALUES (21108, 26, 6);
INSERT INTO L_CHORD_CONTEXT (LEVEL_DEF_NUM, CHORD_NUM, CHORD_CONTEXT_NUM) VALUES (21108, 7, 7);
INSERT INTO L_CHORD_CONTEXT (LEVEL_DEF_NUM, CHORD_NUM, CHORD_CONTEXT_NUM) VALUES (21108, 11, 5);

/* Rhythm elements step 8: the beats of the steps before, without the
   quintuplet and septuplet. */
UPDATE G_LEVEL SET LEVEL_NAME = 'Simple and Compound Beats Together', LEVEL_DESC = 'Every crotchet and dotted-crotchet beat of the steps before, with and without rests.' WHERE LEVEL_DEF_NUM = 22508;
UPDATE V_RHYELE SET ELEMENT_8 = 0, ELEMENT_9 = 0 WHERE LEVEL_DEF_NUM = 22508;

/* Element dictation: step 6 adds the compound beats with semiquavers,
   step 7 those that begin with a rest, at the tempi of the steps before. */
UPDATE G_LEVEL SET LEVEL_NAME = 'Compound Beats with Semiquavers', LEVEL_DESC = 'Two bars of 6/8 or 9/8 adding the dotted-crotchet beats with dotted rhythms and semiquavers.' WHERE LEVEL_DEF_NUM = 22606;
UPDATE V_RHYELEDIC SET ELEMENT_34 = 0, ELEMENT_35 = 0, ELEMENT_36 = 0, ELEMENT_37 = 0, ELEMENT_38 = 0, ELEMENT_39 = 0, ELEMENT_40 = 0, ELEMENT_41 = 0, ELEMENT_42 = 0, ELEMENT_43 = 0, ELEMENT_44 = 0, ELEMENT_45 = 0, ELEMENT_46 = 0, ELEMENT_47 = 0, ELEMENT_48 = 0, ELEMENT_49 = 0, ELEMENT_50 = 0 WHERE LEVEL_DEF_NUM = 22606;
UPDATE G_LEVEL SET LEVEL_NAME = 'Simple and Compound Time in Four Bars', LEVEL_DESC = 'Four bars of 2/4, 3/4, 4/4, 6/8 or 9/8 from the beats of the steps before, adding the dotted-crotchet beats that begin with a rest.' WHERE LEVEL_DEF_NUM = 22607;
UPDATE V_RHYELEDIC SET ELEMENT_8 = 0, ELEMENT_9 = 0, SIMP_TEMPO = 72, COMP_TEMPO = 50 WHERE LEVEL_DEF_NUM = 22607;

/* Jazz progression step 1: the progressions of plain seventh chords. */
UPDATE G_LEVEL SET LEVEL_DESC = 'Enter the chord symbols of major II - V - I progressions of seventh chords in C, F and B flat, a chord a bar or two a bar; the first chord is given.' WHERE LEVEL_DEF_NUM = 21701;
UPDATE V_JAZCHOPRO SET PROG_LENGTH = 6 WHERE LEVEL_DEF_NUM = 21701;
DELETE FROM L_JAZHARMONY_PROG WHERE LEVEL_DEF_NUM = 21701;
INSERT INTO L_JAZHARMONY_PROG (LEVEL_DEF_NUM, MIDIFILE) VALUES (21701, 'jazz_251_major_1.mid');
INSERT INTO L_JAZHARMONY_PROG (LEVEL_DEF_NUM, MIDIFILE) VALUES (21701, 'jazz_251_major_4.mid');

UPDATE G_VERSION SET CONTENT_VERSION_NUM = 11406;

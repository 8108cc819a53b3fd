/* Content 11419: the descriptions of the default syllabus's levels that
   name what their questions hold, as its seed script
   (46_syllabus15_levels.sql) holds them. Every statement sets the rows to
   their new values, so the script may run again. */

/* Advanced part dictation step 4: the progressions hold one kind of
   chromatic chord after another, the augmented sixths one kind of four. */
UPDATE G_LEVEL SET LEVEL_DESC = 'Write all four voices and name the chords of progressions with borrowed chords, leading-note sevenths, the Neapolitan and augmented sixths.' WHERE LEVEL_DEF_NUM = 24804;

/* Rhythmic dictation step 1 and rhythm comparison step 1: a semibreve
   fills a bar and a minim half of one, so they come in some of the
   questions, the crotchets and quavers in most. */
UPDATE G_LEVEL SET LEVEL_DESC = 'Write two bars of crotchets and minims in 4/4, a semibreve filling a bar in some of them, played on a drum.' WHERE LEVEL_DEF_NUM = 22101;
UPDATE G_LEVEL SET LEVEL_DESC = 'Two bars in 4/4 of crotchets and quavers, minims in some of them, on a drum: are the two rhythms the same?' WHERE LEVEL_DEF_NUM = 24601;

/* Melodic dictation step 3: the melodies skip anywhere in the scale,
   not only between the notes of the tonic triad. */
UPDATE G_LEVEL SET LEVEL_DESC = 'Four bars in 4/4 on the whole major scale, moving by step and by skips of up to a fifth, in C, G or F major.' WHERE LEVEL_DEF_NUM = 23402;

UPDATE G_VERSION SET CONTENT_VERSION_NUM = 11419;

COMMIT WORK;

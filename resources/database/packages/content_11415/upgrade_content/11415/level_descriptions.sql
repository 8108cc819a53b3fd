/* Content 11415: the descriptions of the default syllabus's levels whose
   settings cannot keep what the description said, as its seed script
   (46_syllabus15_levels.sql) holds them. Every statement sets the rows to
   their new values, so the script may run again. */

/* Rhythmic dictation step 7: a drum sounds no rest, so the rests come in
   the questions played as a melody. */
UPDATE G_LEVEL SET LEVEL_DESC = 'Semiquavers in 6/8 and 9/8, played on a drum or as a melody; the melodies have rests too.' WHERE LEVEL_DEF_NUM = 22107;

/* Pitch comparison step 4: the melody between them moves in its own key,
   so only its first and last notes are drawn from C, D, E, G and A. */
UPDATE G_LEVEL SET LEVEL_DESC = 'Is the last note of a two-bar melody higher, lower or the same as its first? The first and last notes are C, D, E, G or A.' WHERE LEVEL_DEF_NUM = 23604;

UPDATE G_VERSION SET CONTENT_VERSION_NUM = 11415;

COMMIT WORK;

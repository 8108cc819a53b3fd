/* Content 11419: the descriptions of the default syllabus's levels that
   name what their questions hold, as its seed script
   (46_syllabus15_levels.sql) holds them. Every statement sets the rows to
   their new values, so the script may run again. */

/* Advanced part dictation step 4: the progressions hold one kind of
   chromatic chord after another, the augmented sixths one kind of four. */
UPDATE G_LEVEL SET LEVEL_DESC = 'Write all four voices and name the chords of progressions with borrowed chords, leading-note sevenths, the Neapolitan and augmented sixths.' WHERE LEVEL_DEF_NUM = 24804;

UPDATE G_VERSION SET CONTENT_VERSION_NUM = 11419;

COMMIT WORK;

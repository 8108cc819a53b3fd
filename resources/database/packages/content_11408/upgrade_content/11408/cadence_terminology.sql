/* Content 11408: cadence steps 6 and 7 of the default syllabus as its seed
   script holds them (46_syllabus15_levels.sql gives the reason), in the
   terminology the school's other cadence levels use: the set-up and the
   language settings have rewritten those into the school's terminology,
   step 1 among them. With perfect and imperfect authentic cadences (1) the
   names take the numbers of that list, Imperfect Authentic coming in at 1.
   Every statement sets the rows to their new values, so the script may run
   again. */

UPDATE G_LEVEL SET LEVEL_SEQ_NUM = 6, LEVEL_NAME = 'Cadences Ending on I, V and VI', LEVEL_DESC = 'Tell the cadences that close on the tonic, the dominant and the submediant, in major and minor keys, each heard alone after the tonic chord or at the end of a melody.' WHERE LEVEL_DEF_NUM = 21808;
UPDATE G_LEVEL SET LEVEL_SEQ_NUM = 7, LEVEL_NAME = 'The Four Cadences, Alone or After a Phrase', LEVEL_DESC = 'Perfect, plagal, imperfect and interrupted cadences in major and minor keys, each heard alone after the tonic chord or as the close of a short phrase.' WHERE LEVEL_DEF_NUM = 21807;

UPDATE V_CAD SET MAJOR = 1, MINOR = 1, CADENCE_NAMES = 1, CADENCE_NUMS = 0,
  TERMINOLOGY = (SELECT COALESCE(MAX(c.TERMINOLOGY), 0) FROM V_CAD c WHERE c.LEVEL_DEF_NUM = 21801),
  PLAY_ONE = 1, PLAY_ONE_MELODY = 1, PLAY_TWO_MELODY = 0
  WHERE LEVEL_DEF_NUM IN (21807, 21808);

/* Step 6: Perfect, Imperfect and Interrupted (0, 2, 3), or Perfect
   Authentic, Imperfect Authentic, Half and Deceptive (0, 1, 3, 4). Step 7:
   the four cadences (0 to 3), or all five names. Every name is written,
   then those outside the school's list are taken away. */
DELETE FROM L_CAD_NAME WHERE LEVEL_DEF_NUM IN (21807, 21808);
INSERT INTO L_CAD_NAME (LEVEL_DEF_NUM, NAME_INDEX) VALUES (21808, 0);
INSERT INTO L_CAD_NAME (LEVEL_DEF_NUM, NAME_INDEX) VALUES (21808, 1);
INSERT INTO L_CAD_NAME (LEVEL_DEF_NUM, NAME_INDEX) VALUES (21808, 2);
INSERT INTO L_CAD_NAME (LEVEL_DEF_NUM, NAME_INDEX) VALUES (21808, 3);
INSERT INTO L_CAD_NAME (LEVEL_DEF_NUM, NAME_INDEX) VALUES (21808, 4);
INSERT INTO L_CAD_NAME (LEVEL_DEF_NUM, NAME_INDEX) VALUES (21807, 0);
INSERT INTO L_CAD_NAME (LEVEL_DEF_NUM, NAME_INDEX) VALUES (21807, 1);
INSERT INTO L_CAD_NAME (LEVEL_DEF_NUM, NAME_INDEX) VALUES (21807, 2);
INSERT INTO L_CAD_NAME (LEVEL_DEF_NUM, NAME_INDEX) VALUES (21807, 3);
INSERT INTO L_CAD_NAME (LEVEL_DEF_NUM, NAME_INDEX) VALUES (21807, 4);
DELETE FROM L_CAD_NAME WHERE LEVEL_DEF_NUM = 21808 AND NAME_INDEX = IIF((SELECT COALESCE(MAX(c.TERMINOLOGY), 0) FROM V_CAD c WHERE c.LEVEL_DEF_NUM = 21801) = 1, 2, 1);
DELETE FROM L_CAD_NAME WHERE LEVEL_DEF_NUM IN (21807, 21808) AND NAME_INDEX = 4 AND (SELECT COALESCE(MAX(c.TERMINOLOGY), 0) FROM V_CAD c WHERE c.LEVEL_DEF_NUM = 21801) <> 1;

UPDATE G_VERSION SET CONTENT_VERSION_NUM = 11408;

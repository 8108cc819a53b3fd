/* The foreign keys of the school's courses, tests, syllabi and results:
   a row that names a course, test, entry, level or syllabus names one
   that exists. Rows that belong to their owner go with it (CASCADE), a
   reference that may be empty is emptied (SET NULL), and what is still
   used stays: a test that courses run (the course's delete trigger
   refuses first, naming the courses) and a library question that entries
   ask (the library offers no delete of one in use). The results on a
   level go with the level through its delete trigger, as the upkeep of
   results, which a session's role may not do through a cascade; their
   keys only refuse a row naming a missing level.

   The delete triggers of 37_delete_rules.sql keep the rule where no key
   is declared, and CHECK_REFERENCES shows it kept: the drill options an
   owner names (0 for none), a class level's level (0 for none), a drill
   entry's level (an older test file may name a built-in level this
   installation lacks, and the drill then asks for one), the
   lessons (the program's own, which content packages replace), a
   level's settings in its topic's tables, a class's syllabi (which the
   people import names as the exchange file gives them), the learning
   platforms' tasks and the library's links (questions' extracts,
   levels' questions, stored media named by a shared UUID).

   The keys are declared once the supplied rows are in. A key already
   there is left as it is, so content 11405 runs this script again on
   installed schools after removing what names nothing. */

SET TERM ^ ;

EXECUTE BLOCK AS
  DECLARE VARIABLE KEY_NAME VARCHAR(63);
  DECLARE VARIABLE RELATION VARCHAR(63);
  DECLARE VARIABLE DEFINITION VARCHAR(400);
BEGIN
  FOR SELECT TRIM(N), TRIM(T), TRIM(D) FROM (
        SELECT 'FK_G_COURSE_ENTRY_COURSE', 'G_COURSE_ENTRY', 'FOREIGN KEY (COURSE_NUM) REFERENCES G_COURSE (COURSE_NUM) ON DELETE CASCADE' FROM RDB$DATABASE
        UNION ALL SELECT 'FK_G_COURSE_ENTRY_TEST', 'G_COURSE_ENTRY', 'FOREIGN KEY (TEST_NUM) REFERENCES G_COURSE (COURSE_NUM)' FROM RDB$DATABASE
        UNION ALL SELECT 'FK_G_COURSE_ENTRY_DRILL_ENTRY', 'G_COURSE_ENTRY_DRILL', 'FOREIGN KEY (COURSE_NUM, ENTRY_NUM) REFERENCES G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM) ON DELETE CASCADE ON UPDATE CASCADE' FROM RDB$DATABASE
        UNION ALL SELECT 'FK_G_COURSE_ENTRY_QUEST_ENTRY', 'G_COURSE_ENTRY_QUESTION', 'FOREIGN KEY (COURSE_NUM, ENTRY_NUM) REFERENCES G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM) ON DELETE CASCADE ON UPDATE CASCADE' FROM RDB$DATABASE
        UNION ALL SELECT 'FK_G_COURSE_ENTRY_QUEST_QUEST', 'G_COURSE_ENTRY_QUESTION', 'FOREIGN KEY (QUESTION_NUM) REFERENCES C_CONTENT_QUESTION (QUESTION_NUM)' FROM RDB$DATABASE
        UNION ALL SELECT 'FK_G_COURSE_CLASS_COURSE', 'G_COURSE_CLASS', 'FOREIGN KEY (COURSE_NUM) REFERENCES G_COURSE (COURSE_NUM) ON DELETE CASCADE' FROM RDB$DATABASE
        UNION ALL SELECT 'FK_G_COURSE_COUNTRY_COURSE', 'G_COURSE_COUNTRY', 'FOREIGN KEY (COURSE_NUM) REFERENCES G_COURSE (COURSE_NUM) ON DELETE CASCADE' FROM RDB$DATABASE
        UNION ALL SELECT 'FK_G_COURSE_TIMESLOT_COURSE', 'G_COURSE_TIMESLOT', 'FOREIGN KEY (COURSE_NUM) REFERENCES G_COURSE (COURSE_NUM) ON DELETE CASCADE' FROM RDB$DATABASE
        UNION ALL SELECT 'FK_G_COURSE_USER_COURSE', 'G_COURSE_USER', 'FOREIGN KEY (COURSE_NUM) REFERENCES G_COURSE (COURSE_NUM)' FROM RDB$DATABASE
        UNION ALL SELECT 'FK_G_COURSE_USER_TEST', 'G_COURSE_USER', 'FOREIGN KEY (TEST_NUM) REFERENCES G_COURSE (COURSE_NUM)' FROM RDB$DATABASE
        UNION ALL SELECT 'FK_G_LEVEL_SYLLABUS', 'G_LEVEL', 'FOREIGN KEY (SYLLABUS_NUM) REFERENCES G_SYLLABUS (SYLLABUS_NUM) ON DELETE CASCADE' FROM RDB$DATABASE
        UNION ALL SELECT 'FK_G_CLASSLEVELS_SYLLABUS', 'G_CLASSLEVELS', 'FOREIGN KEY (SYLLABUS_NUM) REFERENCES G_SYLLABUS (SYLLABUS_NUM) ON DELETE CASCADE' FROM RDB$DATABASE
        UNION ALL SELECT 'FK_G_PROGRESS_SYLLABUS', 'G_PROGRESS', 'FOREIGN KEY (SYLLABUS_NUM) REFERENCES G_SYLLABUS (SYLLABUS_NUM) ON DELETE CASCADE' FROM RDB$DATABASE
        UNION ALL SELECT 'FK_G_PROGRESS_LEVEL', 'G_PROGRESS', 'FOREIGN KEY (LEVEL_DEF_NUM) REFERENCES G_LEVEL (LEVEL_DEF_NUM) ON DELETE SET NULL' FROM RDB$DATABASE
        UNION ALL SELECT 'FK_G_STATS_LEVEL', 'G_STATS', 'FOREIGN KEY (LEVEL_DEF_NUM) REFERENCES G_LEVEL (LEVEL_DEF_NUM) ON DELETE CASCADE' FROM RDB$DATABASE
        UNION ALL SELECT 'FK_G_STATS_QUESTION_LEVEL', 'G_STATS_QUESTION', 'FOREIGN KEY (LEVEL_DEF_NUM) REFERENCES G_LEVEL (LEVEL_DEF_NUM) ON DELETE CASCADE' FROM RDB$DATABASE
      ) K (N, T, D)
      INTO :KEY_NAME, :RELATION, :DEFINITION DO
    IF (NOT EXISTS (SELECT 1 FROM RDB$RELATION_CONSTRAINTS
                    WHERE RDB$CONSTRAINT_NAME = :KEY_NAME)) THEN
      EXECUTE STATEMENT 'ALTER TABLE ' || RELATION || ' ADD CONSTRAINT ' || KEY_NAME || ' '
        || DEFINITION WITH AUTONOMOUS TRANSACTION;
END^

SET TERM ; ^

COMMIT WORK;

/* Content 11405 after the foreign keys, which take a deleted course's or
   test's entries, drill parts, questions, class and country links and
   timeslots with it: the trigger that did so goes. Every statement may
   run again. */

DROP TRIGGER G_COURSE_AD;

UPDATE G_VERSION SET CONTENT_VERSION_NUM = 11405;

COMMIT WORK;

/* The tasks of learning platforms: each ties one resource link of a
   platform to at most one activity of the program, a course, a test, a
   level definition, a topic or a lesson. The numbers a task does not
   target are NULL. Results of attempts made through the link are kept in
   G_LTI_RESULT under the same id. */
CREATE TABLE G_LTI_TASK (
  LTI_RESOURCE_LINK_ID VARCHAR(255) CHARACTER SET ASCII NOT NULL,
  COURSE_NUM INTEGER,
  TEST_NUM INTEGER,
  LEVEL_DEF_NUM INTEGER,
  TOPIC_NUM INTEGER,
  LESSON_NUM INTEGER,
  CONSTRAINT PK_G_LTI_TASK PRIMARY KEY (LTI_RESOURCE_LINK_ID)
);

COMMIT WORK;

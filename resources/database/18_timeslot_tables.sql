/* The windows in which a course or test may be taken; a course without
   rows may be taken at any time. TIMESLOT_TYPE 0 is a specific date
   (START_DATE), 1 a range of dates (START_DATE to END_DATE), 2 a day of the
   week (DAY_OF_WEEK, 1 Monday to 7 Sunday). Only the time of day of
   START_TIME_FROM and START_TIME_TO counts; without START_TIME_FROM the
   whole day is open. TIME_ZONE_NUM names a row of G_TIME_ZONE, NULL the
   student's local time. DAYLIGHT_SAVING is 0 or 1. */
CREATE TABLE G_COURSE_TIMESLOT (
  COURSE_NUM INTEGER NOT NULL,
  TIMESLOT_SEQ INTEGER NOT NULL,
  TIMESLOT_TYPE INTEGER DEFAULT 0 NOT NULL,
  DAY_OF_WEEK INTEGER DEFAULT 1 NOT NULL,
  START_DATE DATE,
  START_TIME_FROM TIMESTAMP,
  START_TIME_TO TIMESTAMP,
  END_DATE DATE,
  TIME_ZONE_NUM INTEGER,
  DAYLIGHT_SAVING SMALLINT DEFAULT 0 NOT NULL,
  CONSTRAINT PK_G_COURSE_TIMESLOT PRIMARY KEY (COURSE_NUM, TIMESLOT_SEQ)
);

COMMIT WORK;

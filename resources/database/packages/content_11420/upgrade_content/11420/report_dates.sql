/* The course reports take no date range: the reports page no longer
   offers one they would pass over. */

UPDATE G_REPORT_TYPE SET SELECT_DATES = 0 WHERE REPORT_TYPE_NUM IN (17, 18, 19);

COMMIT WORK;

/* Content 11420 once a drill entry keeps its drill row and the course
   reports offer no date range. */

UPDATE G_VERSION SET CONTENT_VERSION_NUM = 11420;

COMMIT WORK;

/* Content 11420 once a drill entry keeps its drill row. */

UPDATE G_VERSION SET CONTENT_VERSION_NUM = 11420;

COMMIT WORK;

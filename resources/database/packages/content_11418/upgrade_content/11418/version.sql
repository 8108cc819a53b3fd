/* Content 11418 once a library item that questions use is kept. */

UPDATE G_VERSION SET CONTENT_VERSION_NUM = 11418;

COMMIT WORK;

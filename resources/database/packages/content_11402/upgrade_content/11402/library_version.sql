/* Content 11402 is complete once the starter library's media are in. */

UPDATE G_VERSION SET CONTENT_VERSION_NUM = 11402;

COMMIT WORK;

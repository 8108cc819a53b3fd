/* Content 11417 once the sessions' transactions and the service's role are in place. */

UPDATE G_VERSION SET CONTENT_VERSION_NUM = 11417;

COMMIT WORK;

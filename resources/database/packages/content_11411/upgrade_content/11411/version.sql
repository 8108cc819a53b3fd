/* Content 11411 once the key of a class level's level is declared. */

UPDATE G_VERSION SET CONTENT_VERSION_NUM = 11411;

COMMIT WORK;

/* Content 11413 once the delete rules and the check keep every entry number. */

UPDATE G_VERSION SET CONTENT_VERSION_NUM = 11413;

COMMIT WORK;

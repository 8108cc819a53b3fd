/* Content 11412 once the keys of the drill options are declared. */

UPDATE G_VERSION SET CONTENT_VERSION_NUM = 11412;

COMMIT WORK;

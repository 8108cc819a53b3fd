/* Content 11410 after the foreign keys, which take a deleted level's
   settings with it: the procedures that deleted them go. Every statement
   may run again. */

DROP PROCEDURE PROC_LEVEL_SETTINGS_DELETE;
DROP PROCEDURE PROC_LEVEL_TABLE_DELETE;

UPDATE G_VERSION SET CONTENT_VERSION_NUM = 11410;

COMMIT WORK;

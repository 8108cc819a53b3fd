/* Content 11407 after the foreign keys, which empty the questions' links
   to a deleted extract: the trigger that did so goes. Every statement may
   run again. */

DROP TRIGGER C_CONTENT_EXTRACT_AD_LINKS;

UPDATE G_VERSION SET CONTENT_VERSION_NUM = 11407;

COMMIT WORK;

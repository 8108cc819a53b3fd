/* Content 11409 is complete once every cadence piece has its MusicXML. */

UPDATE G_VERSION SET CONTENT_VERSION_NUM = 11409;

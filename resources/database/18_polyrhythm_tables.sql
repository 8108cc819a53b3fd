/* Polyrhythm patterns: two-part rhythms, one part per hand. NOTATION_XML
   holds the score as MusicXML, plain or compressed; the seed build binds
   the files of resources/polyrhythms into it. Tempos in beats per minute. */
CREATE TABLE C_POLRHY_PATTERN (
  PATTERN_NUM INTEGER NOT NULL,
  PATTERN_NAME VARCHAR(60),
  SORT_KEY INTEGER,
  DEFAULT_TEMPO_MIN INTEGER,
  DEFAULT_TEMPO_MAX INTEGER,
  NOTATION_XML BLOB SUB_TYPE 0,
  CONSTRAINT PK_C_POLRHY_PATTERN PRIMARY KEY (PATTERN_NUM)
);

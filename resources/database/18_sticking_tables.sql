/* Drum-sticking patterns: one letter per stroke, L the left hand and R the
   right; NV the note value of every stroke (1 quavers, 2 quaver triplets,
   3 semiquavers, 4 semiquaver triplets); TIME_SIG_NUM the time signature
   whose bar the strokes fill a whole number of times. */
CREATE TABLE C_DRUSTI_PATTERN (
  PATTERN_NUM INTEGER NOT NULL,
  PATTERN VARCHAR(48) NOT NULL,
  PATTERN_NAME VARCHAR(60),
  NV INTEGER NOT NULL,
  TIME_SIG_NUM INTEGER,
  CONSTRAINT PK_C_DRUSTI_PATTERN PRIMARY KEY (PATTERN_NUM)
);

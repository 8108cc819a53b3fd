/* The solfege syllables with the scale degree each belongs to, and the
   guitar chord shapes. Both are read-only reference tables. */

/* One syllable of the movable set. SCALE_DEGREE is the degree (1 to 7)
   whose natural, raised or lowered form it names; PIC_1 holds the picture
   of its hand sign, NULL while there is none. */
CREATE TABLE C_SOLFEGE (
  SOLFEGE_NUM INTEGER NOT NULL,
  SOLFEGE_NAME VARCHAR(10) DEFAULT '' NOT NULL,
  SCALE_DEGREE INTEGER DEFAULT 1 NOT NULL,
  PIC_1 BLOB SUB_TYPE 0,
  CONSTRAINT PK_C_SOLFEGE PRIMARY KEY (SOLFEGE_NUM)
);

/* A chord shape on a six-string guitar in standard tuning. Each string
   column holds the diagram's code for that string: "O" open, "U" not
   played, "P" and a fret pressed at that fret, "B", a fret and the string
   number (1 high E to 6 low E) a barre at that fret reaching from this
   string to that one. Frets run 1 to 4, as the diagram draws four. */
CREATE TABLE C_GUITAR_SYMBOL (
  GS_NUM INTEGER NOT NULL,
  CHORD VARCHAR(20) NOT NULL,
  E_STRING_HIGH VARCHAR(4) DEFAULT '',
  B_STRING VARCHAR(4) DEFAULT '',
  G_STRING VARCHAR(4) DEFAULT '',
  D_STRING VARCHAR(4) DEFAULT '',
  A_STRING VARCHAR(4) DEFAULT '',
  E_STRING_LOW VARCHAR(4) DEFAULT '',
  BARRE SMALLINT DEFAULT 0,
  CONSTRAINT PK_C_GUITAR_SYMBOL PRIMARY KEY (GS_NUM)
);

COMMIT WORK;

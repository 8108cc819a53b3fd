/* The melody and rhythm material: the one-bar rhythms of generated
   melodies, the note sets melodies draw their pitches from, the melodic
   settings of intervals and the rhythm fragments that generated rhythms
   are strung from. The program reads these tables once at start-up and
   never writes them. TIME_SIGNATURE columns hold C_TIME_SIG.TIME_SIG_NUM;
   rhythms are rhythm text (one letter per note value: W whole, M minim,
   C crotchet, Q quaver, S semiquaver, D demisemiquaver, lower case a rest,
   "." a dot, "_" a tie, TTT a quaver triplet, KKK a crotchet triplet,
   LLL a minim triplet, HH a quaver duplet). Flags are 0 or 1. */

/* A rhythm of a generated melody for a rhythm level (a difficulty, 1 the
   easiest) and time signature. RHYTHM_TYPE: 1 the pickup of an anacrusis,
   2 the rest of the bar that ends a melody begun with a pickup, 3 a bar
   that ends a melody, 4 any other bar. TRIPLET_QUAVER: the rhythm holds a
   quaver triplet; REST: it holds a rest. */
CREATE TABLE C_MELODY_RHYTHM (
  MELODY_RHYTHM_NUM INTEGER NOT NULL,
  RHYTHM_TYPE INTEGER NOT NULL,
  RHYTHM_LEVEL INTEGER NOT NULL,
  RHYTHM VARCHAR(100) NOT NULL,
  TIME_SIGNATURE INTEGER NOT NULL,
  TRIPLET_QUAVER SMALLINT DEFAULT 0 NOT NULL,
  REST SMALLINT DEFAULT 0 NOT NULL,
  CONSTRAINT PK_C_MELODY_RHYTHM PRIMARY KEY (MELODY_RHYTHM_NUM)
);

/* A note set: the pitches a melody of the tonality (C_TONALITY) may use,
   listed in C_MELODY_NOTESET_SCADEG. */
CREATE TABLE C_MELODY_NOTESET (
  NOTESET_NUM INTEGER NOT NULL,
  TONALITY_NUM INTEGER NOT NULL,
  CONSTRAINT PK_C_MELODY_NOTESET PRIMARY KEY (NOTESET_NUM)
);

/* One pitch of a note set: a scale degree of the tonality (1 to 7, 1 to 5
   in the pentatonics) in an octave, 5 being the octave of middle C. */
CREATE TABLE C_MELODY_NOTESET_SCADEG (
  NOTESET_NUM INTEGER NOT NULL,
  OCTAVE INTEGER NOT NULL,
  SCA_DEG INTEGER NOT NULL,
  CONSTRAINT PK_C_MELODY_NOTESET_SCADEG PRIMARY KEY (NOTESET_NUM, OCTAVE, SCA_DEG)
);

/* Two scale degrees of C major (MAJOR 1) or C harmonic minor (MAJOR 0) that
   form an interval of INTERVAL semitones, rising from note 1 to note 2
   (UP 1) or falling (UP 0). START_MEL: the pair may open a melody. */
CREATE TABLE C_INTREC_MEL_INTERVALS (
  MEL_INTERVAL_NUM INTEGER NOT NULL,
  INTERVAL INTEGER NOT NULL,
  START_MEL SMALLINT DEFAULT 0 NOT NULL,
  MAJOR SMALLINT DEFAULT 1 NOT NULL,
  UP SMALLINT DEFAULT 1 NOT NULL,
  NOTE1_SCADEG INTEGER NOT NULL,
  NOTE1_OCTAVE INTEGER NOT NULL,
  NOTE2_SCADEG INTEGER NOT NULL,
  NOTE2_OCTAVE INTEGER NOT NULL,
  CONSTRAINT PK_C_INTREC_MEL_INTERVALS PRIMARY KEY (MEL_INTERVAL_NUM)
);

/* A rhythm fragment. The LENGTH_ columns give its length in beats of a
   time signature whose lower number is 2, 4, 8 or 16, in simple (_SIMP)
   and compound (_COMP) time; 0 where it does not serve. TIE: it holds a
   tie; SYNCOPATED: it stresses a weak part of the beat. DEFAULT_GROUPING is
   how its beats group. */
CREATE TABLE C_RHYTHM_FRAGMENT (
  RHYTHM_NUM INTEGER NOT NULL,
  RHYTHM VARCHAR(100) NOT NULL,
  TIE SMALLINT DEFAULT 0 NOT NULL,
  SYNCOPATED SMALLINT DEFAULT 0 NOT NULL,
  LENGTH_2_SIMP INTEGER DEFAULT 0 NOT NULL,
  LENGTH_4_SIMP INTEGER DEFAULT 0 NOT NULL,
  LENGTH_8_SIMP INTEGER DEFAULT 0 NOT NULL,
  LENGTH_16_SIMP INTEGER DEFAULT 0 NOT NULL,
  LENGTH_2_COMP INTEGER DEFAULT 0 NOT NULL,
  LENGTH_4_COMP INTEGER DEFAULT 0 NOT NULL,
  LENGTH_8_COMP INTEGER DEFAULT 0 NOT NULL,
  LENGTH_16_COMP INTEGER DEFAULT 0 NOT NULL,
  DEFAULT_GROUPING VARCHAR(40) DEFAULT '' NOT NULL,
  CONSTRAINT PK_C_RHYTHM_FRAGMENT PRIMARY KEY (RHYTHM_NUM)
);

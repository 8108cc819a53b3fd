/* Tables of the L_ family: the detail rows of a level's settings, keyed by
   the level (LEVEL_DEF_NUM). */

/* The intervals of a level, by group: 1 melodic up, 2 melodic down,
   3 harmonic, 4 to 9 the sibling product's start and direction groups.
   INTERVAL_NUM is the program's interval number. */
CREATE TABLE L_INTERVAL (
  LEVEL_DEF_NUM INTEGER NOT NULL,
  GROUP_NUM INTEGER NOT NULL,
  INTERVAL_NUM INTEGER NOT NULL,
  CONSTRAINT PK_L_INTERVAL PRIMARY KEY (LEVEL_DEF_NUM, GROUP_NUM, INTERVAL_NUM)
);

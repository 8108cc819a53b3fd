/* The beam groupings the built-in syllabi's drills may use: the default
   grouping of every time signature, so that each time signature can be
   written and played. */
INSERT INTO G_DRILL_TIME_SIG_GROUPING (DRILL_OPTIONS_NUM, TIME_SIG_NUM, GROUPING_NUM)
  SELECT O.DRILL_OPTIONS_NUM, G.TIME_SIG_NUM, G.GROUPING_NUM
  FROM G_DRILL_OPTIONS O, C_TIME_SIG_GROUPING G
  WHERE O.DRILL_OPTIONS_NUM < 1000000 AND G.DEFAULT_GROUPING = 1;

COMMIT WORK;

/* Key sources: "SELECT * FROM ID_<table>" hands out a fresh key for a new
   row of the table in its first column. Rows the school creates are
   numbered from 1000000 up; the numbers below belong to the rows supplied
   with the program. Each source is a sequence that counts the keys given
   out and a selectable procedure named after the table. */

CREATE SEQUENCE GEN_G_USER;
CREATE SEQUENCE GEN_G_CLASS;
CREATE SEQUENCE GEN_G_DATE_RANGE;

SET TERM ^ ;

CREATE PROCEDURE ID_G_USER RETURNS (ID INTEGER) AS
BEGIN
  ID = GEN_ID(GEN_G_USER, 1) + 999999;
  SUSPEND;
END^

CREATE PROCEDURE ID_G_CLASS RETURNS (ID INTEGER) AS
BEGIN
  ID = GEN_ID(GEN_G_CLASS, 1) + 999999;
  SUSPEND;
END^

CREATE PROCEDURE ID_G_DATE_RANGE RETURNS (ID INTEGER) AS
BEGIN
  ID = GEN_ID(GEN_G_DATE_RANGE, 1) + 999999;
  SUSPEND;
END^

SET TERM ; ^

CREATE SEQUENCE GEN_G_TOPICS;

SET TERM ^ ;

CREATE PROCEDURE ID_G_TOPICS RETURNS (ID INTEGER) AS
BEGIN
  ID = GEN_ID(GEN_G_TOPICS, 1) + 999999;
  SUSPEND;
END^

SET TERM ; ^

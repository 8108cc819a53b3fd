/* Key source of levels. A school's own level is numbered from 1000000 up. */

CREATE SEQUENCE GEN_G_LEVEL;

SET TERM ^ ;

CREATE PROCEDURE ID_G_LEVEL RETURNS (ID INTEGER) AS
BEGIN
  ID = GEN_ID(GEN_G_LEVEL, 1) + 999999;
  SUSPEND;
END^

SET TERM ; ^

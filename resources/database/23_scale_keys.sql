/* Key source of the scale catalogue. Numbers below 1000000 belong to the
   scales supplied with the program. */

CREATE SEQUENCE GEN_C_SCALE;

SET TERM ^ ;

CREATE PROCEDURE ID_C_SCALE RETURNS (ID INTEGER) AS
BEGIN
  ID = GEN_ID(GEN_C_SCALE, 1) + 999999;
  SUSPEND;
END^

SET TERM ; ^

COMMIT WORK;

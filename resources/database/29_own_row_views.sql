/* Who a cloud session is, and the views through which a student reads its
   own rows of the people and results tables.

   The cloud service attaches each session under the role of its access
   level (VELMORA_STUDENT for 0, VELMORA_TEACHER for 1, VELMORA_ADMIN from
   2) and puts the session's user number into the attachment's context
   variable VELMORA_USER_NUM (namespace USER_SESSION). Connections without
   one of these roles (the program's own, the service's) are not sessions.

   For each table of G_TABLE_CLASS with an OWNER, V_<name without G_>
   holds every row for every other connection and a student's own rows for
   a student; the program reads and writes those tables through their views
   whatever the role, so the same statements serve every role. Writes
   through a view reach the table's triggers, which keep each session to
   the rows it may write. */

SET TERM ^ ;

/* The session's user number; NULL outside a cloud session. */
CREATE FUNCTION SESSION_USER_NUM RETURNS INTEGER AS
BEGIN
  RETURN CAST(RDB$GET_CONTEXT('USER_SESSION', 'VELMORA_USER_NUM') AS INTEGER);
END^

/* Whether the connection is a cloud session's. */
CREATE FUNCTION IS_SESSION RETURNS BOOLEAN AS
BEGIN
  RETURN CURRENT_ROLE IN ('VELMORA_STUDENT', 'VELMORA_TEACHER', 'VELMORA_ADMIN');
END^

/* The access level of the session's user; 0 when there is none. */
CREATE FUNCTION SESSION_USER_ACCESS RETURNS INTEGER AS
  DECLARE VARIABLE ACCESS_LEVEL INTEGER;
BEGIN
  SELECT USER_ACCESS FROM G_USER WHERE USER_NUM = SESSION_USER_NUM() INTO :ACCESS_LEVEL;
  RETURN COALESCE(ACCESS_LEVEL, 0);
END^

/* The procedures that clear, move or replace results mark the
   transaction's upkeep on and off again; only they may run this. */
CREATE PROCEDURE SET_RESULT_UPKEEP (ACTIVE BOOLEAN) AS
  DECLARE VARIABLE DONE INTEGER;
BEGIN
  DONE = RDB$SET_CONTEXT('USER_TRANSACTION', 'VELMORA_RESULT_UPKEEP', IIF(ACTIVE, '1', NULL));
END^

/* Whether such a procedure is at work. */
CREATE FUNCTION IN_RESULT_UPKEEP RETURNS BOOLEAN AS
BEGIN
  RETURN RDB$GET_CONTEXT('USER_TRANSACTION', 'VELMORA_RESULT_UPKEEP') IS NOT DISTINCT FROM '1';
END^

/* Whether the media item of a UUID came with the program. */
CREATE FUNCTION BUILT_IN_MEDIA (ITEM_UUID VARCHAR(38)) RETURNS BOOLEAN AS
BEGIN
  RETURN EXISTS (SELECT 1 FROM C_CONTENT_FILE F WHERE F.UUID = :ITEM_UUID
                 AND (F.EDITABLE = 0 OR F.FILE_NUM BETWEEN 1 AND 999999));
END^

/* Whether the level's syllabus follows the school's terminology. */
CREATE FUNCTION LEVEL_FOLLOWS_TERMINOLOGY (LEVEL_NUM INTEGER) RETURNS BOOLEAN AS
BEGIN
  RETURN EXISTS (SELECT 1 FROM G_LEVEL L JOIN G_SYLLABUS S ON S.SYLLABUS_NUM = L.SYLLABUS_NUM
                 WHERE L.LEVEL_DEF_NUM = :LEVEL_NUM AND S.ALLOW_TERMINOLOGY_CHANGE = 1);
END^

/* The view's name of a table with an owner. */
CREATE FUNCTION OWN_ROW_VIEW (TABLE_NAME VARCHAR(63)) RETURNS VARCHAR(63) AS
BEGIN
  RETURN 'V_' || SUBSTRING(TABLE_NAME FROM 3);
END^

COMMIT WORK^

EXECUTE BLOCK AS
  DECLARE VARIABLE TABLE_NAME VARCHAR(63);
  DECLARE VARIABLE OWNER VARCHAR(200);
  DECLARE VARIABLE COLUMN_NAME VARCHAR(63);
  DECLARE VARIABLE COLUMNS VARCHAR(4000);
BEGIN
  FOR SELECT TRIM(TABLE_NAME), OWNER FROM G_TABLE_CLASS WHERE OWNER IS NOT NULL
      ORDER BY TABLE_NAME INTO :TABLE_NAME, :OWNER DO
  BEGIN
    COLUMNS = NULL;
    FOR SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS
        WHERE RDB$RELATION_NAME = :TABLE_NAME ORDER BY RDB$FIELD_POSITION
        INTO :COLUMN_NAME DO
      COLUMNS = IIF(COLUMNS IS NULL, '', COLUMNS || ', ') || COLUMN_NAME;
    IF (COLUMNS IS NULL) THEN
      EXCEPTION E_TABLE_CLASS 'G_TABLE_CLASS names ' || TABLE_NAME || ', which is no table.';
    EXECUTE STATEMENT 'CREATE VIEW ' || OWN_ROW_VIEW(TABLE_NAME) || ' (' || COLUMNS
      || ') AS SELECT ' || COLUMNS || ' FROM ' || TABLE_NAME || ' ROW$'
      || ' WHERE CURRENT_ROLE IS DISTINCT FROM ''VELMORA_STUDENT'' OR '
      || OWNER || ' = SESSION_USER_NUM()'
      WITH AUTONOMOUS TRANSACTION;
  END
END^

SET TERM ; ^

COMMIT WORK;

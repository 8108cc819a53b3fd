/* What a cloud session learns of other users, beyond the grants of its
   role (99_session_rights.sql): a student reads the school's messages
   addressed to it while they are delivered and marks its copies viewed,
   nothing more, and asks whether a user has a password only of itself; a
   teacher or administrator of the users it may write. The script may run
   again (content 11414 runs it on installed schools).

   The delivery window is kept in UTC, which the engine does not know: the
   service puts the offset of the engine's clock from UTC, in minutes, into
   the attachment's context variable VELMORA_UTC_OFFSET (namespace
   USER_SESSION) as it opens a session. */

CREATE OR ALTER EXCEPTION E_SESSION_MESSAGE 'A student only marks its own messages viewed.';
CREATE OR ALTER EXCEPTION E_SESSION_USER_PASSWORD 'This session may not ask whether another user has a password.';

COMMIT WORK;

SET TERM ^ ;

/* The session's time in UTC; the engine's own time outside a session. */
CREATE OR ALTER FUNCTION SESSION_UTC_NOW RETURNS TIMESTAMP AS
BEGIN
  RETURN DATEADD(-COALESCE(CAST(RDB$GET_CONTEXT('USER_SESSION', 'VELMORA_UTC_OFFSET') AS INTEGER), 0)
                 MINUTE TO CURRENT_TIMESTAMP);
END^

/* Whether the user has a password: a student learns it of itself alone, a
   teacher or administrator of itself and of the users it may write. The
   others are given as having one: the caller may not set theirs, and its
   users page, which lists them, asks it of each user it leaves. */
CREATE OR ALTER FUNCTION USER_HAS_PASSWORD (USER_NUMBER INTEGER) RETURNS SMALLINT AS
  DECLARE VARIABLE OWN_ACCESS INTEGER;
  DECLARE VARIABLE ROW_ACCESS INTEGER;
BEGIN
  IF (IS_SESSION() AND USER_NUMBER IS DISTINCT FROM SESSION_USER_NUM()) THEN
  BEGIN
    IF (CURRENT_ROLE = 'VELMORA_STUDENT') THEN
      EXCEPTION E_SESSION_USER_PASSWORD;
    OWN_ACCESS = SESSION_USER_ACCESS();
    SELECT USER_ACCESS FROM G_USER WHERE USER_NUM = :USER_NUMBER INTO :ROW_ACCESS;
    IF (OWN_ACCESS < 3 AND COALESCE(ROW_ACCESS, 0) >= OWN_ACCESS) THEN
      RETURN 1;
  END
  RETURN IIF(EXISTS(SELECT 1 FROM G_USER_PASSWORD WHERE USER_NUM = :USER_NUMBER), 1, 0);
END^

/* A student changes nothing of its copy of a message but the time it
   viewed it: it cannot turn the copy into one of another message. */
CREATE OR ALTER TRIGGER G_USER_MESSAGE_VIEWED FOR G_USER_MESSAGE
  ACTIVE BEFORE UPDATE POSITION 1 AS
BEGIN
  IF (CURRENT_ROLE = 'VELMORA_STUDENT'
      AND (NEW.USER_NUM IS DISTINCT FROM OLD.USER_NUM
           OR NEW.MESSAGE_NUM IS DISTINCT FROM OLD.MESSAGE_NUM)) THEN
    EXCEPTION E_SESSION_MESSAGE;
END^

SET TERM ; ^

COMMIT WORK;

/* The school's messages: every one for every connection but a student's;
   a student's own while they are delivered (always, or between their two
   times, both included). */
CREATE OR ALTER VIEW V_SCHOOL_MESSAGE (MESSAGE_NUM, MESSAGE_NAME, MESSAGE_TITLE, MESSAGE_TEXT,
    MESSAGE_CREATED_UTC, DELIVER_START_UTC, DELIVER_FINISH_UTC, DELIVER_TYPE, SHOW_POPUP) AS
  SELECT M.MESSAGE_NUM, M.MESSAGE_NAME, M.MESSAGE_TITLE, M.MESSAGE_TEXT, M.MESSAGE_CREATED_UTC,
      M.DELIVER_START_UTC, M.DELIVER_FINISH_UTC, M.DELIVER_TYPE, M.SHOW_POPUP
    FROM G_SCHOOL_MESSAGE M
    WHERE CURRENT_ROLE IS DISTINCT FROM 'VELMORA_STUDENT'
      OR (EXISTS (SELECT 1 FROM G_USER_MESSAGE U
                  WHERE U.MESSAGE_NUM = M.MESSAGE_NUM AND U.USER_NUM = SESSION_USER_NUM())
          AND (M.DELIVER_TYPE = 0
               OR SESSION_UTC_NOW() BETWEEN M.DELIVER_START_UTC AND M.DELIVER_FINISH_UTC));

/* The view reads its tables with rights of its own: on a school that a
   Firebird server keeps, the service's user that makes it owns no table. */
GRANT SELECT ON G_SCHOOL_MESSAGE TO VIEW V_SCHOOL_MESSAGE;
GRANT SELECT ON G_USER_MESSAGE TO VIEW V_SCHOOL_MESSAGE;
GRANT SELECT ON G_USER_PASSWORD TO FUNCTION USER_HAS_PASSWORD;
GRANT SELECT ON G_USER TO FUNCTION USER_HAS_PASSWORD;

COMMIT WORK;

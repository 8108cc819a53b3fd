/* The users' stored passwords, kept out of G_USER so that a connection that
   reads user rows never reads them: only the database's owner selects this
   table. PASS_WORD holds an encoded Argon2i hash, or the plain text of a
   password from before hashing until its next login replaces it.
   G_USER.PASS_WORD is where a password is written: the trigger below moves
   a written value here and leaves the user row's column empty; an empty
   text removes the password. USER_HAS_PASSWORD (39_reader_rights.sql)
   tells everyone else whether a user has one. */
CREATE TABLE G_USER_PASSWORD (
  USER_NUM INTEGER NOT NULL,
  PASS_WORD VARCHAR(255) NOT NULL,
  CONSTRAINT PK_G_USER_PASSWORD PRIMARY KEY (USER_NUM)
);

COMMIT WORK;

SET TERM ^ ;

/* Runs after the rights triggers, which see the written value. The user's
   row does not exist yet before an insert, so the password row follows it
   by this trigger rather than by a foreign key. */
CREATE TRIGGER G_USER_PASSWORD_MOVE FOR G_USER
  ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 10 AS
BEGIN
  IF (DELETING) THEN
    DELETE FROM G_USER_PASSWORD WHERE USER_NUM = OLD.USER_NUM;
  ELSE
  BEGIN
    IF (UPDATING AND NEW.USER_NUM IS DISTINCT FROM OLD.USER_NUM) THEN
      UPDATE G_USER_PASSWORD SET USER_NUM = NEW.USER_NUM WHERE USER_NUM = OLD.USER_NUM;
    IF (NEW.PASS_WORD = '') THEN
      DELETE FROM G_USER_PASSWORD WHERE USER_NUM = NEW.USER_NUM;
    ELSE IF (NEW.PASS_WORD IS NOT NULL) THEN
      UPDATE OR INSERT INTO G_USER_PASSWORD (USER_NUM, PASS_WORD)
        VALUES (NEW.USER_NUM, NEW.PASS_WORD) MATCHING (USER_NUM);
    NEW.PASS_WORD = NULL;
  END
END^

SET TERM ; ^

GRANT SELECT, INSERT, UPDATE, DELETE ON G_USER_PASSWORD TO TRIGGER G_USER_PASSWORD_MOVE;

COMMIT WORK;

/* The last transaction each cloud session committed, by the SHA-256 of the
   session's identifier, with the answer it was given. The service writes
   it through REMEMBER_SESSION_TRANSACTION in the same commit as the
   transaction itself, so that a repeat of the transaction (the program
   repeats a commit whose answer it did not receive) is answered and not
   run again: through any service serving the school, and after a restart.
   No session reads the table, and a session's digest is known only to
   whoever holds its identifier; the service removes rows older than a
   session's idle time. */
CREATE TABLE G_SESSION_TRANSACTION (
  SESSION_DIGEST VARCHAR(64) CHARACTER SET ASCII NOT NULL,
  TRANS_ID VARCHAR(64) CHARACTER SET ASCII NOT NULL,
  ANSWER BLOB SUB_TYPE BINARY NOT NULL,
  ANSWERED_AT TIMESTAMP NOT NULL,
  CONSTRAINT PK_G_SESSION_TRANSACTION PRIMARY KEY (SESSION_DIGEST)
);
CREATE INDEX IX_G_SESSION_TRANSACTION_AT ON G_SESSION_TRANSACTION (ANSWERED_AT);

COMMIT WORK;

SET TERM ^ ;

/* The stored answer when the session committed this transaction before;
   otherwise NULL, and the transaction becomes the session's last one, in
   the caller's transaction. A repeat arriving while the first run
   is still open waits for its row and fails once it commits; looked up
   again, it finds the answer. */
CREATE PROCEDURE REMEMBER_SESSION_TRANSACTION (SESSION_DIGEST VARCHAR(64) CHARACTER SET ASCII,
    TRANS_ID VARCHAR(64) CHARACTER SET ASCII, ANSWER BLOB SUB_TYPE BINARY)
  RETURNS (STORED_ANSWER BLOB SUB_TYPE BINARY) AS
BEGIN
  STORED_ANSWER = NULL;
  SELECT ANSWER FROM G_SESSION_TRANSACTION
    WHERE SESSION_DIGEST = :SESSION_DIGEST AND TRANS_ID = :TRANS_ID INTO :STORED_ANSWER;
  IF (STORED_ANSWER IS NULL) THEN
    UPDATE OR INSERT INTO G_SESSION_TRANSACTION (SESSION_DIGEST, TRANS_ID, ANSWER, ANSWERED_AT)
      VALUES (:SESSION_DIGEST, :TRANS_ID, :ANSWER, CURRENT_TIMESTAMP)
      MATCHING (SESSION_DIGEST);
END^

SET TERM ; ^

GRANT SELECT, INSERT, UPDATE ON G_SESSION_TRANSACTION TO PROCEDURE REMEMBER_SESSION_TRANSACTION;

COMMIT WORK;

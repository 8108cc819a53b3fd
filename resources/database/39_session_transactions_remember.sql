/* The procedure of 39_session_transactions.sql, which may run again
   (content 11417 runs it). */

SET TERM ^ ;

/* The stored answer when the session committed this transaction before;
   otherwise NULL, and the transaction becomes the session's last one, in
   the caller's transaction. A repeat arriving while the first run is
   still open waits for its row and fails once it commits; looked up
   again, it finds the answer. */
CREATE OR ALTER PROCEDURE REMEMBER_SESSION_TRANSACTION (
    SESSION_DIGEST VARCHAR(64) CHARACTER SET ASCII, TRANS_ID VARCHAR(64) CHARACTER SET ASCII,
    ANSWER BLOB SUB_TYPE BINARY)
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

/* The last transaction each cloud session committed, by the SHA-256 of the
   session's identifier, with the answer it was given. The service writes
   it through REMEMBER_SESSION_TRANSACTION
   (39_session_transactions_remember.sql) in the same commit as the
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

/* Content 11402: the rows that the starter library's media are bound
   into, one for every built-in file of the library that has none yet; the
   package's blob task then writes each item's bytes. */

MERGE INTO C_CONTENT_FILE_DATA d
  USING (SELECT UUID FROM C_CONTENT_FILE
         WHERE FILE_NUM < 1000000 AND UUID STARTING WITH '{5eed0000-') f
  ON d.UUID = f.UUID
  WHEN NOT MATCHED THEN INSERT (UUID) VALUES (f.UUID);

COMMIT WORK;

/* A level or library drill entry runs what its drill row says, and the
   engine has no checks deferred to the commit: a session writes such an
   entry as a display entry, then its drill row, then the entry's type.
   Every statement then leaves each drill entry with its drill row. The
   rules hold for the sessions' roles, whose statements come from outside;
   the program's own maintenance writes as the owner. */

CREATE OR ALTER EXCEPTION E_DRILL_ENTRY_DRILL 'A drill entry needs its drill row.';

SET TERM ^ ;

/* An entry becomes a drill entry only once its drill row is there. */
CREATE OR ALTER TRIGGER G_COURSE_ENTRY_BIU_DRILL FOR G_COURSE_ENTRY
  ACTIVE BEFORE INSERT OR UPDATE POSITION 20 AS
BEGIN
  IF (IS_SESSION() AND NEW.ENTRY_TYPE IN (0, 4)
      AND (INSERTING OR OLD.ENTRY_TYPE NOT IN (0, 4))
      AND NOT EXISTS (SELECT 1 FROM G_COURSE_ENTRY_DRILL D
                      WHERE D.COURSE_NUM = NEW.COURSE_NUM AND D.ENTRY_NUM = NEW.ENTRY_NUM)) THEN
    EXCEPTION E_DRILL_ENTRY_DRILL 'Entry ' || NEW.ENTRY_NUM || ' of course ' || NEW.COURSE_NUM
      || ' becomes a drill entry only after its drill row: write it as a display entry, then '
      || 'its drill row, then its type.';
END^

/* A drill row goes with its entry or once the entry is no drill entry;
   the entry's delete and renumbering reach it through the key, when the
   entry's old row is gone. */
CREATE OR ALTER TRIGGER G_COURSE_ENTRY_DRILL_BUD_ENTRY FOR G_COURSE_ENTRY_DRILL
  ACTIVE BEFORE UPDATE OR DELETE POSITION 20 AS
BEGIN
  IF (IS_SESSION()
      AND (DELETING OR NEW.COURSE_NUM <> OLD.COURSE_NUM OR NEW.ENTRY_NUM <> OLD.ENTRY_NUM)
      AND EXISTS (SELECT 1 FROM G_COURSE_ENTRY E
                  WHERE E.COURSE_NUM = OLD.COURSE_NUM AND E.ENTRY_NUM = OLD.ENTRY_NUM
                    AND E.ENTRY_TYPE IN (0, 4))) THEN
    EXCEPTION E_DRILL_ENTRY_DRILL 'Entry ' || OLD.ENTRY_NUM || ' of course ' || OLD.COURSE_NUM
      || ' is a drill entry and keeps its drill row: make it another kind of entry first.';
END^

SET TERM ; ^

GRANT SELECT ON G_COURSE_ENTRY_DRILL TO TRIGGER G_COURSE_ENTRY_BIU_DRILL;
GRANT SELECT ON G_COURSE_ENTRY TO TRIGGER G_COURSE_ENTRY_DRILL_BUD_ENTRY;
GRANT EXECUTE ON FUNCTION IS_SESSION TO TRIGGER G_COURSE_ENTRY_BIU_DRILL;
GRANT EXECUTE ON FUNCTION IS_SESSION TO TRIGGER G_COURSE_ENTRY_DRILL_BUD_ENTRY;

COMMIT WORK;

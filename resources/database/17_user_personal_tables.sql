/* The users' personal data: address, telephone, e-mail, birth date, the
   identifiers other systems know a user by and the address a licence was
   accepted from. It is kept out of G_USER so that the engine's rights, not
   the names of the columns, decide who reads it: a student session has no
   right on this table and reads and writes its own row only through the
   view V_USER_PERSONAL (29_own_row_views.sql). */
CREATE TABLE G_USER_PERSONAL (
  USER_NUM INTEGER NOT NULL,
  EXTERNAL_ID VARCHAR(60),
  ADDRESS1 VARCHAR(100),
  ADDRESS2 VARCHAR(100),
  TOWN VARCHAR(60),
  POSTCODE VARCHAR(20),
  STATE VARCHAR(60),
  COUNTRY VARCHAR(60),
  PHONE VARCHAR(30),
  FAX VARCHAR(30),
  EMAIL VARCHAR(100),
  BIRTHDATE DATE,
  CRM_ENTITY_ID INTEGER DEFAULT 0,
  LMS_ID VARCHAR(255),
  LICENSE_IP_ADDRESS VARCHAR(45),
  CONSTRAINT PK_G_USER_PERSONAL PRIMARY KEY (USER_NUM)
);

COMMIT WORK;

ALTER TABLE G_USER_PERSONAL ADD CONSTRAINT FK_G_USER_PERSONAL_USER
  FOREIGN KEY (USER_NUM) REFERENCES G_USER (USER_NUM) ON DELETE CASCADE ON UPDATE CASCADE;

COMMIT WORK;

SET TERM ^ ;

/* Every user has its row from the moment it exists, whoever inserts the
   user (the program, an import, a statement through the service): a write
   of personal data is then always an update, which finds the row, and no
   writer needs an insert that a student's session may not make. */
CREATE TRIGGER G_USER_PERSONAL_ROW FOR G_USER
  ACTIVE AFTER INSERT POSITION 0 AS
BEGIN
  INSERT INTO G_USER_PERSONAL (USER_NUM) VALUES (NEW.USER_NUM);
END^

SET TERM ; ^

GRANT INSERT ON G_USER_PERSONAL TO TRIGGER G_USER_PERSONAL_ROW;

COMMIT WORK;

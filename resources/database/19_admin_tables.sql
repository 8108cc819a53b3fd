/* The administration catalogue: the help page of every admin key, and the
   administration menu of each application, two levels deep (a child names
   its top-level entry in PARENT_ID; 0 is a top-level entry). HELP_URL may
   hold the place marker %1 for the tab index of the page. */
CREATE TABLE G_ADMIN (
  ADMIN_FORM_ID INTEGER NOT NULL,
  HELP_URL VARCHAR(255),
  CONSTRAINT PK_G_ADMIN PRIMARY KEY (ADMIN_FORM_ID)
);

CREATE TABLE G_ADMIN_MENU (
  APP_NUM INTEGER NOT NULL,
  MENU_ID INTEGER NOT NULL,
  PARENT_ID INTEGER DEFAULT 0,
  CAPTION VARCHAR(80),
  ADMIN_FORM_ID INTEGER DEFAULT 0,
  FORM_TAB_INDEX INTEGER DEFAULT 0,
  CONSTRAINT PK_G_ADMIN_MENU PRIMARY KEY (APP_NUM, MENU_ID)
);

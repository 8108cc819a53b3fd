/* The roles' use of the exception the delete rules raise where questions
   use a library item: the seed's rights script grants every exception to
   the roles, and an installed school takes the new one here. */

GRANT USAGE ON EXCEPTION E_EXTRACT_IN_USE TO ROLE VELMORA_STUDENT, ROLE VELMORA_TEACHER,
  ROLE VELMORA_ADMIN;

COMMIT WORK;

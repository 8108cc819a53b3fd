/* The roles' use of the exception the delete rules of content 11413 raise
   where stored results name a library question: the seed's rights script
   grants every exception to the roles, and an installed school takes the
   new one here. */

GRANT USAGE ON EXCEPTION E_QUESTION_IN_USE TO ROLE VELMORA_STUDENT, ROLE VELMORA_TEACHER,
  ROLE VELMORA_ADMIN;

COMMIT WORK;

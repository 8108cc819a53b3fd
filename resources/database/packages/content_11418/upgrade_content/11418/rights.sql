/* The roles' use of the exception the delete rules raise where questions
   use a library item: the seed's rights scripts grant every exception to
   the session roles and the service's, and an installed school takes the
   new one here (content 11417 made the service's role). */

GRANT USAGE ON EXCEPTION E_EXTRACT_IN_USE TO ROLE VELMORA_STUDENT, ROLE VELMORA_TEACHER,
  ROLE VELMORA_ADMIN, ROLE VELMORA_SERVICE;

COMMIT WORK;

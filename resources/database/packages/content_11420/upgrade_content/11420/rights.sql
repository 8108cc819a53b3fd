/* The roles' use of the exception the drill entry rules raise: the seed's
   rights scripts grant every exception to the session roles and the
   service's, and an installed school takes the new one here. */

GRANT USAGE ON EXCEPTION E_DRILL_ENTRY_DRILL TO ROLE VELMORA_STUDENT, ROLE VELMORA_TEACHER,
  ROLE VELMORA_ADMIN, ROLE VELMORA_SERVICE;

COMMIT WORK;

/* The default syllabus 15, offered in every country. Its terminology
   follows the program-wide language settings; it names rhythm values the
   British way, as its level names and descriptions do (crotchets and
   quavers), and uses the default solfege syllables. Its levels come with the
   level rows of the topics. Its name, description and level names are
   shown in the user's language (TRANSLATE 1), so the translation source
   collects them. */

INSERT INTO G_DRILL_OPTIONS (DRILL_OPTIONS_NUM, RHYTHM_US, RHYTHM_UK, SOLFEGE_DO_STYLE,
  INSTRUMENT_NUMBER, RANDOM_INSTRUMENT, DRUM_NUMBER, DRUM_NUMBER_TAP, DRUM_NUMBER_TAP_LEFT,
  DRUM_NUMBER_TAP_RIGHT, METRONOME_START, METRONOME_BEAT, CADENCE_TERMINOLOGY)
  VALUES (15, 0, 1, 0, 1, 0, 38, 39, 56, 39, 76, 77, 0);

INSERT INTO G_DRILL_SOLFEGE (DRILL_OPTIONS_NUM, SYLLABLES_MOVABLE,
  BASE1, BASE2, BASE3, BASE4, BASE5, BASE6, BASE7,
  SHARP1, SHARP2, SHARP3, SHARP4, SHARP5, SHARP6, SHARP7,
  FLAT1, FLAT2, FLAT3, FLAT4, FLAT5, FLAT6, FLAT7)
  VALUES (15, 0,
  'Do', 'Re', 'Mi', 'Fa', 'Sol', 'La', 'Si',
  'Do #', 'Re #', '', 'Fa #', 'Sol #', 'La #', '',
  '', 'Ra b', 'Mi b', '', 'Sol b', 'La b', 'Si b');

INSERT INTO G_DRILL_SOLFEGE (DRILL_OPTIONS_NUM, SYLLABLES_MOVABLE,
  BASE1, BASE2, BASE3, BASE4, BASE5, BASE6, BASE7,
  SHARP1, SHARP2, SHARP3, SHARP4, SHARP5, SHARP6, SHARP7,
  FLAT1, FLAT2, FLAT3, FLAT4, FLAT5, FLAT6, FLAT7)
  VALUES (15, 1,
  'do', 're', 'mi', 'fa', 'sol', 'la', 'ti',
  'di', 'ri', '', 'fi', 'si', 'li', '',
  '', 'ra', 'me', '', 'se', 'le', 'te');

INSERT INTO G_SYLLABUS (SYLLABUS_NUM, SYLLABUS_NAME, SYLLABUS_COUNTRY, SYLLABUS_DESC, EDITABLE,
  ALLOW_TERMINOLOGY_CHANGE, ENABLE_USERS, ENABLE_ADMIN, COPYRIGHT_MESSAGE, ALLOW_SOLFEGE_CHANGE,
  IMPORTED, LOCK_WHEN_IMPORTED, TRANSLATE, CREATED_BY, HIDDEN, DRILL_OPTIONS_NUM, SORT_KEY,
  IS_DEPRECATED)
  VALUES (15, 'Standard Syllabus', '',
  'Graded levels for every topic, from first steps to advanced work. Copy it to make a syllabus of your own.',
  0, 1, 1, 1, '', 1, 0, 0, 1, NULL, 0, 15, 'A', 0);

INSERT INTO G_SYLLABUS_COUNTRY (SYLLABUS_NUM, COUNTRY)
  SELECT 15, ISO FROM G_COUNTRY;

COMMIT WORK;

/* The lessons courses of the interval, scale, chord and cadence topics.
   A topic's lessons course is the G_COURSE row 900000 + TOPIC_NUM, of the
   lessons type, protected and translated, in the band of built-in numbers
   that course lists leave out; the level chooser finds it through
   LESSON_TOPIC_NUM. Its lessons are the G_LESSON rows TOPIC_NUM * 100 + 1,
   + 2 ..., in the course's entries in that order; each names its page
   <topic>_<n>.html under the lesson folder's html/ (resources/lessons/). */

/* Interval Comparison */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (20101, 'Interval Comparison: Larger or Smaller', 'What an interval is, how it is measured in semitones, and what the drill asks.', '201_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (20102, 'Interval Comparison: How to Listen', 'Following the top notes; harmonic and falling intervals.', '201_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (20103, 'Interval Comparison: Close Sizes and Traps', 'Intervals one or two semitones apart, and intervals of two names and one size.', '201_3.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (20104, 'Interval Comparison: Starting the Drills', 'The first levels of the topic and how to practise them.', '201_4.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900201, 2, 1, 201, 'Interval Comparison Lessons', 'Hearing which of two intervals is the larger.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900201, 1, 1, 20101);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900201, 2, 1, 20102);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900201, 3, 1, 20103);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900201, 4, 1, 20104);

/* Interval Recognition */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (20201, 'Interval Recognition: Naming Intervals', 'How intervals are named by their number and their quality.', '202_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (20202, 'Interval Recognition: The Sound of Each Interval', 'The character of each interval and tunes that begin with it.', '202_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (20203, 'Interval Recognition: Confusions and First Levels', 'Intervals that are easily mixed up, and the first levels of the topic.', '202_3.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900202, 2, 1, 202, 'Interval Recognition Lessons', 'Naming the interval between two notes by ear.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900202, 1, 1, 20201);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900202, 2, 1, 20202);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900202, 3, 1, 20203);

/* Interval Singing */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (20301, 'Interval Singing: Singing an Interval', 'Finding the upper note of an interval with your voice.', '203_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (20302, 'Interval Singing: Starting the Drills', 'Singing below the given note, and the first levels of the topic.', '203_2.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900203, 2, 1, 203, 'Interval Singing Lessons', 'Singing an interval above or below a given note.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900203, 1, 1, 20301);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900203, 2, 1, 20302);

/* Scale Recognition */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (20401, 'Scale Recognition: Major and Minor', 'The steps of the major and the natural minor scale.', '204_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (20402, 'Scale Recognition: The Three Minor Scales', 'Natural, harmonic and melodic minor.', '204_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (20403, 'Scale Recognition: The Modes and First Levels', 'The seven modes of the major scale, and the first levels of the topic.', '204_3.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900204, 2, 1, 204, 'Scale Recognition Lessons', 'Telling scales and modes apart by ear.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900204, 1, 1, 20401);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900204, 2, 1, 20402);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900204, 3, 1, 20403);

/* Scale Singing */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (20501, 'Scale Singing: Singing the Major Scale', 'The steps of the major scale and how to sing them in tune.', '205_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (20502, 'Scale Singing: Starting the Drills', 'The natural minor scale, the modes, and the first levels of the topic.', '205_2.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900205, 2, 1, 205, 'Scale Singing Lessons', 'Singing scales and modes from a given note.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900205, 1, 1, 20501);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900205, 2, 1, 20502);

/* Jazz Scale Recognition */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (20601, 'Jazz Scale Recognition: Modes over Chords', 'The modes of the major scale and the chords they fit.', '206_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (20602, 'Jazz Scale Recognition: Melodic Minor Modes', 'The Lydian dominant, altered, Locrian natural 2 and Lydian augmented scales.', '206_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (20603, 'Jazz Scale Recognition: Symmetric Scales and First Levels', 'The whole-tone and diminished scales, and the first levels of the topic.', '206_3.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900206, 2, 1, 206, 'Jazz Scale Recognition Lessons', 'Recognising the scales jazz players use over chords.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900206, 1, 1, 20601);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900206, 2, 1, 20602);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900206, 3, 1, 20603);

/* Jazz Scale Singing */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (20701, 'Jazz Scale Singing: Dorian and Mixolydian', 'Singing the two most used jazz modes from their differences to major.', '207_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (20702, 'Jazz Scale Singing: Starting the Drills', 'The altered colours, and the first levels of the topic.', '207_2.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900207, 2, 1, 207, 'Jazz Scale Singing Lessons', 'Singing the scales jazz players use, from a given note.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900207, 1, 1, 20701);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900207, 2, 1, 20702);

/* Interval Imitation */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (20801, 'Interval Imitation: Singing Back What You Hear', 'Remembering two notes and singing them back.', '208_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (20802, 'Interval Imitation: Starting the Drills', 'Notes played together, and the first levels of the topic.', '208_2.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900208, 2, 1, 208, 'Interval Imitation Lessons', 'Singing back an interval you have heard.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900208, 1, 1, 20801);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900208, 2, 1, 20802);

/* Chord Recognition */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (21101, 'Chord Recognition: Major and Minor Triads', 'How triads are built and how major and minor sound.', '211_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (21102, 'Chord Recognition: Diminished and Augmented Triads', 'The two tense triads and how they differ from major and minor.', '211_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (21103, 'Chord Recognition: Starting the Drills', 'The first levels of the topic and how to practise them.', '211_3.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900211, 2, 1, 211, 'Chord Recognition Lessons', 'Telling the qualities of chords apart by ear.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900211, 1, 1, 21101);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900211, 2, 1, 21102);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900211, 3, 1, 21103);

/* Chord Singing */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (21201, 'Chord Singing: Singing a Triad', 'Singing the root, third and fifth of major and minor triads.', '212_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (21202, 'Chord Singing: Starting the Drills', 'Singing down from the top, and the first levels of the topic.', '212_2.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900212, 2, 1, 212, 'Chord Singing Lessons', 'Singing the notes of a named chord from its root.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900212, 1, 1, 21201);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900212, 2, 1, 21202);

/* Chord Progressions */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (21301, 'Chord Progressions: Chords of a Key', 'The degrees of a key and the primary triads I, IV and V.', '213_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (21302, 'Chord Progressions: Minor Keys and More Chords', 'Primary triads in minor, and the chords II and VI.', '213_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (21303, 'Chord Progressions: Starting the Drills', 'The first levels of the topic and how to practise them.', '213_3.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900213, 2, 1, 213, 'Chord Progressions Lessons', 'Naming the chords of a progression by their degrees.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900213, 1, 1, 21301);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900213, 2, 1, 21302);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900213, 3, 1, 21303);

/* Cluster Chords */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (21401, 'Cluster Chords: Chords That Grow', 'How each chord of the chain adds one note to the one before.', '214_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (21402, 'Cluster Chords: Starting the Drills', 'Longer chains, and the first levels of the topic.', '214_2.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900214, 2, 1, 214, 'Cluster Chords Lessons', 'Writing chains of chords grown note by note from a starting note.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900214, 1, 1, 21401);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900214, 2, 1, 21402);

/* Jazz Chord Recognition */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (21501, 'Jazz Chord Recognition: The Basic Seventh Chords', 'Major 7, minor 7 and dominant 7 chords and how they sound.', '215_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (21502, 'Jazz Chord Recognition: Diminished and Extended Chords', 'Half-diminished and diminished sevenths, sixth chords and ninths.', '215_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (21503, 'Jazz Chord Recognition: Starting the Drills', 'The first levels of the topic and how to practise them.', '215_3.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900215, 2, 1, 215, 'Jazz Chord Recognition Lessons', 'Recognising seventh, sixth and ninth chords by ear.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900215, 1, 1, 21501);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900215, 2, 1, 21502);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900215, 3, 1, 21503);

/* Jazz Chord Singing */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (21601, 'Jazz Chord Singing: The Three Basic Seventh Chords', 'Singing major 7, minor 7 and dominant 7 chords.', '216_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (21602, 'Jazz Chord Singing: Starting the Drills', 'The two diminished seventh chords, and the first levels of the topic.', '216_2.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900216, 2, 1, 216, 'Jazz Chord Singing Lessons', 'Singing the notes of seventh chords from their root.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900216, 1, 1, 21601);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900216, 2, 1, 21602);

/* Jazz Chord Progressions */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (21701, 'Jazz Chord Progressions: The II - V - I', 'The most common progression of jazz and how its chords move.', '217_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (21702, 'Jazz Chord Progressions: Minor II - V - I and Turnarounds', 'The minor II - V - I, turnarounds, and the first levels of the topic.', '217_2.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900217, 2, 1, 217, 'Jazz Chord Progressions Lessons', 'Hearing the II - V - I and the turnarounds of jazz.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900217, 1, 1, 21701);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900217, 2, 1, 21702);

/* Cadences */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (21801, 'Cadences: Perfect and Plagal', 'The two cadences that end on the tonic.', '218_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (21802, 'Cadences: Imperfect and Interrupted', 'The two cadences that leave the phrase open.', '218_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (21803, 'Cadences: Minor Keys and First Levels', 'Cadences in minor keys, and the first levels of the topic.', '218_3.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900218, 2, 1, 218, 'Cadences Lessons', 'Telling the cadences that close a phrase apart.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900218, 1, 1, 21801);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900218, 2, 1, 21802);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900218, 3, 1, 21803);

/* Advanced Chord Progressions */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (21901, 'Advanced Chord Progressions: Chords Borrowed from the Minor', 'Chords of the tonic minor used in a major key.', '219_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (21902, 'Advanced Chord Progressions: Leading-Note Sevenths and Chromatic Chords', 'The diminished sevenths on the leading note and the Neapolitan sixth.', '219_2.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900219, 2, 1, 219, 'Advanced Chord Progressions Lessons', 'Hearing borrowed, leading-note and chromatic chords in progressions.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900219, 1, 1, 21901);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900219, 2, 1, 21902);

/* Chord Imitation */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (22001, 'Chord Imitation: Singing Back a Chord', 'Remembering a played chord and singing its notes.', '220_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (22002, 'Chord Imitation: Starting the Drills', 'Hearing the notes of a block chord, and the first levels of the topic.', '220_2.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900220, 2, 1, 220, 'Chord Imitation Lessons', 'Singing back the notes of a chord you have heard.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900220, 1, 1, 22001);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900220, 2, 1, 22002);

/* Jazz Chord Imitation */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24001, 'Jazz Chord Imitation: Singing Back Seventh Chords', 'Singing back the four notes of a played seventh chord.', '240_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24002, 'Jazz Chord Imitation: Starting the Drills', 'Hearing the notes of a block seventh chord, and the first levels of the topic.', '240_2.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900240, 2, 1, 240, 'Jazz Chord Imitation Lessons', 'Singing back the notes of seventh chords you have heard.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900240, 1, 1, 24001);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900240, 2, 1, 24002);

/* Chord Comparison */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24101, 'Chord Comparison: Same or Different', 'Listening for one changed note between two chords.', '241_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24102, 'Chord Comparison: Inversions and First Levels', 'Chords in inversion, and the first levels of the topic.', '241_2.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900241, 2, 1, 241, 'Chord Comparison Lessons', 'Hearing whether a note of a chord has changed.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900241, 1, 1, 24101);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900241, 2, 1, 24102);

COMMIT WORK;

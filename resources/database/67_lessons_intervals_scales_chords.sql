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
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (20502, 'Scale Singing: Starting the Drills', 'Singing the modes, and the first levels of the topic.', '205_2.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900205, 2, 1, 205, 'Scale Singing Lessons', 'Singing scales and modes from a given note.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900205, 1, 1, 20501);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900205, 2, 1, 20502);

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

COMMIT WORK;

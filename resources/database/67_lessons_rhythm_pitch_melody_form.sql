/* The lessons courses of the rhythm, pitch, melody, harmony and form
   topics, numbered as those of the other topics: the course is the G_COURSE
   row 900000 + TOPIC_NUM of the lessons type, protected and translated; its
   lessons are the G_LESSON rows TOPIC_NUM * 100 + 1, + 2 ..., in its
   entries in that order, each naming its page <topic>_<n>.html under the
   lesson folder's html/ (resources/lessons/). */

/* Rhythmic Dictation */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (22101, 'Rhythmic Dictation: Writing Down a Rhythm', 'What rhythmic dictation asks and how to follow the beat while you listen.', '221_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (22102, 'Rhythmic Dictation: Dotted Notes, Rests and Common Mistakes', 'Telling dotted rhythms from even ones, hearing rests, and the slips that cost marks.', '221_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (22103, 'Rhythmic Dictation: Compound Time, Syncopation and Triplets', 'Writing rhythms in 6/8, notes that start between the beats, and three notes in the time of two.', '221_3.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (22104, 'Rhythmic Dictation: Starting the Drills', 'The first levels of the topic and how to practise them.', '221_4.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900221, 2, 1, 221, 'Rhythmic Dictation Lessons', 'Hearing a rhythm and writing it down in notation.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900221, 1, 1, 22101);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900221, 2, 1, 22102);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900221, 3, 1, 22103);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900221, 4, 1, 22104);

/* Rhythm Imitation */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (22201, 'Rhythm Imitation: Tapping Back a Rhythm', 'What rhythm imitation asks and how to remember a rhythm before you tap it.', '222_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (22202, 'Rhythm Imitation: Long Notes, Dotted Rhythms and 6/8', 'Keeping the beat through long notes, dotted rhythms and compound time.', '222_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (22203, 'Rhythm Imitation: Starting the Drills', 'The first levels of the topic and how to practise them.', '222_3.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900222, 2, 1, 222, 'Rhythm Imitation Lessons', 'Hearing a rhythm and tapping it back.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900222, 1, 1, 22201);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900222, 2, 1, 22202);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900222, 3, 1, 22203);

/* Metre Recognition */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (22301, 'Metre Recognition: Hearing the Metre', 'What metre is and how to hear two, three or four beats in a bar.', '223_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (22302, 'Metre Recognition: 3/4 or 6/8? Simple and Compound Time', 'Why 3/4 and 6/8 sound different although both hold six [[duration=8 plural]], and telling 2/4 from 4/4.', '223_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (22303, 'Metre Recognition: More Compound Metres: 9/8 and 12/8', 'Three and four beats divided in three, and how they differ from 3/4 and 4/4.', '223_3.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (22304, 'Metre Recognition: Starting the Drills', 'The first levels of the topic and how to practise them.', '223_4.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900223, 2, 1, 223, 'Metre Recognition Lessons', 'Hearing how the beats of music group into bars.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900223, 1, 1, 22301);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900223, 2, 1, 22302);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900223, 3, 1, 22303);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900223, 4, 1, 22304);

/* Rhythm Styles */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (22401, 'Rhythm Styles: What Makes a Style', 'How the drums, the subdivision and the metre give each style its groove.', '224_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (22402, 'Rhythm Styles: Telling Similar Styles Apart', 'Even and swung [[duration=8 plural]], rock and shuffle, waltz and jazz waltz, bossa nova and samba.', '224_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (22403, 'Rhythm Styles: Starting the Drills', 'The first levels of the topic and how to practise them.', '224_3.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900224, 2, 1, 224, 'Rhythm Styles Lessons', 'Recognising the grooves of popular, jazz and Latin styles.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900224, 1, 1, 22401);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900224, 2, 1, 22402);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900224, 3, 1, 22403);

/* Rhythm Elements */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (22501, 'Rhythm Elements: One Beat at a Time', 'What a rhythm element is, and the elements that divide [[duration=4 an_prefix]] beat.', '225_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (22502, 'Rhythm Elements: Elements That Sound Alike', 'Long-short-short against short-short-long, the dotted rhythm and its reverse, and triplets.', '225_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (22503, 'Rhythm Elements: Starting the Drills', 'The first levels of the topic and how to practise them.', '225_3.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900225, 2, 1, 225, 'Rhythm Elements Lessons', 'Recognising the rhythm patterns that fill one beat.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900225, 1, 1, 22501);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900225, 2, 1, 22502);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900225, 3, 1, 22503);

/* Rhythm Element Dictation */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (22601, 'Rhythm Element Dictation: Writing a Bar Beat by Beat', 'How rhythm element dictation works and how to write a bar one beat at a time.', '226_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (22602, 'Rhythm Element Dictation: Compound Beats and Common Mistakes', 'The elements of a dotted-[[duration=4]] beat and the mistakes to avoid.', '226_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (22603, 'Rhythm Element Dictation: Starting the Drills', 'The first levels of the topic and how to practise them.', '226_3.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900226, 2, 1, 226, 'Rhythm Element Dictation Lessons', 'Writing rhythms down beat by beat from their elements.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900226, 1, 1, 22601);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900226, 2, 1, 22602);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900226, 3, 1, 22603);

/* Two-Part Singing */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (23101, 'Two-Part Singing: Singing One Line Against Another', 'What two-part singing asks and how to learn your line before the other joins it.', '231_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (23102, 'Two-Part Singing: Keeping Your Own Line', 'Contrary motion, the pull of the other part, and how to hold your pitch.', '231_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (23103, 'Two-Part Singing: Starting the Drills', 'The first levels of the topic and how to practise them.', '231_3.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900231, 2, 1, 231, 'Two-Part Singing Lessons', 'Singing one line of two while the other is played.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900231, 1, 1, 23101);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900231, 2, 1, 23102);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900231, 3, 1, 23103);

/* Tuning */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (23201, 'Tuning: In Tune, Sharp and Flat', 'What cents are, and what in tune, sharp and flat mean.', '232_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (23202, 'Tuning: Judging and Tuning', 'How to hear beats, why brightness is not pitch, and how to move a note into tune.', '232_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (23203, 'Tuning: Starting the Drills', 'The first levels of the topic and how to practise them.', '232_3.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900232, 2, 1, 232, 'Tuning Lessons', 'Hearing whether a note is sharp or flat, and tuning it.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900232, 1, 1, 23201);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900232, 2, 1, 23202);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900232, 3, 1, 23203);

/* Note Recognition */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (23301, 'Note Recognition: Hearing the Notes Inside a Chord', 'What note recognition asks and how to pick one note out of two or three.', '233_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (23302, 'Note Recognition: The Middle Note and the Tonic', 'Finding the middle note of a triad, and why the lowest note is not always the tonic.', '233_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (23303, 'Note Recognition: Starting the Drills', 'The first levels of the topic and how to practise them.', '233_3.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900233, 2, 1, 233, 'Note Recognition Lessons', 'Hearing the notes of a chord and singing one of them.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900233, 1, 1, 23301);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900233, 2, 1, 23302);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900233, 3, 1, 23303);

/* Melodic Dictation */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (23401, 'Melodic Dictation: Writing Down a Melody', 'What melodic dictation asks and how to listen to a melody in stages.', '234_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (23402, 'Melodic Dictation: Steps, Skips and Common Mistakes', 'Telling steps from skips, and the slips that make a melody come out wrong.', '234_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (23403, 'Melodic Dictation: Minor Keys and the Bass Clef', 'Hearing melodies in a minor key and writing them in the bass clef.', '234_3.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (23404, 'Melodic Dictation: Starting the Drills', 'The first levels of the topic and how to practise them.', '234_4.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900234, 2, 1, 234, 'Melodic Dictation Lessons', 'Hearing a melody and writing it down.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900234, 1, 1, 23401);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900234, 2, 1, 23402);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900234, 3, 1, 23403);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900234, 4, 1, 23404);

/* Pitch Imitation */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (23501, 'Pitch Imitation: Singing Back a Note', 'What pitch imitation asks and how to match a note with your voice.', '235_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (23502, 'Pitch Imitation: Octaves, Voices and Instruments', 'Why any octave counts, and the slips that pull a sung note off pitch.', '235_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (23503, 'Pitch Imitation: Starting the Drills', 'The first levels of the topic and how to practise them.', '235_3.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900235, 2, 1, 235, 'Pitch Imitation Lessons', 'Hearing a note and singing it back.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900235, 1, 1, 23501);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900235, 2, 1, 23502);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900235, 3, 1, 23503);

/* Pitch Comparison */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (23601, 'Pitch Comparison: Higher or Lower', 'What pitch comparison asks and how to hear the direction from one note to the next.', '236_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (23602, 'Pitch Comparison: Close Notes, Other Instruments and Melodies', 'Semitones, notes on different instruments, and the first and last notes of a melody.', '236_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (23603, 'Pitch Comparison: Starting the Drills', 'The first levels of the topic and how to practise them.', '236_3.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900236, 2, 1, 236, 'Pitch Comparison Lessons', 'Hearing whether a second note is higher, lower or the same.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900236, 1, 1, 23601);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900236, 2, 1, 23602);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900236, 3, 1, 23603);

/* Modulation */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (23701, 'Modulation: Hearing a Change of Key', 'What a modulation is and how to hear the music settle in a new key.', '237_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (23702, 'Modulation: Relative or Tonic Minor?', 'Telling the relative key from the tonic key, and the dominant from the subdominant.', '237_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (23703, 'Modulation: Starting the Drills', 'The first levels of the topic and how to practise them.', '237_3.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900237, 2, 1, 237, 'Modulation Lessons', 'Hearing a passage move to a new key and naming the modulation.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900237, 1, 1, 23701);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900237, 2, 1, 23702);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900237, 3, 1, 23703);

/* Jazz Form */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (23801, 'Jazz Form: Forms Built from Chords', 'What a jazz form is: II - V - I, the turnaround and the twelve-bar blues.', '238_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (23802, 'Jazz Form: Telling Forms Apart', 'Major and minor II - V - I, II - V - I and the turnaround, the kinds of blues, and rhythm changes.', '238_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (23803, 'Jazz Form: Starting the Drills', 'The first levels of the topic and how to practise them.', '238_3.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900238, 2, 1, 238, 'Jazz Form Lessons', 'Recognising the chord patterns of jazz: II - V - I, turnarounds, the blues and rhythm changes.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900238, 1, 1, 23801);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900238, 2, 1, 23802);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900238, 3, 1, 23803);

/* Form */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (23901, 'Form: Sections That Return', 'What musical form is and how to label the sections of a piece.', '239_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (23902, 'Form: Telling the Forms Apart', 'The questions that separate binary, ternary, rondo, AABA and variations.', '239_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (23903, 'Form: Starting the Drills', 'The first levels of the topic and how to practise them.', '239_3.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900239, 2, 1, 239, 'Form Lessons', 'Hearing the plan of a piece: binary, ternary, rondo, AABA and variations.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900239, 1, 1, 23901);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900239, 2, 1, 23902);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900239, 3, 1, 23903);

/* Absolute Pitch */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24201, 'Absolute Pitch: Naming Notes Without a Reference', 'What absolute pitch is and how to learn a few notes by heart.', '242_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24202, 'Absolute Pitch: Traps on the Way', 'Why the previous question is no help, octaves, neighbouring notes and plain tones.', '242_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24203, 'Absolute Pitch: Starting the Drills', 'The first levels of the topic and how to practise them.', '242_3.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900242, 2, 1, 242, 'Absolute Pitch Lessons', 'Naming notes without a reference note.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900242, 1, 1, 24201);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900242, 2, 1, 24202);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900242, 3, 1, 24203);

/* Pulse Tapping */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24301, 'Pulse Tapping: Finding the Beat', 'What the pulse is and how to tap it steadily with the music.', '243_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24302, 'Pulse Tapping: Compound Time and Syncopation', 'Tapping the dotted-[[duration=4]] beat of 6/8, and holding the beat through syncopation.', '243_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24303, 'Pulse Tapping: Starting the Drills', 'The first levels of the topic and how to practise them.', '243_3.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900243, 2, 1, 243, 'Pulse Tapping Lessons', 'Finding the beat of music and tapping it steadily.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900243, 1, 1, 24301);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900243, 2, 1, 24302);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900243, 3, 1, 24303);

/* Pitch Dictation */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24401, 'Pitch Dictation: Pitches in a Key', 'What pitch dictation asks and how to hear each pitch as a step of the scale.', '244_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24402, 'Pitch Dictation: Degrees That Get Mixed Up', 'Neighbouring degrees that are easy to confuse, and how to tell them apart.', '244_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24403, 'Pitch Dictation: Pitches in Minor and in the Bass Clef', 'Hearing the degrees of a minor key, and writing pitches in the bass clef.', '244_3.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24404, 'Pitch Dictation: Starting the Drills', 'The first levels of the topic and how to practise them.', '244_4.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900244, 2, 1, 244, 'Pitch Dictation Lessons', 'Hearing pitches in a key and writing them down.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900244, 1, 1, 24401);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900244, 2, 1, 24402);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900244, 3, 1, 24403);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900244, 4, 1, 24404);

/* Sight Singing */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24501, 'Sight Singing: Singing from the Page', 'What sight singing asks and how to find do and sing with the solfege syllables.', '245_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24502, 'Sight Singing: Other Keys and Leaps', 'Moving do to other keys, steps against leaps on the staff, and common slips.', '245_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24503, 'Sight Singing: Minor Keys and Longer Melodies', 'Singing in a minor key, and keeping going through longer melodies.', '245_3.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24504, 'Sight Singing: Starting the Drills', 'The first levels of the topic and how to practise them.', '245_4.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900245, 2, 1, 245, 'Sight Singing Lessons', 'Singing written melodies at sight.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900245, 1, 1, 24501);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900245, 2, 1, 24502);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900245, 3, 1, 24503);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900245, 4, 1, 24504);

/* Rhythm Comparison */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24601, 'Rhythm Comparison: Same or Different?', 'What rhythm comparison asks and how to remember the first rhythm.', '246_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24602, 'Rhythm Comparison: Spotting the Change', 'The changes that are hard to hear: note lengths on a drum, dotted rhythms and compound time.', '246_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24603, 'Rhythm Comparison: Starting the Drills', 'The first levels of the topic and how to practise them.', '246_3.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900246, 2, 1, 246, 'Rhythm Comparison Lessons', 'Hearing whether two rhythms are the same and where they differ.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900246, 1, 1, 24601);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900246, 2, 1, 24602);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900246, 3, 1, 24603);

/* Melody Comparison */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24701, 'Melody Comparison: Same or Different Melodies', 'What melody comparison asks and how to remember a melody to compare it.', '247_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24702, 'Melody Comparison: Finding the Changed Note', 'Why a changed note alters two intervals, and how to place it.', '247_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24703, 'Melody Comparison: Starting the Drills', 'The first levels of the topic and how to practise them.', '247_3.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900247, 2, 1, 247, 'Melody Comparison Lessons', 'Hearing whether two melodies are the same and which note changed.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900247, 1, 1, 24701);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900247, 2, 1, 24702);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900247, 3, 1, 24703);

/* Advanced Part Dictation */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24801, 'Advanced Part Dictation: Chromatic Chords in Four Parts', 'What advanced part dictation adds: borrowed chords and the Neapolitan sixth.', '248_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24802, 'Advanced Part Dictation: Diminished Sevenths and Augmented Sixths', 'Hearing the diminished seventh and the augmented sixth, and telling similar chords apart.', '248_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24803, 'Advanced Part Dictation: Starting the Drills', 'The first levels of the topic and how to practise them.', '248_3.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900248, 2, 1, 248, 'Advanced Part Dictation Lessons', 'Writing the parts of chromatic progressions in four voices.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900248, 1, 1, 24801);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900248, 2, 1, 24802);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900248, 3, 1, 24803);

/* Part Dictation */
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24901, 'Part Dictation: Four Parts: Soprano, Alto, Tenor and Bass', 'What part dictation asks and how to hear the four voices of a progression.', '249_1.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24902, 'Part Dictation: Bass First, Then the Soprano', 'Hearing the bass rather than the tune, inversions and the cadential six-four.', '249_2.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24903, 'Part Dictation: II, VI and First Inversions', 'The chords on the second and sixth degrees, and a bass that is not the root.', '249_3.html');
INSERT INTO G_LESSON (LESSON_NUM, LESSON_NAME, LESSON_DESC, LESSON_FILENAME) VALUES (24904, 'Part Dictation: Starting the Drills', 'The first levels of the topic and how to practise them.', '249_4.html');
INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, LESSON_TOPIC_NUM, COURSE_NAME, COURSE_DESC, CAN_DELETE, TRANSLATE) VALUES (900249, 2, 1, 249, 'Part Dictation Lessons', 'Writing the parts of a four-voice progression.', 0, 1);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900249, 1, 1, 24901);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900249, 2, 1, 24902);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900249, 3, 1, 24903);
INSERT INTO G_COURSE_ENTRY (COURSE_NUM, ENTRY_NUM, ENTRY_TYPE, LESSON_NUM) VALUES (900249, 4, 1, 24904);

COMMIT WORK;

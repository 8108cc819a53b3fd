/* Practice tips. Tip group 1 holds the general tips, which L_TOPIC_TIPS
   gives as the row without a topic; groups 2 to 9 hold the tips of the
   topic groups, in the order of the groups, and serve every topic of their
   group. The tips apply to every application and layout. */
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (1, NULL, 1, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (2, 201, 2, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (3, 202, 2, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (4, 203, 2, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (5, 208, 2, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (6, 204, 3, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (7, 205, 3, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (8, 206, 3, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (9, 207, 3, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (10, 211, 4, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (11, 212, 4, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (12, 214, 4, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (13, 215, 4, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (14, 216, 4, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (15, 220, 4, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (16, 240, 4, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (17, 241, 4, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (18, 213, 5, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (19, 217, 5, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (20, 218, 5, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (21, 219, 5, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (22, 237, 5, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (23, 248, 5, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (24, 249, 5, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (25, 221, 6, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (26, 222, 6, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (27, 223, 6, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (28, 224, 6, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (29, 225, 6, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (30, 226, 6, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (31, 243, 6, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (32, 246, 6, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (33, 232, 7, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (34, 233, 7, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (35, 235, 7, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (36, 236, 7, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (37, 242, 7, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (38, 231, 8, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (39, 234, 8, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (40, 244, 8, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (41, 245, 8, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (42, 247, 8, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (43, 238, 9, NULL, NULL, NULL);
INSERT INTO L_TOPIC_TIPS (TOPIC_TIP_NUM, TOPIC_NUM, TIP_GROUP, APP_NUM, MOBILE, HAVE_CUSTOM) VALUES (44, 239, 9, NULL, NULL, NULL);

/* General tips. */
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 1, 1, 'A little practice every day helps your ear more than one long session a week.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 1, 2, 'Sing what you hear. Your voice is the quickest way to make a sound your own.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 1, 3, 'Listen to the whole question before you answer; the end often decides it.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 1, 4, 'When you are unsure, replay the question and listen for one detail at a time.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 1, 5, 'Relax your shoulders and breathe calmly: tension makes listening harder.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 1, 6, 'Use headphones in a quiet room so that you hear every detail.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 1, 7, 'Slow the tempo down when a question goes by too fast, then bring it back up step by step.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 1, 8, 'Wrong answers are useful: listen to the correct answer again and compare it with yours.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 1, 9, 'Try to hear the music in your head before you play or sing it.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 1, 10, 'Take short breaks; a rested ear hears more than a tired one.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 1, 11, 'Relate new sounds to music you already know, such as the opening of a favourite song.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 1, 12, 'Move on to the next level only when the current one feels easy.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 1, 1, 'Üben Sie jeden Tag ein wenig: Das hilft Ihrem Gehör mehr als eine lange Übungsstunde pro Woche.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 1, 2, 'Singen Sie, was Sie hören. Mit der Stimme machen Sie sich einen Klang am schnellsten zu eigen.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 1, 3, 'Hören Sie sich die ganze Aufgabe an, bevor Sie antworten; oft entscheidet das Ende.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 1, 4, 'Wenn Sie unsicher sind, spielen Sie die Aufgabe noch einmal ab und achten Sie jedes Mal auf eine Einzelheit.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 1, 5, 'Lockern Sie die Schultern und atmen Sie ruhig: Anspannung erschwert das Hören.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 1, 6, 'Benutzen Sie Kopfhörer in einem ruhigen Raum, damit Ihnen keine Einzelheit entgeht.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 1, 7, 'Verringern Sie das Tempo, wenn eine Aufgabe zu schnell vorbeigeht, und steigern Sie es danach Schritt für Schritt.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 1, 8, 'Falsche Antworten sind nützlich: Hören Sie sich die richtige Antwort noch einmal an und vergleichen Sie sie mit Ihrer.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 1, 9, 'Versuchen Sie, die Musik innerlich zu hören, bevor Sie sie spielen oder singen.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 1, 10, 'Machen Sie kurze Pausen; ein ausgeruhtes Ohr hört mehr als ein müdes.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 1, 11, 'Verbinden Sie neue Klänge mit Musik, die Sie schon kennen, etwa dem Anfang eines Lieblingslieds.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 1, 12, 'Gehen Sie erst zur nächsten Stufe weiter, wenn Ihnen die jetzige leichtfällt.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 1, 1, 'Un peu d''entraînement chaque jour aide davantage votre oreille qu''une longue séance par semaine.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 1, 2, 'Chantez ce que vous entendez : la voix est le moyen le plus rapide de s''approprier un son.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 1, 3, 'Écoutez toute la question avant de répondre ; c''est souvent la fin qui décide.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 1, 4, 'En cas de doute, réécoutez la question en vous concentrant sur un seul détail à la fois.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 1, 5, 'Relâchez les épaules et respirez calmement : la tension rend l''écoute plus difficile.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 1, 6, 'Utilisez un casque dans une pièce calme pour ne manquer aucun détail.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 1, 7, 'Ralentissez le tempo quand une question passe trop vite, puis revenez-y peu à peu.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 1, 8, 'Les erreurs sont utiles : réécoutez la bonne réponse et comparez-la à la vôtre.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 1, 9, 'Essayez d''entendre la musique dans votre tête avant de la jouer ou de la chanter.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 1, 10, 'Faites de courtes pauses ; une oreille reposée entend mieux qu''une oreille fatiguée.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 1, 11, 'Reliez les nouveaux sons à une musique que vous connaissez déjà, comme le début d''une chanson préférée.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 1, 12, 'Ne passez au niveau suivant que lorsque le niveau actuel vous semble facile.');

/* Tips for Intervals. */
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 2, 1, 'Link each interval to the opening of a well-known tune: a perfect fourth opens "Here Comes the Bride", a perfect fifth "Twinkle, Twinkle, Little Star".');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 2, 2, 'Sing the notes in between: a major third holds two whole steps, a minor third a whole step and a half step.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 2, 3, 'An octave sounds like the same note, higher or lower; the tritone, exactly halfway, sounds restless.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 2, 1, 'Verbinden Sie jedes Intervall mit dem Anfang einer bekannten Melodie: Eine reine Quarte eröffnet den Brautchor aus „Lohengrin“, eine reine Quinte „Morgen kommt der Weihnachtsmann“.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 2, 2, 'Singen Sie die Töne dazwischen: Eine große Terz umfasst zwei Ganztöne, eine kleine Terz einen Ganzton und einen Halbton.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 2, 3, 'Eine Oktave klingt wie derselbe Ton, nur höher oder tiefer; der Tritonus genau in der Mitte klingt unruhig.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 2, 1, 'Associez chaque intervalle au début d''une mélodie connue : une quarte juste ouvre « La Marseillaise », une quinte juste « Ah ! vous dirai-je, maman ».');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 2, 2, 'Chantez les notes intermédiaires : une tierce majeure contient deux tons, une tierce mineure un ton et un demi-ton.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 2, 3, 'Une octave sonne comme la même note, plus aiguë ou plus grave ; le triton, exactement au milieu, sonne instable.');

/* Tips for Scales. */
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 3, 1, 'Sing up the scale slowly and notice where the half steps fall: in major between degrees 3 and 4 and between 7 and 8.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 3, 2, 'Harmonic minor has a step and a half between degrees 6 and 7; listen for that wide, exotic gap.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 3, 3, 'Hear a mode against the major or minor scale closest to it: Dorian is minor with a major sixth, Mixolydian is major with a minor seventh.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 3, 1, 'Singen Sie die Tonleiter langsam aufwärts und achten Sie darauf, wo die Halbtonschritte liegen: in Dur zwischen der 3. und 4. sowie der 7. und 8. Tonleiterstufe.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 3, 2, 'Harmonisches Moll hat zwischen der 6. und 7. Tonleiterstufe eine übermäßige Sekunde; achten Sie auf diesen weiten, fremdartigen Schritt.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 3, 3, 'Hören Sie einen Modus im Vergleich zur nächstverwandten Dur- oder Molltonleiter: Dorisch ist Moll mit großer Sexte, Mixolydisch ist Dur mit kleiner Septime.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 3, 1, 'Chantez la gamme lentement en montant et repérez les demi-tons : en majeur, entre les degrés 3 et 4 et entre les degrés 7 et 8.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 3, 2, 'La gamme mineure harmonique comporte une seconde augmentée entre les degrés 6 et 7 ; écoutez cet écart large et exotique.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 3, 3, 'Comparez un mode à la gamme majeure ou mineure la plus proche : le dorien est un mineur avec une sixte majeure, le mixolydien un majeur avec une septième mineure.');

/* Tips for Chords. */
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 4, 1, 'A major triad sounds bright and a minor triad darker; the third of the chord makes the difference.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 4, 2, 'Listen for the lowest note first: it tells you whether the chord is in root position or inverted.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 4, 3, 'A diminished triad sounds tense; an augmented triad, built from two major thirds, seems to float.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 4, 1, 'Ein Durdreiklang klingt hell, ein Molldreiklang dunkler; den Unterschied macht die Terz des Akkords.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 4, 2, 'Achten Sie zuerst auf den tiefsten Ton: Er verrät, ob der Akkord in Grundstellung steht oder umgekehrt ist.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 4, 3, 'Ein verminderter Dreiklang klingt gespannt; ein übermäßiger Dreiklang aus zwei großen Terzen scheint zu schweben.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 4, 1, 'Un accord parfait majeur sonne clair, un accord mineur plus sombre ; c''est la tierce qui fait la différence.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 4, 2, 'Écoutez d''abord la note la plus grave : elle indique si l''accord est à l''état fondamental ou renversé.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 4, 3, 'Un accord diminué sonne tendu ; un accord augmenté, formé de deux tierces majeures, semble flotter.');

/* Tips for Harmony. */
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 5, 1, 'A perfect cadence (V–I) sounds finished; an imperfect cadence, which ends on V, sounds like a comma.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 5, 2, 'A plagal cadence (IV–I) has the soft "Amen" sound heard at the end of many hymns.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 5, 3, 'Follow the bass line first: it often shows the chord progression more clearly than the melody does.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 5, 1, 'Ein Ganzschluss (V–I) klingt abgeschlossen; ein Halbschluss, der auf der V endet, klingt wie ein Komma.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 5, 2, 'Ein plagaler Schluss (IV–I) hat den sanften „Amen“-Klang vom Ende vieler Choräle.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 5, 3, 'Verfolgen Sie zuerst die Basslinie: Sie zeigt die Akkordfolge oft deutlicher als die Melodie.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 5, 1, 'Une cadence parfaite (V–I) sonne conclusive ; une demi-cadence, qui s''arrête sur V, sonne comme une virgule.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 5, 2, 'Une cadence plagale (IV–I) a la douce couleur de l''« amen » qui termine de nombreux cantiques.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 5, 3, 'Suivez d''abord la ligne de basse : elle révèle souvent l''enchaînement d''accords mieux que la mélodie.');

/* Tips for Rhythm. */
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 6, 1, 'Count out loud: say the beats and fill in the [[duration=8 plural]] between them with "and".');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 6, 2, 'In compound time the beat is a dotted [[duration=4]], divided into three [[duration=8 plural]].');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 6, 3, 'Tap the beat with your foot and the rhythm with your hand to keep the two apart.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 6, 1, 'Zählen Sie laut: Sprechen Sie die Schläge und füllen Sie die [[duration=8 plural]] dazwischen mit „und“.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 6, 2, 'Im zusammengesetzten Takt ist der Schlag eine punktierte [[duration=4]], geteilt in drei [[duration=8 plural]].');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 6, 3, 'Klopfen Sie den Grundschlag mit dem Fuß und den Rhythmus mit der Hand, um beides auseinanderzuhalten.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 6, 1, 'Comptez à voix haute : dites les temps et marquez les [[duration=8 plural]] entre eux par « et ».');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 6, 2, 'En mesure composée, le temps est une [[duration=4]] pointée, divisée en trois [[duration=8 plural]].');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 6, 3, 'Battez la pulsation du pied et le rythme de la main pour bien les distinguer.');

/* Tips for Pitch. */
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 7, 1, 'Before you answer, hum the note quietly; finding it with your voice makes it easier to place.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 7, 2, 'Compare each new note with one you know well, such as middle C or the A that orchestras tune to.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 7, 3, 'When two notes are nearly in tune you hear beats: the slower the wobble, the closer they are.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 7, 1, 'Summen Sie den Ton leise, bevor Sie antworten; wenn Ihre Stimme ihn trifft, können Sie ihn leichter einordnen.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 7, 2, 'Vergleichen Sie jeden neuen Ton mit einem, den Sie gut kennen, etwa dem eingestrichenen C oder dem Stimmton A.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 7, 3, 'Sind zwei Töne fast gleich gestimmt, hören Sie Schwebungen: Je langsamer sie sind, desto näher liegen die Töne beieinander.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 7, 1, 'Avant de répondre, fredonnez la note doucement ; la retrouver avec la voix aide à la situer.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 7, 2, 'Comparez chaque nouvelle note à une note que vous connaissez bien, comme le do central ou le la du diapason.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 7, 3, 'Quand deux notes sont presque accordées, on entend des battements : plus ils sont lents, plus les notes sont proches.');

/* Tips for Melody and Sight Singing. */
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 8, 1, 'Before you start, find the key note and sing it; every other note relates to it.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 8, 2, 'Look for steps and leaps first, then for the notes of the tonic chord that the melody outlines.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 8, 3, 'Write the rhythm down first, in [[duration=4 plural]] and [[duration=8 plural]], and fill in the pitches afterwards.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 8, 1, 'Suchen Sie vor dem Beginn den Grundton und singen Sie ihn; alle anderen Töne beziehen sich auf ihn.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 8, 2, 'Achten Sie zuerst auf Schritte und Sprünge, dann auf die Töne des Tonikadreiklangs, die die Melodie umreißt.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 8, 3, 'Schreiben Sie zuerst den Rhythmus in [[duration=4 plural]] und [[duration=8 plural]] auf und ergänzen Sie danach die Tonhöhen.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 8, 1, 'Avant de commencer, trouvez la tonique et chantez-la ; toutes les autres notes s''y rapportent.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 8, 2, 'Repérez d''abord les mouvements conjoints et les sauts, puis les notes de l''accord de tonique que dessine la mélodie.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 8, 3, 'Notez d''abord le rythme en [[duration=4 plural]] et en [[duration=8 plural]], puis ajoutez les hauteurs.');

/* Tips for Form. */
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 9, 1, 'Listen for the opening theme to come back: its return marks the A sections of ternary and rondo forms.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 9, 2, 'A change of key, instrument or texture often marks the start of a new section.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('en_US', 9, 3, 'Binary form has two sections, often both repeated (AABB); ternary form returns to its beginning (ABA).');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 9, 1, 'Achten Sie darauf, wann das Anfangsthema wiederkehrt: Seine Rückkehr markiert die A-Teile der dreiteiligen Form und des Rondos.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 9, 2, 'Ein Wechsel der Tonart, des Instruments oder des Satzes kennzeichnet oft den Beginn eines neuen Teils.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('de_DE', 9, 3, 'Die zweiteilige Form hat zwei Teile, oft beide wiederholt (AABB); die dreiteilige Form kehrt zu ihrem Anfang zurück (ABA).');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 9, 1, 'Guettez le retour du thème initial : il marque les sections A de la forme ternaire et du rondo.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 9, 2, 'Un changement de tonalité, d''instrument ou de texture annonce souvent une nouvelle section.');
INSERT INTO G_TIPS (LANGUAGE_CODE, TIP_GROUP, TIP_SEQ, TIP) VALUES ('fr_FR', 9, 3, 'La forme binaire compte deux sections, souvent reprises chacune (AABB) ; la forme ternaire revient à son début (ABA).');

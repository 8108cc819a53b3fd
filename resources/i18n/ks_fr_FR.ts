<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<!-- rhythm, pitch, melody and form lessons -->
<context>
    <name>g_course.course_name</name>
    <message>
        <source>Rhythmic Dictation Lessons</source>
        <translation>Leçons : dictée rythmique</translation>
    </message>
    <message>
        <source>Rhythm Imitation Lessons</source>
        <translation>Leçons : imitation rythmique</translation>
    </message>
    <message>
        <source>Metre Recognition Lessons</source>
        <translation>Leçons : reconnaissance de la mesure</translation>
    </message>
    <message>
        <source>Rhythm Styles Lessons</source>
        <translation>Leçons : styles rythmiques</translation>
    </message>
    <message>
        <source>Rhythm Elements Lessons</source>
        <translation>Leçons : éléments rythmiques</translation>
    </message>
    <message>
        <source>Rhythm Element Dictation Lessons</source>
        <translation>Leçons : dictée d'éléments rythmiques</translation>
    </message>
    <message>
        <source>Two-Part Singing Lessons</source>
        <translation>Leçons : chant à deux voix</translation>
    </message>
    <message>
        <source>Tuning Lessons</source>
        <translation>Leçons : justesse</translation>
    </message>
    <message>
        <source>Note Recognition Lessons</source>
        <translation>Leçons : reconnaissance des notes</translation>
    </message>
    <message>
        <source>Melodic Dictation Lessons</source>
        <translation>Leçons : dictée mélodique</translation>
    </message>
    <message>
        <source>Pitch Imitation Lessons</source>
        <translation>Leçons : imitation de hauteurs</translation>
    </message>
    <message>
        <source>Pitch Comparison Lessons</source>
        <translation>Leçons : comparaison de hauteurs</translation>
    </message>
    <message>
        <source>Modulation Lessons</source>
        <translation>Leçons : modulation</translation>
    </message>
    <message>
        <source>Jazz Form Lessons</source>
        <translation>Leçons : formes de jazz</translation>
    </message>
    <message>
        <source>Form Lessons</source>
        <translation>Leçons : forme</translation>
    </message>
    <message>
        <source>Absolute Pitch Lessons</source>
        <translation>Leçons : oreille absolue</translation>
    </message>
    <message>
        <source>Pulse Tapping Lessons</source>
        <translation>Leçons : frapper la pulsation</translation>
    </message>
    <message>
        <source>Pitch Dictation Lessons</source>
        <translation>Leçons : dictée de hauteurs</translation>
    </message>
    <message>
        <source>Sight Singing Lessons</source>
        <translation>Leçons : chant à vue</translation>
    </message>
    <message>
        <source>Rhythm Comparison Lessons</source>
        <translation>Leçons : comparaison rythmique</translation>
    </message>
    <message>
        <source>Melody Comparison Lessons</source>
        <translation>Leçons : comparaison mélodique</translation>
    </message>
    <message>
        <source>Advanced Part Dictation Lessons</source>
        <translation>Leçons : dictée polyphonique avancée</translation>
    </message>
    <message>
        <source>Part Dictation Lessons</source>
        <translation>Leçons : dictée polyphonique</translation>
    </message>
</context>
<context>
    <name>g_lesson.lesson_name</name>
    <message>
        <source>Rhythmic Dictation: Writing Down a Rhythm</source>
        <translation>Dictée rythmique : écrire un rythme</translation>
    </message>
    <message>
        <source>Rhythmic Dictation: Dotted Notes, Rests and Common Mistakes</source>
        <translation>Dictée rythmique : notes pointées, silences et erreurs fréquentes</translation>
    </message>
    <message>
        <source>Rhythmic Dictation: Compound Time, Syncopation and Triplets</source>
        <translation>Dictée rythmique : mesures composées, syncopes et triolets</translation>
    </message>
    <message>
        <source>Rhythmic Dictation: Starting the Drills</source>
        <translation>Dictée rythmique : premiers exercices</translation>
    </message>
    <message>
        <source>Rhythm Imitation: Tapping Back a Rhythm</source>
        <translation>Imitation rythmique : taper un rythme entendu</translation>
    </message>
    <message>
        <source>Rhythm Imitation: Long Notes, Dotted Rhythms and 6/8</source>
        <translation>Imitation rythmique : notes longues, rythmes pointés et 6/8</translation>
    </message>
    <message>
        <source>Rhythm Imitation: Starting the Drills</source>
        <translation>Imitation rythmique : premiers exercices</translation>
    </message>
    <message>
        <source>Metre Recognition: Hearing the Metre</source>
        <translation>Reconnaissance de la mesure : entendre la mesure</translation>
    </message>
    <message>
        <source>Metre Recognition: 3/4 or 6/8? Simple and Compound Time</source>
        <translation>Reconnaissance de la mesure : 3/4 ou 6/8 ? Mesures simples et composées</translation>
    </message>
    <message>
        <source>Metre Recognition: More Compound Metres: 9/8 and 12/8</source>
        <translation>Reconnaissance de la mesure : autres mesures composées : 9/8 et 12/8</translation>
    </message>
    <message>
        <source>Metre Recognition: Starting the Drills</source>
        <translation>Reconnaissance de la mesure : premiers exercices</translation>
    </message>
    <message>
        <source>Rhythm Styles: What Makes a Style</source>
        <translation>Styles rythmiques : ce qui fait un style</translation>
    </message>
    <message>
        <source>Rhythm Styles: Telling Similar Styles Apart</source>
        <translation>Styles rythmiques : distinguer des styles voisins</translation>
    </message>
    <message>
        <source>Rhythm Styles: Starting the Drills</source>
        <translation>Styles rythmiques : premiers exercices</translation>
    </message>
    <message>
        <source>Rhythm Elements: One Beat at a Time</source>
        <translation>Éléments rythmiques : un temps à la fois</translation>
    </message>
    <message>
        <source>Rhythm Elements: Elements That Sound Alike</source>
        <translation>Éléments rythmiques : éléments qui se ressemblent</translation>
    </message>
    <message>
        <source>Rhythm Elements: Starting the Drills</source>
        <translation>Éléments rythmiques : premiers exercices</translation>
    </message>
    <message>
        <source>Rhythm Element Dictation: Writing a Bar Beat by Beat</source>
        <translation>Dictée d'éléments rythmiques : écrire une mesure temps par temps</translation>
    </message>
    <message>
        <source>Rhythm Element Dictation: Compound Beats and Common Mistakes</source>
        <translation>Dictée d'éléments rythmiques : temps composés et erreurs fréquentes</translation>
    </message>
    <message>
        <source>Rhythm Element Dictation: Starting the Drills</source>
        <translation>Dictée d'éléments rythmiques : premiers exercices</translation>
    </message>
    <message>
        <source>Two-Part Singing: Singing One Line Against Another</source>
        <translation>Chant à deux voix : chanter une voix contre une autre</translation>
    </message>
    <message>
        <source>Two-Part Singing: Keeping Your Own Line</source>
        <translation>Chant à deux voix : garder sa propre voix</translation>
    </message>
    <message>
        <source>Two-Part Singing: Starting the Drills</source>
        <translation>Chant à deux voix : premiers exercices</translation>
    </message>
    <message>
        <source>Tuning: In Tune, Sharp and Flat</source>
        <translation>Justesse : juste, trop haut et trop bas</translation>
    </message>
    <message>
        <source>Tuning: Judging and Tuning</source>
        <translation>Justesse : juger et accorder</translation>
    </message>
    <message>
        <source>Tuning: Starting the Drills</source>
        <translation>Justesse : premiers exercices</translation>
    </message>
    <message>
        <source>Note Recognition: Hearing the Notes Inside a Chord</source>
        <translation>Reconnaissance des notes : entendre les notes d'un accord</translation>
    </message>
    <message>
        <source>Note Recognition: The Middle Note and the Tonic</source>
        <translation>Reconnaissance des notes : la note du milieu et la fondamentale</translation>
    </message>
    <message>
        <source>Note Recognition: Starting the Drills</source>
        <translation>Reconnaissance des notes : premiers exercices</translation>
    </message>
    <message>
        <source>Melodic Dictation: Writing Down a Melody</source>
        <translation>Dictée mélodique : écrire une mélodie</translation>
    </message>
    <message>
        <source>Melodic Dictation: Steps, Skips and Common Mistakes</source>
        <translation>Dictée mélodique : degrés conjoints, sauts et erreurs fréquentes</translation>
    </message>
    <message>
        <source>Melodic Dictation: Minor Keys and the Bass Clef</source>
        <translation>Dictée mélodique : tonalités mineures et clé de fa</translation>
    </message>
    <message>
        <source>Melodic Dictation: Starting the Drills</source>
        <translation>Dictée mélodique : premiers exercices</translation>
    </message>
    <message>
        <source>Pitch Imitation: Singing Back a Note</source>
        <translation>Imitation de hauteurs : rechanter une note</translation>
    </message>
    <message>
        <source>Pitch Imitation: Octaves, Voices and Instruments</source>
        <translation>Imitation de hauteurs : octaves, voix et instruments</translation>
    </message>
    <message>
        <source>Pitch Imitation: Starting the Drills</source>
        <translation>Imitation de hauteurs : premiers exercices</translation>
    </message>
    <message>
        <source>Pitch Comparison: Higher or Lower</source>
        <translation>Comparaison de hauteurs : plus haut ou plus bas</translation>
    </message>
    <message>
        <source>Pitch Comparison: Close Notes, Other Instruments and Melodies</source>
        <translation>Comparaison de hauteurs : notes voisines, autres instruments et mélodies</translation>
    </message>
    <message>
        <source>Pitch Comparison: Starting the Drills</source>
        <translation>Comparaison de hauteurs : premiers exercices</translation>
    </message>
    <message>
        <source>Modulation: Hearing a Change of Key</source>
        <translation>Modulation : entendre un changement de tonalité</translation>
    </message>
    <message>
        <source>Modulation: Relative or Tonic Minor?</source>
        <translation>Modulation : relatif ou homonyme mineur ?</translation>
    </message>
    <message>
        <source>Modulation: Starting the Drills</source>
        <translation>Modulation : premiers exercices</translation>
    </message>
    <message>
        <source>Jazz Form: Forms Built from Chords</source>
        <translation>Formes de jazz : des formes faites d’accords</translation>
    </message>
    <message>
        <source>Jazz Form: Telling Forms Apart</source>
        <translation>Formes de jazz : distinguer les formes</translation>
    </message>
    <message>
        <source>Jazz Form: Starting the Drills</source>
        <translation>Formes de jazz : premiers exercices</translation>
    </message>
    <message>
        <source>Form: Sections That Return</source>
        <translation>Forme : les sections qui reviennent</translation>
    </message>
    <message>
        <source>Form: Telling the Forms Apart</source>
        <translation>Forme : distinguer les formes entre elles</translation>
    </message>
    <message>
        <source>Form: Starting the Drills</source>
        <translation>Forme : premiers exercices</translation>
    </message>
    <message>
        <source>Absolute Pitch: Naming Notes Without a Reference</source>
        <translation>Oreille absolue : nommer les notes sans référence</translation>
    </message>
    <message>
        <source>Absolute Pitch: Traps on the Way</source>
        <translation>Oreille absolue : les pièges du chemin</translation>
    </message>
    <message>
        <source>Absolute Pitch: Starting the Drills</source>
        <translation>Oreille absolue : premiers exercices</translation>
    </message>
    <message>
        <source>Pulse Tapping: Finding the Beat</source>
        <translation>Frapper la pulsation : trouver la pulsation</translation>
    </message>
    <message>
        <source>Pulse Tapping: Compound Time and Syncopation</source>
        <translation>Frapper la pulsation : mesures composées et syncopes</translation>
    </message>
    <message>
        <source>Pulse Tapping: Starting the Drills</source>
        <translation>Frapper la pulsation : premiers exercices</translation>
    </message>
    <message>
        <source>Pitch Dictation: Pitches in a Key</source>
        <translation>Dictée de hauteurs : les hauteurs d'une tonalité</translation>
    </message>
    <message>
        <source>Pitch Dictation: Degrees That Get Mixed Up</source>
        <translation>Dictée de hauteurs : les degrés qu'on confond</translation>
    </message>
    <message>
        <source>Pitch Dictation: Pitches in Minor and in the Bass Clef</source>
        <translation>Dictée de hauteurs : hauteurs en mineur et en clé de fa</translation>
    </message>
    <message>
        <source>Pitch Dictation: Starting the Drills</source>
        <translation>Dictée de hauteurs : premiers exercices</translation>
    </message>
    <message>
        <source>Sight Singing: Singing from the Page</source>
        <translation>Chant à vue : chanter ce qui est écrit</translation>
    </message>
    <message>
        <source>Sight Singing: Other Keys and Leaps</source>
        <translation>Chant à vue : autres tonalités et sauts</translation>
    </message>
    <message>
        <source>Sight Singing: Minor Keys and Longer Melodies</source>
        <translation>Chant à vue : tonalités mineures et mélodies plus longues</translation>
    </message>
    <message>
        <source>Sight Singing: Starting the Drills</source>
        <translation>Chant à vue : premiers exercices</translation>
    </message>
    <message>
        <source>Rhythm Comparison: Same or Different?</source>
        <translation>Comparaison rythmique : pareil ou différent ?</translation>
    </message>
    <message>
        <source>Rhythm Comparison: Spotting the Change</source>
        <translation>Comparaison rythmique : repérer le changement</translation>
    </message>
    <message>
        <source>Rhythm Comparison: Starting the Drills</source>
        <translation>Comparaison rythmique : premiers exercices</translation>
    </message>
    <message>
        <source>Melody Comparison: Same or Different Melodies</source>
        <translation>Comparaison mélodique : mélodies pareilles ou différentes</translation>
    </message>
    <message>
        <source>Melody Comparison: Finding the Changed Note</source>
        <translation>Comparaison mélodique : trouver la note changée</translation>
    </message>
    <message>
        <source>Melody Comparison: Starting the Drills</source>
        <translation>Comparaison mélodique : premiers exercices</translation>
    </message>
    <message>
        <source>Advanced Part Dictation: Chromatic Chords in Four Parts</source>
        <translation>Dictée polyphonique avancée : accords chromatiques à quatre voix</translation>
    </message>
    <message>
        <source>Advanced Part Dictation: Diminished Sevenths and Augmented Sixths</source>
        <translation>Dictée polyphonique avancée : septièmes diminuées et sixtes augmentées</translation>
    </message>
    <message>
        <source>Advanced Part Dictation: Starting the Drills</source>
        <translation>Dictée polyphonique avancée : premiers exercices</translation>
    </message>
    <message>
        <source>Part Dictation: Four Parts: Soprano, Alto, Tenor and Bass</source>
        <translation>Dictée polyphonique : quatre voix : soprano, alto, ténor et basse</translation>
    </message>
    <message>
        <source>Part Dictation: Bass First, Then the Soprano</source>
        <translation>Dictée polyphonique : d'abord la basse, puis le soprano</translation>
    </message>
    <message>
        <source>Part Dictation: II, VI and First Inversions</source>
        <translation>Dictée polyphonique : II, VI et premiers renversements</translation>
    </message>
    <message>
        <source>Part Dictation: Starting the Drills</source>
        <translation>Dictée polyphonique : premiers exercices</translation>
    </message>
</context>
<!-- rhythm, pitch, melody and form lessons -->
<context>
    <name>QCoreApplication</name>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
</context>
<context>
    <name>QWizard</name>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>THelpSystem</name>
    <message>
        <source>Help not presently available.  Please contact %1.</source>
        <translation>L'aide n'est pas disponible pour le moment.  Veuillez contacter %1.</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Afficher l'aide</translation>
    </message>
    <message>
        <source>Help System.  Could not start Qt Assistant from %1.</source>
        <translation>Système d'aide.  Impossible de lancer Qt Assistant depuis %1.</translation>
    </message>
</context>
<context>
    <name>TReportJS</name>
    <message>
        <source>%1 - INCOMPLETE</source>
        <translation>%1 - INCOMPLET</translation>
    </message>
    <message>
        <source>%1 - COMPLETED</source>
        <translation>%1 - TERMINÉ</translation>
    </message>
    <message>
        <source>%1 - TIMED OUT</source>
        <translation>%1 - TEMPS ÉCOULÉ</translation>
    </message>
    <message>
        <source>NOT ATTEMPTED</source>
        <translation>NON TENTÉ</translation>
    </message>
</context>
<context>
    <name>TTaskResult</name>
    <message>
        <source>Timer has expired.</source>
        <translation>Le temps est écoulé.</translation>
    </message>
    <message>
        <source>Entry timer has expired.</source>
        <translation>Le temps de cette entrée est écoulé.</translation>
    </message>
</context>
<context>
    <name>Ti18nSystem</name>
    <message>
        <source>Language code %1</source>
        <translation>Code de langue %1</translation>
    </message>
</context>
<context>
    <name>readUtf8File</name>
    <message>
        <source>File %1 contains invalid utf-8 on line %2
%3
hex %4</source>
        <translation>Le fichier %1 contient de l'UTF-8 non valide à la ligne %2.
%3
hex %4</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d'ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Cannot open internal buffer for %1</source>
        <translation>Impossible d'ouvrir la mémoire tampon interne pour %1</translation>
    </message>
</context>
<context>
    <name>g_course.course_name</name>
    <message>
        <source>Interval Comparison Lessons</source>
        <translation>Leçons : comparaison d'intervalles</translation>
    </message>
    <message>
        <source>Interval Recognition Lessons</source>
        <translation>Leçons : reconnaissance des intervalles</translation>
    </message>
    <message>
        <source>Interval Singing Lessons</source>
        <translation>Leçons : chant des intervalles</translation>
    </message>
    <message>
        <source>Scale Recognition Lessons</source>
        <translation>Leçons : reconnaissance des gammes</translation>
    </message>
    <message>
        <source>Scale Singing Lessons</source>
        <translation>Leçons : chant des gammes</translation>
    </message>
    <message>
        <source>Jazz Scale Recognition Lessons</source>
        <translation>Leçons : reconnaissance des gammes de jazz</translation>
    </message>
    <message>
        <source>Jazz Scale Singing Lessons</source>
        <translation>Leçons : chant des gammes de jazz</translation>
    </message>
    <message>
        <source>Interval Imitation Lessons</source>
        <translation>Leçons : imitation des intervalles</translation>
    </message>
    <message>
        <source>Chord Recognition Lessons</source>
        <translation>Leçons : reconnaissance des accords</translation>
    </message>
    <message>
        <source>Chord Singing Lessons</source>
        <translation>Leçons : chant des accords</translation>
    </message>
    <message>
        <source>Chord Progressions Lessons</source>
        <translation>Leçons : enchaînements d'accords</translation>
    </message>
    <message>
        <source>Cluster Chords Lessons</source>
        <translation>Leçons : accords en clusters</translation>
    </message>
    <message>
        <source>Jazz Chord Recognition Lessons</source>
        <translation>Leçons : reconnaissance des accords de jazz</translation>
    </message>
    <message>
        <source>Jazz Chord Singing Lessons</source>
        <translation>Leçons : chant des accords de jazz</translation>
    </message>
    <message>
        <source>Jazz Chord Progressions Lessons</source>
        <translation>Leçons : enchaînements d'accords de jazz</translation>
    </message>
    <message>
        <source>Cadences Lessons</source>
        <translation>Leçons : cadences</translation>
    </message>
    <message>
        <source>Advanced Chord Progressions Lessons</source>
        <translation>Leçons : enchaînements d'accords avancés</translation>
    </message>
    <message>
        <source>Chord Imitation Lessons</source>
        <translation>Leçons : imitation des accords</translation>
    </message>
    <message>
        <source>Jazz Chord Imitation Lessons</source>
        <translation>Leçons : imitation des accords de jazz</translation>
    </message>
    <message>
        <source>Chord Comparison Lessons</source>
        <translation>Leçons : comparaison d'accords</translation>
    </message>
</context>
<context>
    <name>g_lesson.lesson_name</name>
    <message>
        <source>Interval Comparison: Larger or Smaller</source>
        <translation>Comparaison d'intervalles : plus grand ou plus petit</translation>
    </message>
    <message>
        <source>Interval Comparison: How to Listen</source>
        <translation>Comparaison d'intervalles : comment écouter</translation>
    </message>
    <message>
        <source>Interval Comparison: Close Sizes and Traps</source>
        <translation>Comparaison d'intervalles : tailles voisines et pièges</translation>
    </message>
    <message>
        <source>Interval Comparison: Starting the Drills</source>
        <translation>Comparaison d'intervalles : premiers exercices</translation>
    </message>
    <message>
        <source>Interval Recognition: Naming Intervals</source>
        <translation>Reconnaissance des intervalles : nommer les intervalles</translation>
    </message>
    <message>
        <source>Interval Recognition: The Sound of Each Interval</source>
        <translation>Reconnaissance des intervalles : le caractère de chaque intervalle</translation>
    </message>
    <message>
        <source>Interval Recognition: Confusions and First Levels</source>
        <translation>Reconnaissance des intervalles : confusions et premiers niveaux</translation>
    </message>
    <message>
        <source>Interval Singing: Singing an Interval</source>
        <translation>Chant des intervalles : chanter un intervalle</translation>
    </message>
    <message>
        <source>Interval Singing: Starting the Drills</source>
        <translation>Chant des intervalles : premiers exercices</translation>
    </message>
    <message>
        <source>Scale Recognition: Major and Minor</source>
        <translation>Reconnaissance des gammes : majeur et mineur</translation>
    </message>
    <message>
        <source>Scale Recognition: The Three Minor Scales</source>
        <translation>Reconnaissance des gammes : les trois gammes mineures</translation>
    </message>
    <message>
        <source>Scale Recognition: The Modes and First Levels</source>
        <translation>Reconnaissance des gammes : les modes et premiers niveaux</translation>
    </message>
    <message>
        <source>Scale Singing: Singing the Major Scale</source>
        <translation>Chant des gammes : chanter la gamme majeure</translation>
    </message>
    <message>
        <source>Scale Singing: Starting the Drills</source>
        <translation>Chant des gammes : premiers exercices</translation>
    </message>
    <message>
        <source>Jazz Scale Recognition: Modes over Chords</source>
        <translation>Reconnaissance des gammes de jazz : les modes sur les accords</translation>
    </message>
    <message>
        <source>Jazz Scale Recognition: Melodic Minor Modes</source>
        <translation>Reconnaissance des gammes de jazz : modes du mineur mélodique</translation>
    </message>
    <message>
        <source>Jazz Scale Recognition: Symmetric Scales and First Levels</source>
        <translation>Reconnaissance des gammes de jazz : gammes symétriques et premiers niveaux</translation>
    </message>
    <message>
        <source>Jazz Scale Singing: Dorian and Mixolydian</source>
        <translation>Chant des gammes de jazz : dorien et mixolydien</translation>
    </message>
    <message>
        <source>Jazz Scale Singing: Starting the Drills</source>
        <translation>Chant des gammes de jazz : premiers exercices</translation>
    </message>
    <message>
        <source>Interval Imitation: Singing Back What You Hear</source>
        <translation>Imitation des intervalles : rechanter ce que vous entendez</translation>
    </message>
    <message>
        <source>Interval Imitation: Starting the Drills</source>
        <translation>Imitation des intervalles : premiers exercices</translation>
    </message>
    <message>
        <source>Chord Recognition: Major and Minor Triads</source>
        <translation>Reconnaissance des accords : accords parfaits majeurs et mineurs</translation>
    </message>
    <message>
        <source>Chord Recognition: Diminished and Augmented Triads</source>
        <translation>Reconnaissance des accords : accords diminués et augmentés</translation>
    </message>
    <message>
        <source>Chord Recognition: Starting the Drills</source>
        <translation>Reconnaissance des accords : premiers exercices</translation>
    </message>
    <message>
        <source>Chord Singing: Singing a Triad</source>
        <translation>Chant des accords : chanter un accord parfait</translation>
    </message>
    <message>
        <source>Chord Singing: Starting the Drills</source>
        <translation>Chant des accords : premiers exercices</translation>
    </message>
    <message>
        <source>Chord Progressions: Chords of a Key</source>
        <translation>Enchaînements d'accords : les accords d'une tonalité</translation>
    </message>
    <message>
        <source>Chord Progressions: Minor Keys and More Chords</source>
        <translation>Enchaînements d'accords : tonalités mineures et autres accords</translation>
    </message>
    <message>
        <source>Chord Progressions: Starting the Drills</source>
        <translation>Enchaînements d'accords : premiers exercices</translation>
    </message>
    <message>
        <source>Cluster Chords: Chords That Grow</source>
        <translation>Accords en clusters : des accords qui grandissent</translation>
    </message>
    <message>
        <source>Cluster Chords: Starting the Drills</source>
        <translation>Accords en clusters : premiers exercices</translation>
    </message>
    <message>
        <source>Jazz Chord Recognition: The Basic Seventh Chords</source>
        <translation>Reconnaissance des accords de jazz : les accords de septième de base</translation>
    </message>
    <message>
        <source>Jazz Chord Recognition: Diminished and Extended Chords</source>
        <translation>Reconnaissance des accords de jazz : accords diminués et enrichis</translation>
    </message>
    <message>
        <source>Jazz Chord Recognition: Starting the Drills</source>
        <translation>Reconnaissance des accords de jazz : premiers exercices</translation>
    </message>
    <message>
        <source>Jazz Chord Singing: The Three Basic Seventh Chords</source>
        <translation>Chant des accords de jazz : les trois accords de septième de base</translation>
    </message>
    <message>
        <source>Jazz Chord Singing: Starting the Drills</source>
        <translation>Chant des accords de jazz : premiers exercices</translation>
    </message>
    <message>
        <source>Jazz Chord Progressions: The II - V - I</source>
        <translation>Enchaînements d'accords de jazz : le II - V - I</translation>
    </message>
    <message>
        <source>Jazz Chord Progressions: Minor II - V - I and Turnarounds</source>
        <translation>Enchaînements d'accords de jazz : II - V - I mineur et turnarounds</translation>
    </message>
    <message>
        <source>Cadences: Perfect and Plagal</source>
        <translation>Cadences : parfaite et plagale</translation>
    </message>
    <message>
        <source>Cadences: Imperfect and Interrupted</source>
        <translation>Cadences : imparfaite et rompue</translation>
    </message>
    <message>
        <source>Cadences: Minor Keys and First Levels</source>
        <translation>Cadences : tonalités mineures et premiers niveaux</translation>
    </message>
    <message>
        <source>Advanced Chord Progressions: Chords Borrowed from the Minor</source>
        <translation>Enchaînements d'accords avancés : accords empruntés au mineur</translation>
    </message>
    <message>
        <source>Advanced Chord Progressions: Leading-Note Sevenths and Chromatic Chords</source>
        <translation>Enchaînements d'accords avancés : septièmes de sensible et accords chromatiques</translation>
    </message>
    <message>
        <source>Chord Imitation: Singing Back a Chord</source>
        <translation>Imitation des accords : rechanter un accord</translation>
    </message>
    <message>
        <source>Chord Imitation: Starting the Drills</source>
        <translation>Imitation des accords : premiers exercices</translation>
    </message>
    <message>
        <source>Jazz Chord Imitation: Singing Back Seventh Chords</source>
        <translation>Imitation des accords de jazz : rechanter les accords de septième</translation>
    </message>
    <message>
        <source>Jazz Chord Imitation: Starting the Drills</source>
        <translation>Imitation des accords de jazz : premiers exercices</translation>
    </message>
    <message>
        <source>Chord Comparison: Same or Different</source>
        <translation>Comparaison d'accords : identiques ou différents</translation>
    </message>
    <message>
        <source>Chord Comparison: Inversions and First Levels</source>
        <translation>Comparaison d'accords : renversements et premiers niveaux</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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

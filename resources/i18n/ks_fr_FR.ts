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
        <source>Interval Imitation Lessons</source>
        <translation>Leçons : imitation des intervalles</translation>
    </message>
    <message>
        <source>Chord Recognition Lessons</source>
        <translation>Leçons : reconnaissance des accords</translation>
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
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QCoreApplication</name>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
</context>
<context>
    <name>QWizard</name>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>THelpSystem</name>
    <message>
        <source>Help not presently available.  Please contact %1.</source>
        <translation>Die Hilfe ist zurzeit nicht verfügbar.  Bitte wenden Sie sich an %1.</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Help System.  Could not start Qt Assistant from %1.</source>
        <translation>Hilfesystem.  Qt Assistant konnte nicht aus %1 gestartet werden.</translation>
    </message>
</context>
<context>
    <name>TReportJS</name>
    <message>
        <source>%1 - INCOMPLETE</source>
        <translation>%1 - UNVOLLSTÄNDIG</translation>
    </message>
    <message>
        <source>%1 - COMPLETED</source>
        <translation>%1 - ABGESCHLOSSEN</translation>
    </message>
    <message>
        <source>%1 - TIMED OUT</source>
        <translation>%1 - ZEIT ABGELAUFEN</translation>
    </message>
    <message>
        <source>NOT ATTEMPTED</source>
        <translation>NICHT VERSUCHT</translation>
    </message>
</context>
<context>
    <name>TTaskResult</name>
    <message>
        <source>Timer has expired.</source>
        <translation>Die Zeit ist abgelaufen.</translation>
    </message>
    <message>
        <source>Entry timer has expired.</source>
        <translation>Die Zeit für diesen Eintrag ist abgelaufen.</translation>
    </message>
</context>
<context>
    <name>Ti18nSystem</name>
    <message>
        <source>Language code %1</source>
        <translation>Sprachcode %1</translation>
    </message>
</context>
<context>
    <name>readUtf8File</name>
    <message>
        <source>File %1 contains invalid utf-8 on line %2
%3
hex %4</source>
        <translation>Die Datei %1 enthält in Zeile %2 ungültiges UTF-8.
%3
hex %4</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot open internal buffer for %1</source>
        <translation>Der interne Puffer für %1 kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>g_course.course_name</name>
    <message>
        <source>Interval Comparison Lessons</source>
        <translation>Lektionen: Intervallvergleich</translation>
    </message>
    <message>
        <source>Interval Recognition Lessons</source>
        <translation>Lektionen: Intervalle erkennen</translation>
    </message>
    <message>
        <source>Interval Singing Lessons</source>
        <translation>Lektionen: Intervalle singen</translation>
    </message>
    <message>
        <source>Scale Recognition Lessons</source>
        <translation>Lektionen: Tonleitern erkennen</translation>
    </message>
    <message>
        <source>Scale Singing Lessons</source>
        <translation>Lektionen: Tonleitern singen</translation>
    </message>
    <message>
        <source>Jazz Scale Recognition Lessons</source>
        <translation>Lektionen: Jazz-Skalen erkennen</translation>
    </message>
    <message>
        <source>Jazz Scale Singing Lessons</source>
        <translation>Lektionen: Jazz-Skalen singen</translation>
    </message>
    <message>
        <source>Interval Imitation Lessons</source>
        <translation>Lektionen: Intervalle nachsingen</translation>
    </message>
    <message>
        <source>Chord Recognition Lessons</source>
        <translation>Lektionen: Akkorde erkennen</translation>
    </message>
    <message>
        <source>Chord Singing Lessons</source>
        <translation>Lektionen: Akkorde singen</translation>
    </message>
    <message>
        <source>Chord Progressions Lessons</source>
        <translation>Lektionen: Akkordfolgen</translation>
    </message>
    <message>
        <source>Cluster Chords Lessons</source>
        <translation>Lektionen: Clusterakkorde</translation>
    </message>
    <message>
        <source>Jazz Chord Recognition Lessons</source>
        <translation>Lektionen: Jazz-Akkorde erkennen</translation>
    </message>
    <message>
        <source>Jazz Chord Singing Lessons</source>
        <translation>Lektionen: Jazz-Akkorde singen</translation>
    </message>
    <message>
        <source>Jazz Chord Progressions Lessons</source>
        <translation>Lektionen: Jazz-Akkordfolgen</translation>
    </message>
    <message>
        <source>Cadences Lessons</source>
        <translation>Lektionen: Kadenzen</translation>
    </message>
    <message>
        <source>Advanced Chord Progressions Lessons</source>
        <translation>Lektionen: erweiterte Akkordfolgen</translation>
    </message>
    <message>
        <source>Chord Imitation Lessons</source>
        <translation>Lektionen: Akkorde nachsingen</translation>
    </message>
    <message>
        <source>Jazz Chord Imitation Lessons</source>
        <translation>Lektionen: Jazz-Akkorde nachsingen</translation>
    </message>
    <message>
        <source>Chord Comparison Lessons</source>
        <translation>Lektionen: Akkordvergleich</translation>
    </message>
</context>
<context>
    <name>g_lesson.lesson_name</name>
    <message>
        <source>Interval Comparison: Larger or Smaller</source>
        <translation>Intervallvergleich: größer oder kleiner</translation>
    </message>
    <message>
        <source>Interval Comparison: How to Listen</source>
        <translation>Intervallvergleich: richtig hinhören</translation>
    </message>
    <message>
        <source>Interval Comparison: Close Sizes and Traps</source>
        <translation>Intervallvergleich: ähnliche Größen und Fallen</translation>
    </message>
    <message>
        <source>Interval Comparison: Starting the Drills</source>
        <translation>Intervallvergleich: die ersten Übungen</translation>
    </message>
    <message>
        <source>Interval Recognition: Naming Intervals</source>
        <translation>Intervalle erkennen: Intervalle benennen</translation>
    </message>
    <message>
        <source>Interval Recognition: The Sound of Each Interval</source>
        <translation>Intervalle erkennen: der Klang jedes Intervalls</translation>
    </message>
    <message>
        <source>Interval Recognition: Confusions and First Levels</source>
        <translation>Intervalle erkennen: Verwechslungen und erste Stufen</translation>
    </message>
    <message>
        <source>Interval Singing: Singing an Interval</source>
        <translation>Intervalle singen: ein Intervall singen</translation>
    </message>
    <message>
        <source>Interval Singing: Starting the Drills</source>
        <translation>Intervalle singen: die ersten Übungen</translation>
    </message>
    <message>
        <source>Scale Recognition: Major and Minor</source>
        <translation>Tonleitern erkennen: Dur und Moll</translation>
    </message>
    <message>
        <source>Scale Recognition: The Three Minor Scales</source>
        <translation>Tonleitern erkennen: die drei Molltonleitern</translation>
    </message>
    <message>
        <source>Scale Recognition: The Modes and First Levels</source>
        <translation>Tonleitern erkennen: die Modi und erste Stufen</translation>
    </message>
    <message>
        <source>Scale Singing: Singing the Major Scale</source>
        <translation>Tonleitern singen: die Durtonleiter singen</translation>
    </message>
    <message>
        <source>Scale Singing: Starting the Drills</source>
        <translation>Tonleitern singen: die ersten Übungen</translation>
    </message>
    <message>
        <source>Jazz Scale Recognition: Modes over Chords</source>
        <translation>Jazz-Skalen erkennen: Modi über Akkorden</translation>
    </message>
    <message>
        <source>Jazz Scale Recognition: Melodic Minor Modes</source>
        <translation>Jazz-Skalen erkennen: Modi von melodisch Moll</translation>
    </message>
    <message>
        <source>Jazz Scale Recognition: Symmetric Scales and First Levels</source>
        <translation>Jazz-Skalen erkennen: symmetrische Skalen und erste Stufen</translation>
    </message>
    <message>
        <source>Jazz Scale Singing: Dorian and Mixolydian</source>
        <translation>Jazz-Skalen singen: Dorisch und Mixolydisch</translation>
    </message>
    <message>
        <source>Jazz Scale Singing: Starting the Drills</source>
        <translation>Jazz-Skalen singen: die ersten Übungen</translation>
    </message>
    <message>
        <source>Interval Imitation: Singing Back What You Hear</source>
        <translation>Intervalle nachsingen: Gehörtes nachsingen</translation>
    </message>
    <message>
        <source>Interval Imitation: Starting the Drills</source>
        <translation>Intervalle nachsingen: die ersten Übungen</translation>
    </message>
    <message>
        <source>Chord Recognition: Major and Minor Triads</source>
        <translation>Akkorde erkennen: Dur- und Molldreiklänge</translation>
    </message>
    <message>
        <source>Chord Recognition: Diminished and Augmented Triads</source>
        <translation>Akkorde erkennen: verminderte und übermäßige Dreiklänge</translation>
    </message>
    <message>
        <source>Chord Recognition: Starting the Drills</source>
        <translation>Akkorde erkennen: die ersten Übungen</translation>
    </message>
    <message>
        <source>Chord Singing: Singing a Triad</source>
        <translation>Akkorde singen: einen Dreiklang singen</translation>
    </message>
    <message>
        <source>Chord Singing: Starting the Drills</source>
        <translation>Akkorde singen: die ersten Übungen</translation>
    </message>
    <message>
        <source>Chord Progressions: Chords of a Key</source>
        <translation>Akkordfolgen: die Akkorde einer Tonart</translation>
    </message>
    <message>
        <source>Chord Progressions: Minor Keys and More Chords</source>
        <translation>Akkordfolgen: Molltonarten und weitere Akkorde</translation>
    </message>
    <message>
        <source>Chord Progressions: Starting the Drills</source>
        <translation>Akkordfolgen: die ersten Übungen</translation>
    </message>
    <message>
        <source>Cluster Chords: Chords That Grow</source>
        <translation>Clusterakkorde: Akkorde, die wachsen</translation>
    </message>
    <message>
        <source>Cluster Chords: Starting the Drills</source>
        <translation>Clusterakkorde: die ersten Übungen</translation>
    </message>
    <message>
        <source>Jazz Chord Recognition: The Basic Seventh Chords</source>
        <translation>Jazz-Akkorde erkennen: die Grund-Septakkorde</translation>
    </message>
    <message>
        <source>Jazz Chord Recognition: Diminished and Extended Chords</source>
        <translation>Jazz-Akkorde erkennen: verminderte und erweiterte Akkorde</translation>
    </message>
    <message>
        <source>Jazz Chord Recognition: Starting the Drills</source>
        <translation>Jazz-Akkorde erkennen: die ersten Übungen</translation>
    </message>
    <message>
        <source>Jazz Chord Singing: The Three Basic Seventh Chords</source>
        <translation>Jazz-Akkorde singen: die drei Grund-Septakkorde</translation>
    </message>
    <message>
        <source>Jazz Chord Singing: Starting the Drills</source>
        <translation>Jazz-Akkorde singen: die ersten Übungen</translation>
    </message>
    <message>
        <source>Jazz Chord Progressions: The II - V - I</source>
        <translation>Jazz-Akkordfolgen: II - V - I</translation>
    </message>
    <message>
        <source>Jazz Chord Progressions: Minor II - V - I and Turnarounds</source>
        <translation>Jazz-Akkordfolgen: Moll-II - V - I und Turnarounds</translation>
    </message>
    <message>
        <source>Cadences: Perfect and Plagal</source>
        <translation>Kadenzen: Ganzschluss und Plagalschluss</translation>
    </message>
    <message>
        <source>Cadences: Imperfect and Interrupted</source>
        <translation>Kadenzen: Halbschluss und Trugschluss</translation>
    </message>
    <message>
        <source>Cadences: Minor Keys and First Levels</source>
        <translation>Kadenzen: Molltonarten und erste Stufen</translation>
    </message>
    <message>
        <source>Advanced Chord Progressions: Chords Borrowed from the Minor</source>
        <translation>Erweiterte Akkordfolgen: aus Moll entlehnte Akkorde</translation>
    </message>
    <message>
        <source>Advanced Chord Progressions: Leading-Note Sevenths and Chromatic Chords</source>
        <translation>Erweiterte Akkordfolgen: Leittonseptakkorde und chromatische Akkorde</translation>
    </message>
    <message>
        <source>Chord Imitation: Singing Back a Chord</source>
        <translation>Akkorde nachsingen: einen Akkord nachsingen</translation>
    </message>
    <message>
        <source>Chord Imitation: Starting the Drills</source>
        <translation>Akkorde nachsingen: die ersten Übungen</translation>
    </message>
    <message>
        <source>Jazz Chord Imitation: Singing Back Seventh Chords</source>
        <translation>Jazz-Akkorde nachsingen: Septakkorde nachsingen</translation>
    </message>
    <message>
        <source>Jazz Chord Imitation: Starting the Drills</source>
        <translation>Jazz-Akkorde nachsingen: die ersten Übungen</translation>
    </message>
    <message>
        <source>Chord Comparison: Same or Different</source>
        <translation>Akkordvergleich: gleich oder verschieden</translation>
    </message>
    <message>
        <source>Chord Comparison: Inversions and First Levels</source>
        <translation>Akkordvergleich: Umkehrungen und erste Stufen</translation>
    </message>
</context>
</TS>

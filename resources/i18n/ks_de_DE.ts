<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<!-- rhythm, pitch, melody and form lessons -->
<context>
    <name>g_course.course_name</name>
    <message>
        <source>Rhythmic Dictation Lessons</source>
        <translation>Lektionen: Rhythmusdiktat</translation>
    </message>
    <message>
        <source>Rhythm Imitation Lessons</source>
        <translation>Lektionen: Rhythmen nachklopfen</translation>
    </message>
    <message>
        <source>Metre Recognition Lessons</source>
        <translation>Lektionen: Taktarten erkennen</translation>
    </message>
    <message>
        <source>Rhythm Styles Lessons</source>
        <translation>Lektionen: Rhythmusstile</translation>
    </message>
    <message>
        <source>Rhythm Elements Lessons</source>
        <translation>Lektionen: Rhythmusbausteine</translation>
    </message>
    <message>
        <source>Rhythm Element Dictation Lessons</source>
        <translation>Lektionen: Rhythmusbaustein-Diktat</translation>
    </message>
    <message>
        <source>Two-Part Singing Lessons</source>
        <translation>Lektionen: Zweistimmiges Singen</translation>
    </message>
    <message>
        <source>Tuning Lessons</source>
        <translation>Lektionen: Intonation</translation>
    </message>
    <message>
        <source>Note Recognition Lessons</source>
        <translation>Lektionen: Töne im Klang erkennen</translation>
    </message>
    <message>
        <source>Melodic Dictation Lessons</source>
        <translation>Lektionen: Melodiediktat</translation>
    </message>
    <message>
        <source>Pitch Imitation Lessons</source>
        <translation>Lektionen: Töne nachsingen</translation>
    </message>
    <message>
        <source>Pitch Comparison Lessons</source>
        <translation>Lektionen: Tonhöhenvergleich</translation>
    </message>
    <message>
        <source>Modulation Lessons</source>
        <translation>Lektionen: Modulation</translation>
    </message>
    <message>
        <source>Jazz Form Lessons</source>
        <translation>Lektionen: Jazzformen</translation>
    </message>
    <message>
        <source>Form Lessons</source>
        <translation>Lektionen: Form</translation>
    </message>
    <message>
        <source>Absolute Pitch Lessons</source>
        <translation>Lektionen: Absolutes Gehör</translation>
    </message>
    <message>
        <source>Pulse Tapping Lessons</source>
        <translation>Lektionen: Puls klopfen</translation>
    </message>
    <message>
        <source>Pitch Dictation Lessons</source>
        <translation>Lektionen: Tondiktat</translation>
    </message>
    <message>
        <source>Sight Singing Lessons</source>
        <translation>Lektionen: Vom-Blatt-Singen</translation>
    </message>
    <message>
        <source>Rhythm Comparison Lessons</source>
        <translation>Lektionen: Rhythmusvergleich</translation>
    </message>
    <message>
        <source>Melody Comparison Lessons</source>
        <translation>Lektionen: Melodievergleich</translation>
    </message>
    <message>
        <source>Advanced Part Dictation Lessons</source>
        <translation>Lektionen: Stimmendiktat für Fortgeschrittene</translation>
    </message>
    <message>
        <source>Part Dictation Lessons</source>
        <translation>Lektionen: Stimmendiktat</translation>
    </message>
</context>
<context>
    <name>g_lesson.lesson_name</name>
    <message>
        <source>Rhythmic Dictation: Writing Down a Rhythm</source>
        <translation>Rhythmusdiktat: einen Rhythmus aufschreiben</translation>
    </message>
    <message>
        <source>Rhythmic Dictation: Dotted Notes, Rests and Common Mistakes</source>
        <translation>Rhythmusdiktat: punktierte Noten, Pausen und häufige Fehler</translation>
    </message>
    <message>
        <source>Rhythmic Dictation: Compound Time, Syncopation and Triplets</source>
        <translation>Rhythmusdiktat: zusammengesetzte Takte, Synkopen und Triolen</translation>
    </message>
    <message>
        <source>Rhythmic Dictation: Starting the Drills</source>
        <translation>Rhythmusdiktat: die ersten Übungen</translation>
    </message>
    <message>
        <source>Rhythm Imitation: Tapping Back a Rhythm</source>
        <translation>Rhythmen nachklopfen: einen Rhythmus nachklopfen</translation>
    </message>
    <message>
        <source>Rhythm Imitation: Long Notes, Dotted Rhythms and 6/8</source>
        <translation>Rhythmen nachklopfen: lange Noten, punktierte Rhythmen und 6/8</translation>
    </message>
    <message>
        <source>Rhythm Imitation: Starting the Drills</source>
        <translation>Rhythmen nachklopfen: die ersten Übungen</translation>
    </message>
    <message>
        <source>Metre Recognition: Hearing the Metre</source>
        <translation>Taktarten erkennen: die Taktart hören</translation>
    </message>
    <message>
        <source>Metre Recognition: 3/4 or 6/8? Simple and Compound Time</source>
        <translation>Taktarten erkennen: 3/4 oder 6/8? Einfache und zusammengesetzte Takte</translation>
    </message>
    <message>
        <source>Metre Recognition: More Compound Metres: 9/8 and 12/8</source>
        <translation>Taktarten erkennen: weitere zusammengesetzte Taktarten: 9/8 und 12/8</translation>
    </message>
    <message>
        <source>Metre Recognition: Starting the Drills</source>
        <translation>Taktarten erkennen: die ersten Übungen</translation>
    </message>
    <message>
        <source>Rhythm Styles: What Makes a Style</source>
        <translation>Rhythmusstile: was einen Stil ausmacht</translation>
    </message>
    <message>
        <source>Rhythm Styles: Telling Similar Styles Apart</source>
        <translation>Rhythmusstile: ähnliche Stile unterscheiden</translation>
    </message>
    <message>
        <source>Rhythm Styles: Starting the Drills</source>
        <translation>Rhythmusstile: die ersten Übungen</translation>
    </message>
    <message>
        <source>Rhythm Elements: One Beat at a Time</source>
        <translation>Rhythmusbausteine: Schlag für Schlag</translation>
    </message>
    <message>
        <source>Rhythm Elements: Elements That Sound Alike</source>
        <translation>Rhythmusbausteine: ähnlich klingende Bausteine</translation>
    </message>
    <message>
        <source>Rhythm Elements: Starting the Drills</source>
        <translation>Rhythmusbausteine: die ersten Übungen</translation>
    </message>
    <message>
        <source>Rhythm Element Dictation: Writing a Bar Beat by Beat</source>
        <translation>Rhythmusbaustein-Diktat: einen Takt Schlag für Schlag schreiben</translation>
    </message>
    <message>
        <source>Rhythm Element Dictation: Compound Beats and Common Mistakes</source>
        <translation>Rhythmusbaustein-Diktat: zusammengesetzte Schläge und häufige Fehler</translation>
    </message>
    <message>
        <source>Rhythm Element Dictation: Starting the Drills</source>
        <translation>Rhythmusbaustein-Diktat: die ersten Übungen</translation>
    </message>
    <message>
        <source>Two-Part Singing: Singing One Line Against Another</source>
        <translation>Zweistimmiges Singen: eine Stimme gegen die andere singen</translation>
    </message>
    <message>
        <source>Two-Part Singing: Keeping Your Own Line</source>
        <translation>Zweistimmiges Singen: bei der eigenen Stimme bleiben</translation>
    </message>
    <message>
        <source>Two-Part Singing: Starting the Drills</source>
        <translation>Zweistimmiges Singen: die ersten Übungen</translation>
    </message>
    <message>
        <source>Tuning: In Tune, Sharp and Flat</source>
        <translation>Intonation: sauber, zu hoch und zu tief</translation>
    </message>
    <message>
        <source>Tuning: Judging and Tuning</source>
        <translation>Intonation: beurteilen und stimmen</translation>
    </message>
    <message>
        <source>Tuning: Starting the Drills</source>
        <translation>Intonation: die ersten Übungen</translation>
    </message>
    <message>
        <source>Note Recognition: Hearing the Notes Inside a Chord</source>
        <translation>Töne im Klang erkennen: die Töne eines Akkords hören</translation>
    </message>
    <message>
        <source>Note Recognition: The Middle Note and the Tonic</source>
        <translation>Töne im Klang erkennen: der mittlere Ton und der Grundton</translation>
    </message>
    <message>
        <source>Note Recognition: Starting the Drills</source>
        <translation>Töne im Klang erkennen: die ersten Übungen</translation>
    </message>
    <message>
        <source>Melodic Dictation: Writing Down a Melody</source>
        <translation>Melodiediktat: eine Melodie aufschreiben</translation>
    </message>
    <message>
        <source>Melodic Dictation: Steps, Skips and Common Mistakes</source>
        <translation>Melodiediktat: Schritte, Sprünge und häufige Fehler</translation>
    </message>
    <message>
        <source>Melodic Dictation: Minor Keys and the Bass Clef</source>
        <translation>Melodiediktat: Molltonarten und Bassschlüssel</translation>
    </message>
    <message>
        <source>Melodic Dictation: Starting the Drills</source>
        <translation>Melodiediktat: die ersten Übungen</translation>
    </message>
    <message>
        <source>Pitch Imitation: Singing Back a Note</source>
        <translation>Töne nachsingen: einen Ton nachsingen</translation>
    </message>
    <message>
        <source>Pitch Imitation: Octaves, Voices and Instruments</source>
        <translation>Töne nachsingen: Oktaven, Stimmen und Instrumente</translation>
    </message>
    <message>
        <source>Pitch Imitation: Starting the Drills</source>
        <translation>Töne nachsingen: die ersten Übungen</translation>
    </message>
    <message>
        <source>Pitch Comparison: Higher or Lower</source>
        <translation>Tonhöhenvergleich: höher oder tiefer</translation>
    </message>
    <message>
        <source>Pitch Comparison: Close Notes, Other Instruments and Melodies</source>
        <translation>Tonhöhenvergleich: nahe Töne, andere Instrumente und Melodien</translation>
    </message>
    <message>
        <source>Pitch Comparison: Starting the Drills</source>
        <translation>Tonhöhenvergleich: die ersten Übungen</translation>
    </message>
    <message>
        <source>Modulation: Hearing a Change of Key</source>
        <translation>Modulation: einen Tonartwechsel hören</translation>
    </message>
    <message>
        <source>Modulation: Relative or Tonic Minor?</source>
        <translation>Modulation: Paralleltonart oder Varianttonart?</translation>
    </message>
    <message>
        <source>Modulation: Starting the Drills</source>
        <translation>Modulation: die ersten Übungen</translation>
    </message>
    <message>
        <source>Jazz Form: Forms Built from Chords</source>
        <translation>Jazzformen: Formen aus Akkorden</translation>
    </message>
    <message>
        <source>Jazz Form: Telling Forms Apart</source>
        <translation>Jazzformen: Formen unterscheiden</translation>
    </message>
    <message>
        <source>Jazz Form: Starting the Drills</source>
        <translation>Jazzformen: die ersten Übungen</translation>
    </message>
    <message>
        <source>Form: Sections That Return</source>
        <translation>Form: wiederkehrende Teile</translation>
    </message>
    <message>
        <source>Form: Telling the Forms Apart</source>
        <translation>Form: die Formen unterscheiden</translation>
    </message>
    <message>
        <source>Form: Starting the Drills</source>
        <translation>Form: die ersten Übungen</translation>
    </message>
    <message>
        <source>Absolute Pitch: Naming Notes Without a Reference</source>
        <translation>Absolutes Gehör: Töne ohne Bezugston benennen</translation>
    </message>
    <message>
        <source>Absolute Pitch: Traps on the Way</source>
        <translation>Absolutes Gehör: Fallen auf dem Weg</translation>
    </message>
    <message>
        <source>Absolute Pitch: Starting the Drills</source>
        <translation>Absolutes Gehör: die ersten Übungen</translation>
    </message>
    <message>
        <source>Pulse Tapping: Finding the Beat</source>
        <translation>Puls klopfen: den Puls finden</translation>
    </message>
    <message>
        <source>Pulse Tapping: Compound Time and Syncopation</source>
        <translation>Puls klopfen: zusammengesetzte Takte und Synkopen</translation>
    </message>
    <message>
        <source>Pulse Tapping: Starting the Drills</source>
        <translation>Puls klopfen: die ersten Übungen</translation>
    </message>
    <message>
        <source>Pitch Dictation: Pitches in a Key</source>
        <translation>Tondiktat: Töne in einer Tonart</translation>
    </message>
    <message>
        <source>Pitch Dictation: Degrees That Get Mixed Up</source>
        <translation>Tondiktat: Stufen, die man verwechselt</translation>
    </message>
    <message>
        <source>Pitch Dictation: Pitches in Minor and in the Bass Clef</source>
        <translation>Tondiktat: Töne in Moll und im Bassschlüssel</translation>
    </message>
    <message>
        <source>Pitch Dictation: Starting the Drills</source>
        <translation>Tondiktat: die ersten Übungen</translation>
    </message>
    <message>
        <source>Sight Singing: Singing from the Page</source>
        <translation>Vom-Blatt-Singen: vom Blatt singen</translation>
    </message>
    <message>
        <source>Sight Singing: Other Keys and Leaps</source>
        <translation>Vom-Blatt-Singen: andere Tonarten und Sprünge</translation>
    </message>
    <message>
        <source>Sight Singing: Minor Keys and Longer Melodies</source>
        <translation>Vom-Blatt-Singen: Molltonarten und längere Melodien</translation>
    </message>
    <message>
        <source>Sight Singing: Starting the Drills</source>
        <translation>Vom-Blatt-Singen: die ersten Übungen</translation>
    </message>
    <message>
        <source>Rhythm Comparison: Same or Different?</source>
        <translation>Rhythmusvergleich: gleich oder verschieden?</translation>
    </message>
    <message>
        <source>Rhythm Comparison: Spotting the Change</source>
        <translation>Rhythmusvergleich: die Änderung finden</translation>
    </message>
    <message>
        <source>Rhythm Comparison: Starting the Drills</source>
        <translation>Rhythmusvergleich: die ersten Übungen</translation>
    </message>
    <message>
        <source>Melody Comparison: Same or Different Melodies</source>
        <translation>Melodievergleich: gleiche oder verschiedene Melodien</translation>
    </message>
    <message>
        <source>Melody Comparison: Finding the Changed Note</source>
        <translation>Melodievergleich: den geänderten Ton finden</translation>
    </message>
    <message>
        <source>Melody Comparison: Starting the Drills</source>
        <translation>Melodievergleich: die ersten Übungen</translation>
    </message>
    <message>
        <source>Advanced Part Dictation: Chromatic Chords in Four Parts</source>
        <translation>Stimmendiktat für Fortgeschrittene: chromatische Akkorde im vierstimmigen Satz</translation>
    </message>
    <message>
        <source>Advanced Part Dictation: Diminished Sevenths and Augmented Sixths</source>
        <translation>Stimmendiktat für Fortgeschrittene: verminderte Septakkorde und übermäßige Sextakkorde</translation>
    </message>
    <message>
        <source>Advanced Part Dictation: Starting the Drills</source>
        <translation>Stimmendiktat für Fortgeschrittene: die ersten Übungen</translation>
    </message>
    <message>
        <source>Part Dictation: Four Parts: Soprano, Alto, Tenor and Bass</source>
        <translation>Stimmendiktat: vier Stimmen: Sopran, Alt, Tenor und Bass</translation>
    </message>
    <message>
        <source>Part Dictation: Bass First, Then the Soprano</source>
        <translation>Stimmendiktat: erst der Bass, dann der Sopran</translation>
    </message>
    <message>
        <source>Part Dictation: II, VI and First Inversions</source>
        <translation>Stimmendiktat: II, VI und erste Umkehrungen</translation>
    </message>
    <message>
        <source>Part Dictation: Starting the Drills</source>
        <translation>Stimmendiktat: die ersten Übungen</translation>
    </message>
</context>
<!-- rhythm, pitch, melody and form lessons -->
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

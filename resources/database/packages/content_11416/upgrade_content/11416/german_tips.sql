/* Content 11416: the German tips address the student as "Sie", as the
   program and the help do, and name harmonic minor and scale degrees as the
   glossary does. Each statement sets the row to its new text, so the script
   may run again. */

UPDATE G_TIPS SET TIP = 'Üben Sie jeden Tag ein wenig: Das hilft Ihrem Gehör mehr als eine lange Übungsstunde pro Woche.' WHERE LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 1 AND TIP_SEQ = 1;
UPDATE G_TIPS SET TIP = 'Singen Sie, was Sie hören. Mit der Stimme machen Sie sich einen Klang am schnellsten zu eigen.' WHERE LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 1 AND TIP_SEQ = 2;
UPDATE G_TIPS SET TIP = 'Hören Sie sich die ganze Aufgabe an, bevor Sie antworten; oft entscheidet das Ende.' WHERE LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 1 AND TIP_SEQ = 3;
UPDATE G_TIPS SET TIP = 'Wenn Sie unsicher sind, spielen Sie die Aufgabe noch einmal ab und achten Sie jedes Mal auf eine Einzelheit.' WHERE LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 1 AND TIP_SEQ = 4;
UPDATE G_TIPS SET TIP = 'Lockern Sie die Schultern und atmen Sie ruhig: Anspannung erschwert das Hören.' WHERE LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 1 AND TIP_SEQ = 5;
UPDATE G_TIPS SET TIP = 'Benutzen Sie Kopfhörer in einem ruhigen Raum, damit Ihnen keine Einzelheit entgeht.' WHERE LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 1 AND TIP_SEQ = 6;
UPDATE G_TIPS SET TIP = 'Verringern Sie das Tempo, wenn eine Aufgabe zu schnell vorbeigeht, und steigern Sie es danach Schritt für Schritt.' WHERE LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 1 AND TIP_SEQ = 7;
UPDATE G_TIPS SET TIP = 'Falsche Antworten sind nützlich: Hören Sie sich die richtige Antwort noch einmal an und vergleichen Sie sie mit Ihrer.' WHERE LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 1 AND TIP_SEQ = 8;
UPDATE G_TIPS SET TIP = 'Versuchen Sie, die Musik innerlich zu hören, bevor Sie sie spielen oder singen.' WHERE LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 1 AND TIP_SEQ = 9;
UPDATE G_TIPS SET TIP = 'Machen Sie kurze Pausen; ein ausgeruhtes Ohr hört mehr als ein müdes.' WHERE LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 1 AND TIP_SEQ = 10;
UPDATE G_TIPS SET TIP = 'Verbinden Sie neue Klänge mit Musik, die Sie schon kennen, etwa dem Anfang eines Lieblingslieds.' WHERE LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 1 AND TIP_SEQ = 11;
UPDATE G_TIPS SET TIP = 'Gehen Sie erst zur nächsten Stufe weiter, wenn Ihnen die jetzige leichtfällt.' WHERE LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 1 AND TIP_SEQ = 12;
UPDATE G_TIPS SET TIP = 'Verbinden Sie jedes Intervall mit dem Anfang einer bekannten Melodie: Eine reine Quarte eröffnet den Brautchor aus „Lohengrin“, eine reine Quinte „Morgen kommt der Weihnachtsmann“.' WHERE LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 2 AND TIP_SEQ = 1;
UPDATE G_TIPS SET TIP = 'Singen Sie die Töne dazwischen: Eine große Terz umfasst zwei Ganztöne, eine kleine Terz einen Ganzton und einen Halbton.' WHERE LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 2 AND TIP_SEQ = 2;
UPDATE G_TIPS SET TIP = 'Singen Sie die Tonleiter langsam aufwärts und achten Sie darauf, wo die Halbtonschritte liegen: in Dur zwischen der 3. und 4. sowie der 7. und 8. Tonleiterstufe.' WHERE LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 3 AND TIP_SEQ = 1;
UPDATE G_TIPS SET TIP = 'Harmonisches Moll hat zwischen der 6. und 7. Tonleiterstufe eine übermäßige Sekunde; achten Sie auf diesen weiten, fremdartigen Schritt.' WHERE LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 3 AND TIP_SEQ = 2;
UPDATE G_TIPS SET TIP = 'Hören Sie einen Modus im Vergleich zur nächstverwandten Dur- oder Molltonleiter: Dorisch ist Moll mit großer Sexte, Mixolydisch ist Dur mit kleiner Septime.' WHERE LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 3 AND TIP_SEQ = 3;
UPDATE G_TIPS SET TIP = 'Achten Sie zuerst auf den tiefsten Ton: Er verrät, ob der Akkord in Grundstellung steht oder umgekehrt ist.' WHERE LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 4 AND TIP_SEQ = 2;
UPDATE G_TIPS SET TIP = 'Verfolgen Sie zuerst die Basslinie: Sie zeigt die Akkordfolge oft deutlicher als die Melodie.' WHERE LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 5 AND TIP_SEQ = 3;
UPDATE G_TIPS SET TIP = 'Zählen Sie laut: Sprechen Sie die Schläge und füllen Sie die [[duration=8 plural]] dazwischen mit „und“.' WHERE LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 6 AND TIP_SEQ = 1;
UPDATE G_TIPS SET TIP = 'Klopfen Sie den Grundschlag mit dem Fuß und den Rhythmus mit der Hand, um beides auseinanderzuhalten.' WHERE LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 6 AND TIP_SEQ = 3;
UPDATE G_TIPS SET TIP = 'Summen Sie den Ton leise, bevor Sie antworten; wenn Ihre Stimme ihn trifft, können Sie ihn leichter einordnen.' WHERE LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 7 AND TIP_SEQ = 1;
UPDATE G_TIPS SET TIP = 'Vergleichen Sie jeden neuen Ton mit einem, den Sie gut kennen, etwa dem eingestrichenen C oder dem Stimmton A.' WHERE LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 7 AND TIP_SEQ = 2;
UPDATE G_TIPS SET TIP = 'Sind zwei Töne fast gleich gestimmt, hören Sie Schwebungen: Je langsamer sie sind, desto näher liegen die Töne beieinander.' WHERE LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 7 AND TIP_SEQ = 3;
UPDATE G_TIPS SET TIP = 'Suchen Sie vor dem Beginn den Grundton und singen Sie ihn; alle anderen Töne beziehen sich auf ihn.' WHERE LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 8 AND TIP_SEQ = 1;
UPDATE G_TIPS SET TIP = 'Achten Sie zuerst auf Schritte und Sprünge, dann auf die Töne des Tonikadreiklangs, die die Melodie umreißt.' WHERE LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 8 AND TIP_SEQ = 2;
UPDATE G_TIPS SET TIP = 'Schreiben Sie zuerst den Rhythmus in [[duration=4 plural]] und [[duration=8 plural]] auf und ergänzen Sie danach die Tonhöhen.' WHERE LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 8 AND TIP_SEQ = 3;
UPDATE G_TIPS SET TIP = 'Achten Sie darauf, wann das Anfangsthema wiederkehrt: Seine Rückkehr markiert die A-Teile der dreiteiligen Form und des Rondos.' WHERE LANGUAGE_CODE = 'de_DE' AND TIP_GROUP = 9 AND TIP_SEQ = 1;

UPDATE G_VERSION SET CONTENT_VERSION_NUM = 11416;

COMMIT WORK;

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<!-- English needs no translation but its plural forms: a text counting %n
     is written in the plural and takes its singular from here. -->
<context>
    <name>TVMelComDrillForm</name>
    <message numerus="yes">
        <source>Select the %n pitches that are altered in the second melody.</source>
        <translation>
            <numerusform>Select the %n pitch that is altered in the second melody.</numerusform>
            <numerusform>Select the %n pitches that are altered in the second melody.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Correct the %n pitches that are altered in the second melody.</source>
        <translation>
            <numerusform>Correct the %n pitch that is altered in the second melody.</numerusform>
            <numerusform>Correct the %n pitches that are altered in the second melody.</numerusform>
        </translation>
    </message>
</context>
</TS>

/* Content 11409: the cadence pieces as the seed holds them. A school
   installed before them has none, one installed before the UK names left
   V6 - I unnamed asks eight pieces as perfect cadences and lacks two. The
   catalogue is emptied here and filled again by the seed's rows and the
   pieces' MusicXML, so the package may run again. */

DELETE FROM C_CADENCE_MIDI_FILES;

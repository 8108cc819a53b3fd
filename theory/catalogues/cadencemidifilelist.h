#ifndef THEORY_CATALOGUES_CADENCEMIDIFILELIST_H
#define THEORY_CATALOGUES_CADENCEMIDIFILELIST_H

#include "data/db/ownedpointerlist.h"
#include "theory/catalogues/cadencemidifile.h"

#include <QSqlDatabase>

class TTaskResult;

// The cadence recordings in file-name order.
class TCadenceMidiFileList : public TOwnedPointerList<TCadenceMidiFile>
{
public:
    using TOwnedPointerList::TOwnedPointerList;

    // A random recording that matches; null when none does.
    TCadenceMidiFile *randomFile(const TCadenceFilter &filter) const;
    // The first recording of that file name in any case; null when none.
    TCadenceMidiFile *findByFileName(const QString &name) const;
};

// The process-wide catalogue. After setCadenceMidiFileSource it is read
// from that connection at its first use, and again at the next use after a
// read that failed; otherwise it holds what was loaded into it.
TCadenceMidiFileList &cadenceMidiFiles();

// Empties the catalogue and names the connection its next use reads it
// from: the start-up need not wait for recordings only a cadence drill
// plays.
void setCadenceMidiFileSource(const QString &connectionName);

// Empties the list and reads C_CADENCE_MIDI_FILES; false with the error
// when the statement fails.
bool loadCadenceMidiFiles(TCadenceMidiFileList &list, TTaskResult &result, const QSqlDatabase &database);

#endif // THEORY_CATALOGUES_CADENCEMIDIFILELIST_H

/*
 * Resets the state of a cadence question, and turns a randomly picked catalogue entry into a score
 * and the MIDI file that plays it. The filter is a public field that prepareCadence only reads, so
 * it has to be filled between a reset and that call.
 */
#include "drill/kit/drillcadence.h"

#include "notation/io/notationdocument.h"
#include "notation/model/cadencescore.h"
#include "notation/model/notationscore.h"
#include "theory/catalogues/cadencemidifilelist.h"
#include "theory/key.h"

TDrillCadence::TDrillCadence(TRegisteredTopic *topic, QObject *parent)
    : TDrill(topic, parent)
{
    resetCadence();
}

void TDrillCadence::resetCadence()
{
    cadenceFilter = TCadenceFilter();
    questionTimeSig = TTimeSigClass::tsNone;
    questionGrouping = TGroupingPair();
    answerTimeSig = TTimeSigClass::tsNone;
    answerGrouping = TGroupingPair();
    timeSigGroupings.clear();
}

QString TDrillCadence::prepareCadence(TSMF &midi, TNotationScore &score, QString &fileName,
                                      const TKey &key)
{
    const TCadenceMidiFile *entry = cadenceMidiFiles().randomFile(cadenceFilter);
    if (!entry)
        return tr("Unable to choose a cadence to prepare.");
    fileName = entry->fileName;
    const QString error = TNotationDocument::readMusicXmlData(score, entry->xml, key);
    if (!error.isEmpty())
        return tr("%1 in file %2").arg(error, entry->fileName);
    // Runs last because it needs the score as read; the entry's piano value is the catalogue's
    // only other contribution.
    prepareCadenceScore(midi, score, entry->piano);
    return QString();
}

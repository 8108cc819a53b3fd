#include "student/htmlplayblob.h"

#include "core/base/taskresult.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "data/content/contentfilelist.h"
#include "data/db/databaseconstants.h"
#include "notation/io/notationdocument.h"
#include "notation/model/cadencescore.h"
#include "notation/model/notationscore.h"
#include "theory/catalogues/recordingblob.h"
#include "theory/key.h"
#include "theory/midifile/smf.h"

namespace {

const QString libraryType = QStringLiteral("library");

// What a lesson plays of a jazz backing with both bass styles: the walking
// bass with its drums.
constexpr bool lessonTwoBeat = false;
constexpr bool lessonWithBass = true;
constexpr bool lessonWithDrums = true;

} // namespace

HtmlPlayBlob::HtmlPlayBlob(QWidget *parent)
    : TPlayControls(parent), m_database(QSqlDatabase::database(mainConnectionName))
{
    setDefaultToolTip(tr("Click to play"));
    connect(this, &TPlayControls::playClicked, this, &HtmlPlayBlob::playClickedSlot);
}

void HtmlPlayBlob::playClickedSlot()
{
    if (m_blobType == libraryType)
        fetchLibraryExtract();
    else
        fetchRecording();
}

void HtmlPlayBlob::fetchLibraryExtract()
{
    bool isNumber = false;
    const int extractNum = m_blobName.toInt(&isNumber);
    if (!isNumber)
        return;
    TContentExtract *extract = contentFiles().findExtract(extractNum);
    if (extract && extract->file && extract->file->isPlayable())
        setExtract(extract);
}

void HtmlPlayBlob::fetchRecording()
{
    const QByteArray bytes = recordingSound(m_database, m_blobType, m_blobName);
    if (!bytes.isEmpty())
        setSoundData(bytes);
}

QByteArray HtmlPlayBlob::recordingSound(const QSqlDatabase &database, const QString &blobType,
                                        const QString &blobName)
{
    const TRecordingBlob::Source source = TRecordingBlob::sourceOf(blobType);
    QByteArray data;
    bool isPiano = false;
    TTaskResult result;
    if (!TRecordingBlob::read(database, source, blobName, data, isPiano, result))
        return QByteArray();
    TSMF midi;
    if (source == TRecordingBlob::rsJazzProgression) {
        // A backing of one arrangement plays as it is stored; one holding
        // both bass styles would sound both basses and both grooves at once.
        if (!midi.readBlob(data).isEmpty() || !midi.holdsSecondArrangement())
            return data;
        midi.selectJazzTracks(lessonTwoBeat, lessonWithBass, lessonWithDrums);
    } else if (source == TRecordingBlob::rsCadence) {
        // Cadences are kept as notation: shown in the key they are written in.
        TNotationScore score;
        if (!TNotationDocument::readMusicXmlData(score, data, TKey(TTonalityClass::tonNone,
                                                                   TKeySignature())).isEmpty())
            return QByteArray();
        prepareCadenceScore(midi, score, isPiano);
    } else if (!midi.readBlob(data).isEmpty()) {
        // Only the jazz backings hold two arrangements to choose from: the
        // other tables' recordings play every track, whatever their count
        // (a song form keeps each of its sections on a track of its own).
        return QByteArray();
    }
    return midi.writeBlob();
}

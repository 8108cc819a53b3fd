#include "core/base/numberhelpers.h"
#include "core/base/taskresult.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentfilestore.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestiondata.h"
#include "data/content/contentsearch.h"
#include "data/content/questionextract.h"
#include "notation/io/notationdocument.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationselections.h"
#include "sound/media/opussource.h"
#include "support/starterlibraryseed.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QSet>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// A recording rings on after its music by up to this much.
constexpr int recordingTailMs = 1500;

// The size the rows give an item, which an encoder of another build may
// change by a little.
int sizeKb(const QByteArray &bytes)
{
    return int((bytes.size() + 1023) / 1024);
}

} // namespace

// The starter library's media as the seed ships them: every item's bytes
// are in the seed under its key and decode, notation to the bars and parts
// its rows give, recordings to a sound of the music's length, and every
// extract and every question's notation selections lie within its item.
class TestStarterLibraryMedia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void itemsInTheirCategories();
    void notationDecodesToItsRows_data();
    void notationDecodesToItsRows();
    void recordingsDecodeToTheMusic_data();
    void recordingsDecodeToTheMusic();
    void selectionsFitTheirExtracts();
    void searchFindsTheEnsembles();

private:
    static void addFileRows(int contentType);
    QByteArray bytesOf(const TContentFile *file);
    // The score of a notation file's bytes, or null with a failure.
    std::unique_ptr<TNotationScore> scoreOf(const TContentFile *file);

    std::unique_ptr<StarterLibrarySeed> m_library;
};

void TestStarterLibraryMedia::initTestCase()
{
    // Every application's questions.
    m_library = std::make_unique<StarterLibrarySeed>(0);
    QVERIFY2(m_library->isValid(), qPrintable(m_library->errorText()));
}

void TestStarterLibraryMedia::cleanupTestCase()
{
    m_library.reset();
}

QByteArray TestStarterLibraryMedia::bytesOf(const TContentFile *file)
{
    QByteArray bytes;
    TTaskResult result;
    if (!m_library->store().fetch(file->UUID, bytes, result))
        qWarning("%s: %s", qPrintable(file->FILE_NAME), qPrintable(result.fullText()));
    return bytes;
}

std::unique_ptr<TNotationScore> TestStarterLibraryMedia::scoreOf(const TContentFile *file)
{
    auto score = std::make_unique<TNotationScore>(nullptr);
    const QString error = TNotationDocument::loadFromData(*score, bytesOf(file));
    if (!error.isEmpty()) {
        qWarning("%s: %s", qPrintable(file->FILE_NAME), qPrintable(error));
        return nullptr;
    }
    score->relayout();
    return score;
}

void TestStarterLibraryMedia::addFileRows(int contentType)
{
    QTest::addColumn<int>("fileNum");
    for (const TContentFile *file : contentFiles()) {
        if (isBuiltInNumber(file->FILE_NUM) && file->CONTENT_TYPE == contentType)
            QTest::newRow(qPrintable(file->FILE_NAME)) << file->FILE_NUM;
    }
}

// At least sixty items, each a notation file with its recording, in the
// six kinds of teaching material, each kind named in the items' tags.
void TestStarterLibraryMedia::itemsInTheirCategories()
{
    QSet<QString> notation;
    QSet<QString> recordings;
    QSet<QString> categories;
    for (const TContentFile *file : contentFiles()) {
        if (!isBuiltInNumber(file->FILE_NUM))
            continue;
        QVERIFY2(file->isReadOnly(), qPrintable(file->FILE_NAME));
        QVERIFY2(file->defaultExtract(), qPrintable(file->FILE_NAME));
        const QString base = file->FILE_NAME.section(QLatin1Char('.'), 0, 0);
        if (file->CONTENT_TYPE == TContentFile::KindNotation)
            notation.insert(base);
        else if (file->CONTENT_TYPE == TContentFile::KindAudio)
            recordings.insert(base);
        categories.insert(file->defaultExtract()->tags.section(QLatin1Char(','), 0, 0));
    }
    const QSet<QString> both = notation & recordings;
    QVERIFY2(both.count() >= 60, qPrintable(QString::number(both.count())));
    QCOMPARE(categories, (QSet<QString>{"melody", "cadence", "chord progression", "rhythm",
                                        "ensemble", "instrument"}));
}

void TestStarterLibraryMedia::notationDecodesToItsRows_data()
{
    addFileRows(TContentFile::KindNotation);
}

// The MusicXML the build wrote reads back with the bars, parts, key and
// metre the rows describe, and every extract lies within its bars.
void TestStarterLibraryMedia::notationDecodesToItsRows()
{
    QFETCH(int, fileNum);
    const TContentFile *file = contentFiles().findFile(fileNum);
    QVERIFY(file);
    const std::unique_ptr<TNotationScore> score = scoreOf(file);
    QVERIFY(score);
    const TContentExtract *whole = file->defaultExtract();
    QCOMPARE(score->barCount(), whole->END_POS);
    QCOMPARE(score->partCount(), whole->NUM_PARTS);
    QCOMPARE(score->key().getKeySignature().signedAccidentals(), whole->START_KEY_SIG);
    QCOMPARE(score->defaultTimeSignature, int(whole->timeSig));
    QVERIFY(qAbs(file->SIZE_KB - sizeKb(bytesOf(file))) <= 1);
    for (const TContentExtract *extract : file->extracts) {
        QVERIFY2(extract->START_POS >= 1 && extract->START_POS <= extract->END_POS
                     && extract->END_POS <= score->barCount(),
                 qPrintable(extract->extractName));
    }
}

void TestStarterLibraryMedia::recordingsDecodeToTheMusic_data()
{
    addFileRows(TContentFile::KindAudio);
}

// A recording decodes as Ogg Opus to a sound that lasts as long as its
// music, rings on only a little and is not silent; its extracts lie within
// it.
void TestStarterLibraryMedia::recordingsDecodeToTheMusic()
{
    QFETCH(int, fileNum);
    const TContentFile *file = contentFiles().findFile(fileNum);
    QVERIFY(file);
    QByteArray bytes = bytesOf(file);
    QVERIFY(qAbs(file->SIZE_KB - sizeKb(bytes)) <= 1);
    // Read with the library, the stated length lets the media cache trust
    // a whole copy.
    QCOMPARE(TContentFileStore::contentLengthCache().value(file->UUID), file->SIZE_KB);
    QVERIFY(TContentFileStore::hasStatedLength(file->UUID, bytes.size()));
    QVERIFY(!TContentFileStore::hasStatedLength(file->UUID, bytes.size() / 2));
    QBuffer device(&bytes);
    QVERIFY(device.open(QIODevice::ReadOnly));
    TOpusSource source(&device, nullptr);
    TTaskResult result;
    QVERIFY2(source.open(result), qPrintable(result.fullText()));
    const int music = file->defaultExtract()->END_POS;
    QVERIFY2(source.durationMs() >= music && source.durationMs() <= music + recordingTailMs,
             qPrintable(QStringLiteral("%1 ms for %2 ms").arg(source.durationMs()).arg(music)));
    double energy = 0.0;
    qint64 frames = 0;
    while (source.readFrame(result)) {
        energy += double(source.frame.at(0)) * source.frame.at(0);
        ++frames;
    }
    QVERIFY(frames > 0);
    QVERIFY2(std::sqrt(energy / double(frames)) > 0.01, "the recording sounds");
    for (const TContentExtract *extract : file->extracts) {
        QVERIFY2(extract->START_POS >= 0 && extract->START_POS < extract->END_POS
                     && extract->END_POS <= source.durationMs(),
                 qPrintable(extract->extractName));
    }
}

// Every question's media link names an extract of the library, and the
// parts and bars its notation selections name are parts and bars of that
// extract.
void TestStarterLibraryMedia::selectionsFitTheirExtracts()
{
    int checked = 0;
    for (const TContentQuestion *question : TContentQuestionData::instance()->questions) {
        if (!isBuiltInNumber(question->QUESTION_NUM))
            continue;
        for (const TQuestionExtract *link : question->extracts) {
            const QString where =
                QStringLiteral("%1 usage %2").arg(question->questionName).arg(link->EXTRACT_USAGE);
            const TContentExtract *extract = contentFiles().findExtract(link->EXTRACT_NUM);
            QVERIFY2(extract && extract->file, qPrintable(where));
            QVERIFY2(question->isExtractActive(link->EXTRACT_USAGE), qPrintable(where));
            if (extract->file->CONTENT_TYPE != TContentFile::KindNotation) {
                QVERIFY2(link->OPTIONS.isEmpty(), qPrintable(where));
                continue;
            }
            QString error;
            const TNotationSelections selections(link->OPTIONS, error);
            QVERIFY2(error.isEmpty(), qPrintable(where + QLatin1String(": ") + error));
            const int parts = extract->NUM_PARTS;
            const int bars = extract->END_POS - extract->START_POS + 1;
            for (const QVector<int> &list : {selections.viewParts, selections.playParts,
                                             selections.editParts}) {
                for (int part : list)
                    QVERIFY2(part >= 0 && part < parts, qPrintable(where));
            }
            for (const TNotationSelections::Range &range : selections.ranges) {
                QVERIFY2(range.isWholeBars() && range.part >= 0 && range.part < parts
                             && range.bar >= 0 && range.bar <= range.toTick && range.toTick < bars,
                         qPrintable(where));
            }
            ++checked;
        }
    }
    QVERIFY(checked > 0);
}

// A teacher finds the items by the ensemble they are written for, which
// only their meta information names: the instrument timbres are solos.
void TestStarterLibraryMedia::searchFindsTheEnsembles()
{
    TContentSearch search;
    search.filterContent(QStringLiteral("solo"), TContentFile::KindAudio);
    QStringList found;
    for (const TContentFile *file : contentFiles()) {
        if (file->searchMatched)
            found << file->FILE_NAME;
    }
    found.sort();
    QCOMPARE(found, QStringList({"Bassoon.opus", "Cello.opus", "Clarinet.opus", "Flute.opus",
                                 "French horn.opus", "Harp.opus", "Oboe.opus", "Trombone.opus",
                                 "Trumpet.opus", "Violin.opus"}));
}

KORVEL_TEST_MAIN(TestStarterLibraryMedia)
#include "tst_starterlibrary.moc"

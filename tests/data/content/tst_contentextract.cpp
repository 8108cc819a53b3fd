/*
 * Checks content extracts: their meta info as XML, their editing rules, the texts for positions
 * and lengths, the values taken from a media source, and their storage in the database and the
 * catalogue's index. Most tests build an extract in memory, set its public fields and compare what
 * its methods return. FileWithExtract adds the owning file, whose default extract supplies the
 * total length, and FakeMediaSource stands in for real media. Only savedExtractReadsBack() opens a
 * database. The program settings and the content catalogue are shared by the tests, so init() and
 * cleanup() put them back to a known state.
 */
#include "core/base/taskresult.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "data/content/contentfilelist.h"
#include "data/db/sqlquery.h"
#include "data/settings/programsettings.h"
#include "sound/media/mediasource.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/notename.h"
#include "theory/timesigdata.h"

#include <QTest>

#include <memory>

// The integer items a media source reports, by item.
using IntInfo = QMap<int, int>;

namespace {

// A media source that reports the items it was given.
class FakeMediaSource : public TMediaSource
{
public:
    // The base class gets no real arguments, since the tests fill in what the source reports
    // through the public fields below.
    FakeMediaSource() : TMediaSource(nullptr, nullptr) {}

    int durationMs() const override { return duration; }
    bool intInfo(int item, int &value) const override
    {
        // As the base class does, an item not reported clears the value.
        if (!ints.contains(item))
            return TMediaSource::intInfo(item, value);
        // A reported item returns true even when its value is 0, which is how the atonal row of
        // mediaInfo_data() differs from one that reports no tonality.
        value = ints.value(item);
        return true;
    }
    bool textInfo(int item, QString &text) const override
    {
        // Unlike intInfo(), a text that is not reported leaves the caller's variable as it was.
        if (!texts.contains(item))
            return false;
        text = texts.value(item);
        return true;
    }
    bool open(TTaskResult &) override { return true; }
    // No frame is ever delivered; the tests need only the duration and the items.
    bool readFrame(TTaskResult &) override { return false; }
    bool rewind(TTaskResult &) override { return true; }

    int duration = 0;
    IntInfo ints;
    QMap<int, QString> texts;
};

// A file of the kind whose default extract ends at total, with one more
// extract for the test to shape.
struct FileWithExtract
{
    // The default extract is appended first and carries the total in END_POS, which the second
    // extract is measured against. Both point back to the member file, so a fixture has to stay
    // where it was built: a copy's extracts would still refer to the old file.
    FileWithExtract(int kind, int total)
    {
        file.CONTENT_TYPE = kind;
        auto *whole = new TContentExtract;
        whole->IS_DEFAULT = true;
        whole->END_POS = total;
        whole->file = &file;
        file.extracts.append(whole);
        extract = new TContentExtract;
        extract->file = &file;
        file.extracts.append(extract);
    }

    TContentFile file;
    // The same object as the last entry of file.extracts; the fixture itself never deletes it.
    TContentExtract *extract;
};

} // namespace

class TestContentExtract : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void metaInfoIsRead_data();
    void metaInfoIsRead();
    void builtInItemsWriteTheirStoredText();
    void emptyItemsWriteAnEmptyDocument();
    void settingAnEqualItemChangesNothing();
    void metaItemInt_data();
    void metaItemInt();
    void check_data();
    void check();
    void canEdit_data();
    void canEdit();
    void timeTexts_data();
    void timeTexts();
    void positionAndLength_data();
    void positionAndLength();
    void imageDetails();
    void mediaInfo_data();
    void mediaInfo();
    void mediaInfoNamesTheFile();
    void savedExtractReadsBack();
    void destroyingLeavesOtherEntriesInTheIndex();
};

void TestContentExtract::init()
{
    // The settings object is shared by the whole program, so the value is set before each test and
    // not just once.
    TProgramSettings::instance()->databaseCloud = false;
}

void TestContentExtract::cleanup()
{
    contentFiles().clearAll();
    // canEdit() switches this setting on for some rows; without the reset, later tests would see
    // extracts in use as editable.
    TProgramSettings::instance()->media_allow_editing_with_questions = false;
}

void TestContentExtract::metaInfoIsRead_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("firstLineOfDetail");
    QTest::addColumn<QList<int>>("types");

    // Type 3 is written before type 0, yet the rows expect 0, 3, because the keys of the item map
    // come back sorted.
    const QString items = QStringLiteral("<MetaItem type=\"3\">Moonlight</MetaItem>"
                                         "<MetaItem type=\"0\">7</MetaItem>");
    // An empty text is valid and means no items, so an extract without meta info can be read
    // without an error.
    QTest::newRow("empty") << "" << true << "" << QList<int>();
    QTest::newRow("items") << QStringLiteral("<?xml version=\"1.0\"?><ContentExtractMetaInfo "
                                             "version=\"1\">%1</ContentExtractMetaInfo>")
                                  .arg(items)
                           << true << "" << QList<int>({0, 3});
    QTest::newRow("version 2") << "<ContentExtractMetaInfo version=\"2\"/>" << false
                               << "Attribute version value 2 is outside the allowed range 1 to 1."
                               << QList<int>();
    // A missing version is read as an empty text and fails as a number, so its message differs
    // from that of a version out of range.
    QTest::newRow("no version") << "<ContentExtractMetaInfo/>" << false
                                << "Invalid number '' in attribute version." << QList<int>();
    QTest::newRow("other top") << "<Meta version=\"1\"/>" << false << "Missing top-level element."
                               << QList<int>();
    // The two valid items come before the bad one and stay in the extract: a failed read keeps
    // what it had read up to the error.
    QTest::newRow("type 16") << QStringLiteral("<ContentExtractMetaInfo version=\"1\">%1"
                                               "<MetaItem type=\"16\">x</MetaItem>"
                                               "</ContentExtractMetaInfo>")
                                    .arg(items)
                             << false
                             << "Attribute type value 16 is outside the allowed range 0 to 15."
                             << QList<int>({0, 3});
    QTest::newRow("other child") << "<ContentExtractMetaInfo version=\"1\"><Item/>"
                                    "</ContentExtractMetaInfo>"
                                 << false << "Unexpected element." << QList<int>();
}

void TestContentExtract::metaInfoIsRead()
{
    QFETCH(QString, xml);
    QFETCH(bool, ok);
    QFETCH(QString, firstLineOfDetail);
    QFETCH(QList<int>, types);

    TContentExtract extract;
    // The old item shows that a read starts from an empty map, even when the text is empty or
    // faulty. Setting it also marks the meta info dirty, which the read has to undo.
    extract.setMetaItem(TContentExtract::MetaAlbum, QStringLiteral("left over"));
    TTaskResult result;
    QCOMPARE(extract.setMetaInfo(result, xml), ok);
    QCOMPARE(extract.metaItems.keys(), types);
    // The text is kept exactly as it was given, even when it cannot be parsed.
    QCOMPARE(extract.metaInfo, xml);
    QVERIFY(!extract.metaInfoDirty);
    if (ok) {
        QVERIFY(result.isOk());
        return;
    }
    QCOMPARE(result.message(), QStringLiteral("Reading meta info"));
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    // The detail starts with the reason and gives the position on a later line. The column is left
    // open, so the test does not depend on where exactly the parser stops.
    QCOMPARE(result.detail().section(QLatin1Char('\n'), 0, 0), firstLineOfDetail);
    QVERIFY(result.detail().contains(QLatin1String("\nLine 1, column ")));
}

// Only texts that translate are kept aside (not a catalogue number, not a
// date, not digits), and a built-in extract writes them untranslated.
void TestContentExtract::builtInItemsWriteTheirStoredText()
{
    TContentExtract extract;
    extract.EDITABLE = false;
    TTaskResult result;
    QVERIFY(extract.setMetaInfo(
        result, "<ContentExtractMetaInfo version=\"1\"><MetaItem type=\"3\">Moonlight</MetaItem>"
                "<MetaItem type=\"4\">27</MetaItem><MetaItem type=\"6\">1801</MetaItem>"
                "<MetaItem type=\"9\">12</MetaItem></ContentExtractMetaInfo>"));
    // Of the four items only the name, type 3, is kept aside; the other three have nothing to
    // translate and live in metaItems alone.
    QCOMPARE(extract.untranslatedMetaItems.keys(), QList<int>{TContentExtract::MetaAlternativeName});

    // Inserting into the map directly imitates a translated text: metaItems now shows "Mondschein"
    // while untranslatedMetaItems still holds "Moonlight".
    extract.metaItems.insert(TContentExtract::MetaAlternativeName, QStringLiteral("Mondschein"));
    extract.writeMetaInfo();
    TContentExtract reread;
    QVERIFY(reread.setMetaInfo(result, extract.metaInfo));
    QCOMPARE(reread.metaItem(TContentExtract::MetaAlternativeName), QStringLiteral("Moonlight"));
    // The catalogue number has no untranslated copy, so writing has to fall back to metaItems for
    // it. Writing only the texts kept aside would lose three of the four items.
    QCOMPARE(reread.metaItem(TContentExtract::MetaCatalog), QStringLiteral("27"));
    QCOMPARE(reread.metaItems.count(), 4);

    // The same extract, once editable, writes the shown text, because what the user sees is then
    // what the user owns.
    extract.EDITABLE = true;
    extract.writeMetaInfo();
    QVERIFY(reread.setMetaInfo(result, extract.metaInfo));
    QCOMPARE(reread.metaItem(TContentExtract::MetaAlternativeName), QStringLiteral("Mondschein"));
}

void TestContentExtract::emptyItemsWriteAnEmptyDocument()
{
    TContentExtract extract;
    extract.writeMetaInfo();
    QVERIFY(extract.metaInfo.startsWith(QLatin1String("<?xml")));
    // Even without items the top element and its version are written, since reading rejects a
    // document that lacks either.
    QVERIFY(extract.metaInfo.contains(QLatin1String("<ContentExtractMetaInfo version=\"1\"/>")));
    TTaskResult result;
    TContentExtract reread;
    QVERIFY(reread.setMetaInfo(result, extract.metaInfo));
    QVERIFY(reread.metaItems.isEmpty());
}

void TestContentExtract::settingAnEqualItemChangesNothing()
{
    TContentExtract extract;
    extract.setMetaItem(TContentExtract::MetaPerformer, QStringLiteral("Quartet"));
    QVERIFY(extract.modified);
    QVERIFY(extract.metaInfoDirty);
    // Both flags are cleared by hand so that the checks below see only the effect of the second
    // call.
    extract.modified = false;
    extract.metaInfoDirty = false;
    extract.setMetaItem(TContentExtract::MetaPerformer, QStringLiteral("Quartet"));
    QVERIFY(!extract.modified);
    QVERIFY(!extract.metaInfoDirty);
    // An empty text is an item of its own.
    extract.setMetaItem(TContentExtract::MetaAlbum, QString());
    // The album was not set before. Comparing values alone would take the missing item as empty,
    // equal to the new text, and modified would stay false.
    QVERIFY(extract.modified);
}

void TestContentExtract::metaItemInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("number") << "7" << 7;
    QTest::newRow("empty") << "" << -5;
    QTest::newRow("words") << "seven" << -5;
    // Only decimal digits are accepted; with automatic detection of the base this text would give
    // 16.
    QTest::newRow("hexadecimal") << "0x10" << -5;
}

void TestContentExtract::metaItemInt()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    TContentExtract extract;
    extract.metaItems.insert(TContentExtract::MetaGenre, text);
    QCOMPARE(extract.metaItemInt(TContentExtract::MetaGenre, -5), expected);
    // An item that was never set gives the same default as one that is not a number. No row has a
    // text that reads as -5, so the default cannot be mistaken for a parsed value.
    QCOMPARE(extract.metaItemInt(TContentExtract::MetaPeriod, -5), -5);
}

void TestContentExtract::check_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("valid");
    QTest::newRow("end before start") << 5 << 3 << false;
    QTest::newRow("end at start") << 5 << 5 << true;
    // An end of 0 means open, so it is accepted although it is smaller than the start. In the
    // first row 3 is a real position before 5 and is refused.
    QTest::newRow("end open") << 5 << 0 << true;
    QTest::newRow("end after start") << 5 << 9 << true;
}

void TestContentExtract::check()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(bool, valid);
    TContentExtract extract;
    extract.START_POS = start;
    extract.END_POS = end;
    // check() returns the error text itself, and an empty one means the extract is valid.
    QCOMPARE(extract.check(),
             valid ? QString() : QStringLiteral("Start position must be before end position."));
}

void TestContentExtract::canEdit_data()
{
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("used");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<bool>("deletable");
    // The setting concerns only extracts used by questions; it does not open a built-in one.
    QTest::newRow("built-in, setting on") << false << false << true << false << false;
    QTest::newRow("own, unused") << true << false << false << true << true;
    QTest::newRow("own, used, setting off") << true << true << false << false << false;
    // The setting lets the extract be edited; its questions keep it.
    QTest::newRow("own, used, setting on") << true << true << true << true << false;
}

void TestContentExtract::canEdit()
{
    QFETCH(bool, editable);
    QFETCH(bool, used);
    QFETCH(bool, allowed);
    QFETCH(bool, expected);
    QFETCH(bool, deletable);
    TProgramSettings::instance()->media_allow_editing_with_questions = allowed;
    TContentExtract extract;
    extract.EDITABLE = editable;
    extract.usedByQuestions = used;
    QCOMPARE(extract.canEdit(), expected);
    QCOMPARE(extract.canDelete(), deletable);
    // isReadOnly() depends on EDITABLE alone, so an own extract in use is not read-only even when
    // canEdit() refuses it.
    QCOMPARE(extract.isReadOnly(), !editable);
}

void TestContentExtract::timeTexts_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<QString>("milliseconds");
    QTest::addColumn<QString>("duration");
    QTest::newRow("0") << 0 << "0:00" << "0:00";
    // The two texts treat a part of a second differently: millisecondsText() appends it in three
    // digits, durationText() rounds up to the next full second. So 59500 ms becomes 0:59.500 in
    // one and 1:00 in the other.
    QTest::newRow("59500") << 59500 << "0:59.500" << "1:00";
    QTest::newRow("60000") << 60000 << "1:00" << "1:00";
    QTest::newRow("61001") << 61001 << "1:01.001" << "1:02";
    // Minutes are not padded and grow past one digit, while seconds keep two.
    QTest::newRow("600001") << 600001 << "10:00.001" << "10:01";
}

void TestContentExtract::timeTexts()
{
    QFETCH(int, ms);
    QFETCH(QString, milliseconds);
    QFETCH(QString, duration);
    QCOMPARE(millisecondsText(ms), milliseconds);
    QCOMPARE(durationText(ms), duration);
}

void TestContentExtract::positionAndLength_data()
{
    QTest::addColumn<int>("kind");
    // The total is the end of the file's default extract: milliseconds for audio and MIDI, bars
    // for notation.
    QTest::addColumn<int>("total");
    QTest::addColumn<QList<int>>("range"); // start, end, start beat, end after beat
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("bars");
    QTest::addColumn<QString>("length");

    const int audio = TContentFile::KindAudio;
    const int notation = TContentFile::KindNotation;
    QTest::newRow("audio to a point") << audio << 125000 << QList<int>{0, 60000, 0, 0}
                                      << "from beginning to 1:00" << 0 << "1:00";
    // An end equal to the total is shown as "to end". The length is 125000 - 60500 = 64500 ms,
    // rounded up to 1:05.
    QTest::newRow("audio to the end") << audio << 125000 << QList<int>{60500, 125000, 0, 0}
                                      << "from 1:00.500 to end" << 0 << "1:05";
    // MIDI positions are in milliseconds like audio. 3500 - 1000 = 2500 ms, which rounds up to
    // 0:03.
    QTest::newRow("audio between") << int(TContentFile::KindMidi) << 125000
                                   << QList<int>{1000, 3500, 0, 0} << "from 0:01 to 0:03.500" << 0
                                   << "0:03";
    QTest::newRow("audio whole") << audio << 125000 << QList<int>{0, 125000, 0, 0}
                                 << "all 2:05" << 0 << "2:05";
    QTest::newRow("audio of unknown length") << audio << 0 << QList<int>{0, 0, 0, 0}
                                             << "all, length unknown" << 0 << "0:00";
    // With start and end both 0, an end beat alone selects the anacrusis bar, so this is one bar
    // and not the whole piece of 20.
    QTest::newRow("anacrusis") << notation << 20 << QList<int>{0, 0, 0, 2}
                               << "only the anacrusis bar" << 1 << "1  bar";
    // An open end takes the total and both end bars count: 20 - 3 + 1 = 18.
    QTest::newRow("from a beat to the end") << notation << 20 << QList<int>{3, 0, 2, 0}
                                            << "from bar 3, beat 2 to the end" << 18 << "18  bars";
    // Beats change the position text but not the count: bars 3 to 7 are 5 bars, just as in the
    // next row without beats.
    QTest::newRow("bars and beats") << notation << 20 << QList<int>{3, 7, 2, 1}
                                    << "from bar 3, beat 2 to end of bar 7, beat 1" << 5
                                    << "5  bars";
    QTest::newRow("bars") << notation << 20 << QList<int>{3, 7, 0, 0}
                          << "from bar 3 to end of bar 7" << 5 << "5  bars";
    // A start of 0 means the beginning and counts from bar 1, so an end at bar 4 gives 4 bars, not
    // 5.
    QTest::newRow("to a beat") << notation << 20 << QList<int>{0, 4, 0, 3}
                               << "from beginning to end of bar 4, beat 3" << 4 << "4  bars";
    QTest::newRow("all of one bar") << notation << 1 << QList<int>{0, 0, 0, 0} << "all, 1 bar"
                                    << 1 << "1  bar";
    QTest::newRow("all bars") << notation << 12 << QList<int>{0, 0, 0, 0} << "all, 12 bars" << 12
                              << "12  bars";
    // A kind the code does not know yields an empty position, no bars and "N/A".
    QTest::newRow("unknown kind") << 7 << 12 << QList<int>{0, 5, 0, 0} << "" << 0 << "N/A";
}

void TestContentExtract::positionAndLength()
{
    QFETCH(int, kind);
    QFETCH(int, total);
    QFETCH(QList<int>, range);
    QFETCH(QString, position);
    QFETCH(int, bars);
    QFETCH(QString, length);

    FileWithExtract fixture(kind, total);
    TContentExtract *extract = fixture.extract;
    // The fields are set directly, so values that belong to another kind, such as beats in audio,
    // stay 0 in the rows.
    extract->START_POS = range.at(0);
    extract->END_POS = range.at(1);
    extract->START_BEAT = range.at(2);
    extract->END_AFTER_BEAT = range.at(3);
    QCOMPARE(extract->positionText(kind), position);
    QCOMPARE(extract->barCount(), bars);
    QCOMPARE(extract->lengthText(), length);
}

void TestContentExtract::imageDetails()
{
    FileWithExtract fixture(TContentFile::KindImage, 0);
    TContentExtract *extract = fixture.extract;
    // For an image the two positions hold width and height in pixels, so no order between them
    // applies: 640 before 480 is fine here.
    extract->START_POS = 640;
    extract->END_POS = 480;
    QCOMPARE(extract->positionText(TContentFile::KindImage), QStringLiteral("width 640, height 480"));
    QCOMPARE(extract->detailsText(), QStringLiteral("  640x480px  "));
    QCOMPARE(extract->lengthText(), QStringLiteral("N/A"));
    // One missing dimension is enough to make the size unknown; the height is still 480.
    extract->START_POS = 0;
    QCOMPARE(extract->positionText(TContentFile::KindImage), QStringLiteral("size unknown"));

    // An extract that belongs to no file must still answer, with fixed texts in place of anything
    // taken from the file.
    TContentExtract orphan;
    QCOMPARE(orphan.fileTitle(), QStringLiteral("Extract with no file."));
    QCOMPARE(orphan.lengthText(), QStringLiteral("N/A"));
}

void TestContentExtract::mediaInfo_data()
{
    QTest::addColumn<IntInfo>("reported");
    QTest::addColumn<int>("tonality");
    QTest::addColumn<int>("tonic");
    QTest::addColumn<int>("tempo");
    QTest::addColumn<int>("timeSig");

    // A source that reports nothing gives tonality 1 on C, tempo 90 and 4/4.
    QTest::newRow("nothing reported") << IntInfo() << 1 << int(TNoteNameClass::nnC) << 90
                                      << int(TTimeSigClass::ts44);
    // A reported tonality of 0 has no tonic, which is stored as -1.
    QTest::newRow("atonal") << IntInfo{{TMediaSource::InfoTonality, 0}} << 0 << -1 << 90
                            << int(TTimeSigClass::ts44);
    // Negative key signatures count flats: three flats in major give E flat as the tonic. The next
    // row has two sharps in minor, which give B.
    QTest::newRow("E flat major in 3/4")
        << IntInfo{{TMediaSource::InfoTonality, 1},
                          {TMediaSource::InfoKeySignature, -3},
                          {TMediaSource::InfoTempo, 120},
                          {TMediaSource::InfoTimeSignature, TTimeSigClass::ts34}}
        << 1 << int(TNoteNameClass::nnEfl) << 120 << int(TTimeSigClass::ts34);
    QTest::newRow("B minor") << IntInfo{{TMediaSource::InfoTonality, 2},
                                               {TMediaSource::InfoKeySignature, 2}}
                             << 2 << int(TNoteNameClass::nnB) << 90 << int(TTimeSigClass::ts44);
    // No key signature is reported here and the tonic stays C.
    QTest::newRow("dorian keeps the tonic") << IntInfo{{TMediaSource::InfoTonality, 6}}
                                            << 6 << int(TNoteNameClass::nnC) << 90
                                            << int(TTimeSigClass::ts44);
}

void TestContentExtract::mediaInfo()
{
    QFETCH(IntInfo, reported);
    QFETCH(int, tonality);
    QFETCH(int, tonic);
    QFETCH(int, tempo);
    QFETCH(int, timeSig);

    FakeMediaSource source;
    source.duration = 42000;
    source.ints = reported;
    TContentExtract extract;
    // Tempo and time signature start at values other than the defaults of 90 and 4/4, so the rows
    // that report neither show that a read overwrites old values instead of keeping them.
    extract.START_TEMPO = 60;
    extract.timeSig = TTimeSigClass::ts68;
    extract.readMediaInfo(&source);
    QCOMPARE(extract.END_POS, 42000);
    QCOMPARE(extract.START_TONALITY, tonality);
    QCOMPARE(extract.START_TONIC_NOTE, tonic);
    QCOMPARE(extract.START_TEMPO, tempo);
    QCOMPARE(int(extract.timeSig), timeSig);
    QVERIFY(extract.modified);

    extract.modified = false;
    // Reading the same source again finds equal values and must not mark the extract as changed.
    extract.readMediaInfo(&source);
    QVERIFY(!extract.modified);
}

void TestContentExtract::mediaInfoNamesTheFile()
{
    FileWithExtract fixture(TContentFile::KindAudio, 0);
    FakeMediaSource source;
    source.texts = {{TMediaSource::InfoTitle, QStringLiteral("Aria")},
                    {TMediaSource::InfoCopyright, QStringLiteral("(c) School")}};
    fixture.extract->readMediaInfo(&source);
    QCOMPARE(fixture.file.title(), QStringLiteral("Aria"));
    QCOMPARE(fixture.file.defaultExtract()->extractName, QStringLiteral("Aria"));
    QVERIFY(fixture.file.defaultExtract()->modified);
    QCOMPARE(fixture.file.copyright, QStringLiteral("(c) School"));
    QVERIFY(fixture.file.modified);
    QCOMPARE(fixture.extract->fileTitle(), QStringLiteral("Aria"));
}

// An editable extract whose meta item changed writes the new text; a
// built-in one writes its stored name.
void TestContentExtract::savedExtractReadsBack()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    // The time signatures are loaded before any extract is read, because the database stores only
    // a number for them that reading has to match.
    QVERIFY(TTimeSigData::load(result, seed.database()));
    // The file row must exist first: the extract names it in FILE_NUM, and the catalogue is read
    // back from both tables.
    QCOMPARE(seed.exec("INSERT INTO C_CONTENT_FILE (FILE_NUM, FILE_NAME, CONTENT_TYPE) "
                       "VALUES (1000001, 'piece.wav', 1)"),
             QString());

    TContentExtract extract;
    extract.isNew = true;
    extract.FILE_NUM = 1000001;
    extract.EXTRACT_NUM = 1000002;
    extract.extractName = QStringLiteral("Theme");
    extract.timeSig = TTimeSigClass::ts68;
    extract.setMetaItem(TContentExtract::MetaAlternativeName, QStringLiteral("First"));
    TSqlQuery query(seed.database());
    QVERIFY2(extract.save(result, query), qPrintable(result.fullText()));
    // The first save inserted the row. The second uses the same object and has to update that row,
    // including the meta info that setMetaItem() marked as dirty.
    extract.setMetaItem(TContentExtract::MetaAlternativeName, QStringLiteral("Second"));
    QVERIFY2(extract.save(result, query), qPrintable(result.fullText()));

    QVERIFY(contentFiles().read(result, seed.database()));
    const TContentExtract *read = contentFiles().findExtract(1000002);
    QVERIFY(read);
    QCOMPARE(read->metaItem(TContentExtract::MetaAlternativeName), QStringLiteral("Second"));
    QCOMPARE(read->extractName, QStringLiteral("Theme"));
    QCOMPARE(int(read->timeSig), int(TTimeSigClass::ts68));
    QCOMPARE(read->START_TONIC_NOTE, int(TNoteNameClass::nnC));

    QCOMPARE(seed.exec("UPDATE C_CONTENT_EXTRACT SET START_TIME_SIG_NUM = 9999"), QString());
    QVERIFY(contentFiles().read(result, seed.database()));
    // Number 9999 matches no loaded time signature and becomes tsNone, while the read still
    // succeeds. The extract is looked up by number again, since another read may replace the
    // object the earlier pointer refers to.
    QCOMPARE(int(contentFiles().findExtract(1000002)->timeSig), int(TTimeSigClass::tsNone));
}

// An extract leaves the index only when the index holds that very extract.
void TestContentExtract::destroyingLeavesOtherEntriesInTheIndex()
{
    TContentFileList &catalogue = contentFiles();
    auto first = std::make_unique<TContentExtract>();
    first->EXTRACT_NUM = 5;
    catalogue.registerExtract(first.get());
    // The copy has the same number 5, so registering it takes over the entry that pointed to the
    // first extract.
    auto second = std::make_unique<TContentExtract>(*first);
    catalogue.registerExtract(second.get());
    QCOMPARE(catalogue.findExtract(5), second.get());
    // The dying extract has to compare the indexed pointer with itself. Removing by number alone
    // would drop the entry of the second one, which is still alive.
    first.reset();
    QCOMPARE(catalogue.findExtract(5), second.get());
    second.reset();
    QCOMPARE(catalogue.findExtract(5), nullptr);

    // Extracts without a number share the key 0, so the same rule has to hold for them: the
    // stranger replaces the unnumbered extract and survives its destruction.
    auto unnumbered = std::make_unique<TContentExtract>();
    catalogue.registerExtract(unnumbered.get());
    TContentExtract stranger;
    catalogue.registerExtract(&stranger);
    unnumbered.reset();
    QCOMPARE(catalogue.findExtract(0), &stranger);
    // The index refers to extracts without owning them: the stranger is a local object, so
    // clearAll() may forget it but must not delete it.
    catalogue.clearAll();
    QCOMPARE(catalogue.findExtract(0), nullptr);
}

KORVEL_TEST_GUILESS_MAIN(TestContentExtract)
#include "tst_contentextract.moc"

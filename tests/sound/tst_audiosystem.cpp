#include "core/base/taskresult.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "sound/audiosystem.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"
#include "support/midibytes.h"
#include "theory/notename.h"
#include "theory/timesig.h"

#include <QBuffer>
#include <QPointer>
#include <QtTest>

// Converting media items: the media information recorded in the file's
// default extract, the encoding with its progress, and the failures.
class TestAudioSystem : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void progressFormOfTheScreensShowsWhileEncoding();
    void withoutOutputOnlyTheInformationIsRecorded();
    void withOutputTheProgressFollowsTheEncoding();
    void failures_data();
    void failures();
};

namespace {

// Records the progress a conversion shows.
class ProgressProbe : public QObject
{
    Q_OBJECT

public:
    static QStringList messages;
    static QPointer<ProgressProbe> last;

    static std::unique_ptr<QObject> make(QWidget *parent, const QString &message)
    {
        Q_UNUSED(parent)
        messages.append(message);
        auto probe = std::make_unique<ProgressProbe>();
        last = probe.get();
        return probe;
    }

public slots:
    void setProgressPercent(int percent) { Q_UNUSED(percent) }
};

QStringList ProgressProbe::messages;
QPointer<ProgressProbe> ProgressProbe::last;

// 4/4 in E flat major at 120 crotchets a minute, twenty crotchets long.
QByteArray midiData()
{
    return midiFile(0, 96,
                    {midiTrackChunk("00 ff 58 04 04 02 18 08  00 ff 59 02 fd 00"
                                    "  00 ff 51 03 07 a1 20  00 90 3c 40  8f 00 80 3c 00")});
}

struct FileWithDefaultExtract
{
    FileWithDefaultExtract()
    {
        extract = new TContentExtract;
        extract->IS_DEFAULT = true;
        extract->file = &file;
        file.extracts.append(extract);
    }

    TContentFile file;
    TContentExtract *extract;
};

} // namespace

void TestAudioSystem::cleanup()
{
    ProgressProbe::messages.clear();
    TAudioSystem::installConversionProgress(ProgressProbe::make);
}

void TestAudioSystem::progressFormOfTheScreensShowsWhileEncoding()
{
    // Runs first, with the progress the screens installed at start-up.
    QWidget window;
    QByteArray bytes = midiData();
    QBuffer in(&bytes);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly));
    FileWithDefaultExtract item;
    TTaskResult result;
    QVERIFY(TAudioSystem::instance()->convertMedia(result, &item.file, &in, &out, &window, false));
    QVERIFY(TLongRunningTask::hasProgressForm());
    TProgressForm *form = TLongRunningTask::sharedProgressForm;
    QCOMPARE(form->parentWidget(), &window);
    QVERIFY(form->isHidden());
}

void TestAudioSystem::withoutOutputOnlyTheInformationIsRecorded()
{
    QByteArray bytes = midiData();
    QBuffer in(&bytes);
    QVERIFY(in.open(QIODevice::ReadOnly));
    FileWithDefaultExtract item;
    TTaskResult result;
    QVERIFY(TAudioSystem::instance()->convertMedia(result, &item.file, &in, nullptr, nullptr, false));
    QCOMPARE(item.extract->END_POS, 10000);
    QCOMPARE(item.extract->START_KEY_SIG, -3);
    QCOMPARE(item.extract->START_TONIC_NOTE, int(TNoteNameClass::nnEfl));
    QCOMPARE(item.extract->START_TEMPO, 120);
    QCOMPARE(item.extract->timeSig, TTimeSigClass::ts44);
    QVERIFY(ProgressProbe::messages.isEmpty());

    FileWithDefaultExtract skipped;
    in.seek(0);
    QVERIFY(TAudioSystem::instance()->convertMedia(result, &skipped.file, &in, nullptr, nullptr, true));
    QCOMPARE(skipped.extract->END_POS, 0);
}

void TestAudioSystem::withOutputTheProgressFollowsTheEncoding()
{
    QByteArray bytes = midiData();
    QBuffer in(&bytes);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly));
    FileWithDefaultExtract item;
    TTaskResult result;
    const int sourcesBefore = TAudioSystem::instance()->children().size();
    QVERIFY(TAudioSystem::instance()->convertMedia(result, &item.file, &in, &out, nullptr, false));
    QCOMPARE(ProgressProbe::messages, QStringList({"Converting media"}));
    QVERIFY(ProgressProbe::last.isNull());
    QCOMPARE(item.extract->END_POS, 10000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(TAudioSystem::instance()->children().size(), sourcesBefore);
}

void TestAudioSystem::failures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown data") << QByteArray("abc") << "Unknown sound data starting with 616263.";
    QTest::newRow("division 0") << midiFile(0, 0, {midiTrackChunk("00 90 3c 40")})
                                << "Unsupported MIDI division 0.";
}

void TestAudioSystem::failures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QBuffer in(&bytes);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly));
    FileWithDefaultExtract item;
    TTaskResult result;
    QVERIFY(!TAudioSystem::instance()->convertMedia(result, &item.file, &in, &out, nullptr, false));
    QCOMPARE(result.message(), message);
    QCOMPARE(result.code(), int(TTaskResult::GeneralError));
    QVERIFY(ProgressProbe::messages.isEmpty());
    QCOMPARE(item.extract->END_POS, 0);
}

QTEST_MAIN(TestAudioSystem)
#include "tst_audiosystem.moc"

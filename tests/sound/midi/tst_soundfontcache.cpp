/*
 * Checks a cache that keeps a decoded copy of a packed sound font, with a record beside it, and
 * tells the caller which file to load. One copy is built up front from the installed font, and
 * some tests start from that folder or a duplicate of it. The others give the cache a source of
 * their own, spoil something or offer a font it cannot decode, then read the outcome: Built,
 * Reused or Source. FluidSynth is the independent judge, both of whether a file loads and of how
 * it sounds. A later start is imitated by a new cache object over the same folder.
 */
#include "sound/midi/soundfontcache.h"
#include "sound/midi/soundfontcacherecord.h"
#include "support/testregistry.h"

#include <fluidsynth.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

// Changes the source font, its copy or the copy's record; false when it
// could not.
using CacheChange = std::function<bool(const QString &source, const QString &copy, const QString &record)>;
// Qt Test carries column values in a QVariant, which needs the function type declared as a
// metatype.
Q_DECLARE_METATYPE(CacheChange)

// Debian's packed General MIDI font decoded into the cache: made once,
// reused at the next start without decoding, made again whenever the
// source or the kept copy no longer matches its record, and sounding as
// FluidSynth's own decoding of the source does.
class TestSoundFontCache : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void secondStartReusesTheCopy();
    void copySoundsAsTheSource_data();
    void copySoundsAsTheSource();
    void mismatchMakesTheCopyAgain_data();
    void mismatchMakesTheCopyAgain();
    void plainOrBrokenFontLoadsAsItIs_data();
    void plainOrBrokenFontLoadsAsItIs();

private:
    // Holds every file the tests write and is removed with the test object, so the installed fonts
    // are only read.
    QTemporaryDir m_folder;
    QString m_pristine;
};

namespace {

constexpr char PackedFont[] = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr char PlainFont[] = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
// Two seconds at 44100 frames a second, FluidSynth's default rate, which renderNote leaves as it
// is.
constexpr int RenderFrames = 44100 * 2;
// What the two decoders may differ by: a step of 16 bits now and then.
constexpr double SoundTolerance = 0.001;

using Synth = std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t *)>;
using Settings = std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t *)>;

// FluidSynth loads the file or says it cannot: the font id, negative then.
int loadInFluidSynth(const QString &path)
{
    // Declared before the synth, so it is destroyed after it: the synth uses these settings as
    // long as it lives.
    Settings settings(new_fluid_settings(), delete_fluid_settings);
    Synth synth(new_fluid_synth(settings.get()), delete_fluid_synth);
    return fluid_synth_sfload(synth.get(), QFile::encodeName(path).constData(), 1);
}

// A note held on the program, rendered from the font: the left channel.
QVector<float> renderNote(const QString &font, int program, int note)
{
    Settings settings(new_fluid_settings(), delete_fluid_settings);
    // With reverb and chorus off the output holds the played samples alone, and the comparison is
    // not blurred by effects.
    fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    Synth synth(new_fluid_synth(settings.get()), delete_fluid_synth);
    QVector<float> left(RenderFrames);
    QVector<float> right(RenderFrames);
    // A font that does not load gives an empty vector, which rms turns into 0 and the loudness
    // check then refuses.
    if (fluid_synth_sfload(synth.get(), QFile::encodeName(font).constData(), 1) < 0)
        return {};
    fluid_synth_program_change(synth.get(), 0, program);
    fluid_synth_noteon(synth.get(), 0, note, 100);
    // Left and right go to separate buffers, each from offset 0 in steps of 1. The note is never
    // released, so it sounds through all the frames.
    fluid_synth_write_float(synth.get(), RenderFrames, left.data(), 0, 1, right.data(), 0, 1);
    return left;
}

// The root of the mean square: samples 0.3 and -0.3 give 0.3, where a plain mean would give 0. No
// samples count as silence, which also avoids dividing by zero.
double rms(const QVector<float> &samples)
{
    double sum = 0;
    for (const float sample : samples)
        sum += double(sample) * sample;
    return samples.isEmpty() ? 0 : std::sqrt(sum / samples.size());
}

// Copies the plain files directly in the folder, not its subfolders.
bool copyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QFileInfo &file : QDir(from).entryInfoList(QDir::Files)) {
        const QString target = QDir(to).filePath(file.fileName());
        // QFile::copy refuses to overwrite, so an earlier target has to go first.
        QFile::remove(target);
        if (!QFile::copy(file.filePath(), target))
            return false;
    }
    return true;
}

// Flips bits of one byte in place, leaving the file's size alone as long as the position lies
// inside it. XOR with a value other than zero cannot give the same byte back: 0x00 becomes 0x5A,
// and 0x5A becomes 0x00.
bool changeByte(const QString &path, qint64 at)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.seek(at))
        return false;
    char byte = 0;
    // Reading moved the position on by one, so it is set back before the write.
    if (!file.getChar(&byte) || !file.seek(at))
        return false;
    return file.putChar(char(byte ^ 0x5A));
}

// Sets the file's modification time as it was.
bool keepTime(const QString &path, const QDateTime &time)
{
    // Qt sets a file's time only while the file is open.
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

} // namespace

void TestSoundFontCache::initTestCase()
{
    // A skip here skips all the tests of the class, since each needs the packed font.
    if (!QFileInfo::exists(QLatin1String(PackedFont)))
        QSKIP("Debian's fluidr3mono-gm-soundfont is not installed");
    QVERIFY(m_folder.isValid());
    // One copy made here; each case starts from it.
    m_pristine = m_folder.filePath(QStringLiteral("pristine"));
    QCOMPARE(TSoundFontCache(m_pristine).fileToLoad(QLatin1String(PackedFont)).outcome,
             TSoundFontCache::Outcome::Built);
}

void TestSoundFontCache::secondStartReusesTheCopy()
{
    const QString folder = m_folder.filePath(QStringLiteral("reuse"));
    // The duplicate lies at another path than the folder the copy was built in, so reuse must not
    // depend on where the cache folder is.
    QVERIFY(copyFolder(m_pristine, folder));
    const TSoundFontCache cache(folder);
    const QString copy = cache.copyPath(QLatin1String(PackedFont));
    // Taken before the later start, to show afterwards that the copy was not written again.
    const QDateTime written = QFileInfo(copy).lastModified();
    // A later start, with a cache object of its own.
    const TSoundFontCache::Choice choice = TSoundFontCache(folder).fileToLoad(QLatin1String(PackedFont));
    QCOMPARE(choice.outcome, TSoundFontCache::Outcome::Reused);
    QCOMPARE(choice.path, copy);
    QCOMPARE(QFileInfo(copy).lastModified(), written);
    QVERIFY(copy.startsWith(folder + QLatin1Char('/')));
    QVERIFY(loadInFluidSynth(copy) >= 0);
    // Its record names the source as it is.
    QFile record(cache.recordPath(QLatin1String(PackedFont)));
    QVERIFY(record.open(QIODevice::ReadOnly));
    TSoundFontCacheRecord kept;
    QVERIFY(TSoundFontCacheRecord::read(record.readAll(), kept));
    QCOMPARE(kept.sourceSize, QFileInfo(QLatin1String(PackedFont)).size());
    QCOMPARE(kept.cacheSize, QFileInfo(copy).size());
}

void TestSoundFontCache::copySoundsAsTheSource_data()
{
    // Programs count from 0, as in the MIDI message: 19 is the church organ that General MIDI
    // lists as 20.
    QTest::addColumn<int>("program");
    QTest::addColumn<int>("note");

    // Two seconds of each: the sustained ones play their loops.
    QTest::newRow("piano") << 0 << 60;
    QTest::newRow("church organ") << 19 << 48;
    QTest::newRow("strings") << 48 << 67;
    QTest::newRow("flute") << 73 << 81;
}

void TestSoundFontCache::copySoundsAsTheSource()
{
    QFETCH(int, program);
    QFETCH(int, note);

    const QString copy = TSoundFontCache(m_pristine).copyPath(QLatin1String(PackedFont));
    const QVector<float> source = renderNote(QLatin1String(PackedFont), program, note);
    const QVector<float> decoded = renderNote(copy, program, note);
    // Were only one of the fonts to load, the sizes would be 0 and 88200.
    QCOMPARE(decoded.size(), source.size());
    QVector<float> difference(source.size());
    for (int i = 0; i < source.size(); ++i)
        difference[i] = source.at(i) - decoded.at(i);
    qInfo("Loudness %g, difference %g", rms(source), rms(difference));
    // Two silent renderings would differ by nothing and pass the next check, so the source has to
    // be heard first.
    QVERIFY(rms(source) > 0.001);
    // The tolerance is relative to the loudness: a source at 0.05 allows a difference of 0.00005.
    QVERIFY2(rms(difference) <= SoundTolerance * rms(source),
             qPrintable(QStringLiteral("%1 of %2").arg(rms(difference)).arg(rms(source))));
}

void TestSoundFontCache::mismatchMakesTheCopyAgain_data()
{
    using Change = CacheChange;
    QTest::addColumn<Change>("change");

    // Only the time moves, by an hour. The content stays the same, and the copy must still be made
    // again.
    QTest::newRow("source touched") << Change([](const QString &source, const QString &, const QString &) {
        return keepTime(source, QFileInfo(source).lastModified().addSecs(3600));
    });
    // Its size and time as they were: only the content tells.
    QTest::newRow("source's content changed") << Change([](const QString &source, const QString &, const QString &) {
        // Read before the change, because writing to the file moves its time.
        const QDateTime time = QFileInfo(source).lastModified();
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        // The ICMT chunk is the font's comment text, so the font stays loadable after the change.
        // Its id and size take 8 bytes: with the id at 200 the text starts at 208, and the byte
        // changed is 220. Without the chunk indexOf gives -1 and the case fails instead of testing
        // nothing.
        const qint64 comment = file.read(4096).indexOf("ICMT");
        file.close();
        return comment > 0 && changeByte(source, comment + 20) && keepTime(source, time);
    });
    QTest::newRow("copy cut short") << Change([](const QString &, const QString &copy, const QString &) {
        QFile file(copy);
        return file.resize(file.size() / 2);
    });
    // A sound font keeps its preset data in the last part of the file, so 1000 bytes before the
    // end falls there. The size stays right.
    QTest::newRow("copy's presets damaged") << Change([](const QString &, const QString &copy, const QString &) {
        return changeByte(copy, QFileInfo(copy).size() - 1000);
    });
    // Byte 4 is the first of the RIFF size, just after the four letters of the id.
    QTest::newRow("copy's head damaged") << Change([](const QString &, const QString &copy, const QString &) {
        return changeByte(copy, 4);
    });
    QTest::newRow("copy gone") << Change([](const QString &, const QString &copy, const QString &) {
        return QFile::remove(copy);
    });
    QTest::newRow("record gone") << Change([](const QString &, const QString &, const QString &record) {
        return QFile::remove(record);
    });
    QTest::newRow("record garbage") << Change([](const QString &, const QString &, const QString &record) {
        QFile file(record);
        // The length is given because the second byte is zero, where a plain C string would end.
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write("\xff\x00garbage", 9) == 9;
    });
    QTest::newRow("record's sizes changed") << Change([](const QString &, const QString &copy, const QString &record) {
        QFile file(record);
        if (!file.open(QIODevice::ReadWrite))
            return false;
        QByteArray text = file.readAll();
        // The record stays well formed and is wrong by one byte only: 84000000 would become
        // 84000001. The new text is never shorter than the old, so writing from the start leaves
        // no old tail behind.
        text.replace("cache-size " + QByteArray::number(QFileInfo(copy).size()),
                     "cache-size " + QByteArray::number(QFileInfo(copy).size() + 1));
        return file.seek(0) && file.write(text) == text.size();
    });
}

void TestSoundFontCache::mismatchMakesTheCopyAgain()
{
    QFETCH(CacheChange, change);

    // The source is a copy of the font here, which the case may change;
    // the cache of it starts as the pristine one made of that copy.
    const QString folder = m_folder.filePath(QStringLiteral("mismatch"));
    const QString source = m_folder.filePath(QStringLiteral("FluidR3Mono_GM.sf3"));
    // The rows share this path, and the one before may have changed the file.
    QFile::remove(source);
    QVERIFY(QFile::copy(QLatin1String(PackedFont), source));
    QVERIFY(keepTime(source, QFileInfo(QLatin1String(PackedFont)).lastModified()));
    const TSoundFontCache cache(folder);
    // The outcome is not checked, since the folder too is shared: a row may find a usable copy
    // from the one before or have to build it. The second call must find it in any case.
    cache.fileToLoad(source);
    QCOMPARE(cache.fileToLoad(source).outcome, TSoundFontCache::Outcome::Reused);

    QVERIFY(change(source, cache.copyPath(source), cache.recordPath(source)));
    // A new object, so the mismatch has to be found from the files and not from anything
    // remembered.
    const TSoundFontCache::Choice choice = TSoundFontCache(folder).fileToLoad(source);
    QCOMPARE(choice.outcome, TSoundFontCache::Outcome::Built);
    QCOMPARE(choice.path, cache.copyPath(source));
    QVERIFY(loadInFluidSynth(choice.path) >= 0);
    // The rebuild must also have renewed the record, or every start would decode again.
    QCOMPARE(TSoundFontCache(folder).fileToLoad(source).outcome, TSoundFontCache::Outcome::Reused);
}

void TestSoundFontCache::plainOrBrokenFontLoadsAsItIs_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<QByteArray>("bytes");

    // Empty bytes mean that the font's path is used as it stands; otherwise the bytes are written
    // to a file first.
    QTest::newRow("plain samples") << QString::fromLatin1(PlainFont) << QByteArray();
    // A complete RIFF file of 12 bytes whose form is WAVE: the size 4 counts just those letters.
    QTest::newRow("no sound font") << QString() << QByteArray("RIFF\x04\x00\x00\x00WAVE", 12);
    QTest::newRow("missing") << m_folder.filePath(QStringLiteral("nowhere.sf3")) << QByteArray();
    // The packed head, then samples that are no Ogg Vorbis.
    QFile packed{QString::fromLatin1(PackedFont)};
    QByteArray broken = packed.open(QIODevice::ReadOnly) ? packed.readAll() : QByteArray();
    const int samples = broken.indexOf("smpl");
    // The sample data starts 8 bytes after the chunk's id, behind the id and the size. Overwriting
    // its first four bytes spoils the "OggS" mark that opens an Ogg page, while the rest of the
    // font stays intact.
    if (samples > 0)
        broken.replace(samples + 8, 4, "Ogg!");
    QTest::newRow("samples not decodable") << QString() << broken;
}

void TestSoundFontCache::plainOrBrokenFontLoadsAsItIs()
{
    QFETCH(QString, font);
    QFETCH(QByteArray, bytes);

    if (!bytes.isEmpty()) {
        font = m_folder.filePath(QStringLiteral("written.sf3"));
        QFile file(font);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file is closed at the end of this block, so the bytes are on disk before the cache
        // reads them.
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    } else if (font == QLatin1String(PlainFont) && !QFileInfo::exists(font)) {
        // Skips this row alone. The row for a missing font must go on, though its file does not
        // exist either.
        QSKIP("Debian's fluid-soundfont-gm is not installed");
    }
    const QString folder = m_folder.filePath(QStringLiteral("as-it-is"));
    const TSoundFontCache::Choice choice = TSoundFontCache(folder).fileToLoad(font);
    QCOMPARE(choice.outcome, TSoundFontCache::Outcome::Source);
    QCOMPARE(choice.path, font);
    // No record may stay behind for a font that was not decoded.
    QVERIFY(!QFileInfo::exists(TSoundFontCache(folder).recordPath(font)));
}

KORVEL_TEST_MAIN(TestSoundFontCache)
#include "tst_soundfontcache.moc"

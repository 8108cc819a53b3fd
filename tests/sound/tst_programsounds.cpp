/*
 * Takes the paths of the built-in sounds from TProgramSettings, decodes each file and checks its
 * length and loudness, then checks that no two files are identical. allSoundFiles() supplies the
 * list for both checks, so a sound missing from it is not tested at all.
 */
#include "data/settings/programsettings.h"
#include "support/oggsound.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QFile>
#include <QSet>
#include <QTest>

// The sounds built into the program: every answer sound and the start and
// finish sounds are in its resources, under the names the settings give
// them, and each decodes to a short sound that can be heard.
class TestProgramSounds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void everyAnswerSoundIsCounted();
    void soundsDecodeToAudibleSound_data();
    void soundsDecodeToAudibleSound();
    void noTwoSoundsAreAlike();

private:
    TemporaryHome m_home;
};

namespace {

// everyAnswerSoundIsCounted() compares this with the settings' own counts, so it has to change
// along with the number of sounds.
constexpr int kAnswerSoundCount = 23;
// The settings' sound indexes of the start and finish sounds.
constexpr int kStartSound = -1;
constexpr int kFinishSound = -2;

// Gives 2 + 2 * 23 = 48 paths. Answer sounds are numbered from 1; the start and finish sounds have
// negative indexes. The callers choose the application first.
QStringList allSoundFiles(const TProgramSettings &settings)
{
    QStringList files{settings.soundFileName(false, kStartSound),
                      settings.soundFileName(false, kFinishSound)};
    for (int index = 1; index <= kAnswerSoundCount; ++index) {
        files.append(settings.soundFileName(true, index));
        files.append(settings.soundFileName(false, index));
    }
    return files;
}

} // namespace

void TestProgramSounds::initTestCase()
{
    QVERIFY(m_home.isValid());
}

void TestProgramSounds::everyAnswerSoundIsCounted()
{
    TProgramSettings settings;
    settings.setApplication(1);
    QCOMPARE(settings.rightSoundCount(), kAnswerSoundCount);
    QCOMPARE(settings.wrongSoundCount(), kAnswerSoundCount);
}

void TestProgramSounds::soundsDecodeToAudibleSound_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<double>("longest");

    TProgramSettings settings;
    settings.setApplication(1);
    for (const QString &path : allSoundFiles(settings)) {
        // The folder in the path tells an answer sound, which may last 2 seconds, from the start
        // and finish sounds, which may last 4.
        const bool answer = path.contains(QLatin1String("/rightwrong/"));
        QTest::newRow(qPrintable(path)) << path << (answer ? 2.0 : 4.0);
    }
}

void TestProgramSounds::soundsDecodeToAudibleSound()
{
    QFETCH(QString, path);
    QFETCH(double, longest);

    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), "the resource is missing");
    const DecodedSound sound = decodeOggSound(file.readAll());
    QVERIFY2(sound.valid, "not an Ogg Vorbis stream");
    // Also guards the division below.
    QVERIFY(sound.rate > 0);
    const double seconds = double(sound.frames) / double(sound.rate);
    QVERIFY2(seconds >= 0.3 && seconds <= longest, qPrintable(QString::number(seconds)));
    // Loud enough to be heard, without clipping.
    QVERIFY2(sound.peak >= 0.25f && sound.peak < 1.0f, qPrintable(QString::number(sound.peak)));
    // A single click can reach the peak on its own; the mean level shows that the sound carries
    // on.
    QVERIFY2(sound.rms >= 0.02, qPrintable(QString::number(sound.rms)));
}

void TestProgramSounds::noTwoSoundsAreAlike()
{
    TProgramSettings settings;
    settings.setApplication(1);
    const QStringList files = allSoundFiles(settings);
    // The set keeps equal contents once, so one exact copy among the 48 files would leave 47
    // entries.
    QSet<QByteArray> contents;
    for (const QString &path : files) {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        contents.insert(file.readAll());
    }
    QCOMPARE(contents.size(), files.size());
}

KORVEL_TEST_GUILESS_MAIN(TestProgramSounds)
#include "tst_programsounds.moc"

#include "data/settings/programsettings.h"
#include "support/temporaryhome.h"

#include <QFile>
#include <QSet>
#include <QtTest>

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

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

constexpr int kAnswerSoundCount = 23;
// The settings' sound indexes of the start and finish sounds.
constexpr int kStartSound = -1;
constexpr int kFinishSound = -2;

// The Ogg stream read straight from the resource's bytes.
struct MemoryStream
{
    QByteArray bytes;
    qint64 position = 0;
};

size_t readStream(void *buffer, size_t size, size_t count, void *source)
{
    auto *stream = static_cast<MemoryStream *>(source);
    const qint64 wanted = qint64(size * count);
    const qint64 available = std::min(wanted, stream->bytes.size() - stream->position);
    std::memcpy(buffer, stream->bytes.constData() + stream->position, size_t(available));
    stream->position += available;
    return size_t(available) / size;
}

int seekStream(void *source, ogg_int64_t offset, int whence)
{
    auto *stream = static_cast<MemoryStream *>(source);
    const qint64 base = whence == SEEK_SET ? 0
                        : whence == SEEK_CUR ? stream->position
                                             : stream->bytes.size();
    if (base + offset < 0 || base + offset > stream->bytes.size())
        return -1;
    stream->position = base + offset;
    return 0;
}

long tellStream(void *source)
{
    return long(static_cast<MemoryStream *>(source)->position);
}

struct DecodedSound
{
    bool valid = false;
    long rate = 0;
    qint64 frames = 0;
    float peak = 0.0f;
    double rms = 0.0;
};

DecodedSound decode(const QByteArray &bytes)
{
    DecodedSound sound;
    MemoryStream stream{bytes, 0};
    const ov_callbacks callbacks{readStream, seekStream, nullptr, tellStream};
    OggVorbis_File file;
    if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0)
        return sound;
    const vorbis_info *info = ov_info(&file, -1);
    sound.rate = info->rate;
    double sumOfSquares = 0.0;
    qint64 samples = 0;
    float **pcm = nullptr;
    int section = 0;
    long frames = 0;
    while ((frames = ov_read_float(&file, &pcm, 4096, &section)) > 0) {
        for (int channel = 0; channel < info->channels; ++channel) {
            for (long i = 0; i < frames; ++i) {
                sound.peak = std::max(sound.peak, std::fabs(pcm[channel][i]));
                sumOfSquares += double(pcm[channel][i]) * pcm[channel][i];
            }
        }
        sound.frames += frames;
        samples += frames * info->channels;
    }
    sound.valid = frames == 0 && samples > 0;
    sound.rms = samples > 0 ? std::sqrt(sumOfSquares / double(samples)) : 0.0;
    ov_clear(&file);
    return sound;
}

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
    const DecodedSound sound = decode(file.readAll());
    QVERIFY2(sound.valid, "not an Ogg Vorbis stream");
    QVERIFY(sound.rate > 0);
    const double seconds = double(sound.frames) / double(sound.rate);
    QVERIFY2(seconds >= 0.3 && seconds <= longest, qPrintable(QString::number(seconds)));
    // Loud enough to be heard, without clipping.
    QVERIFY2(sound.peak >= 0.25f && sound.peak < 1.0f, qPrintable(QString::number(sound.peak)));
    QVERIFY2(sound.rms >= 0.02, qPrintable(QString::number(sound.rms)));
}

void TestProgramSounds::noTwoSoundsAreAlike()
{
    TProgramSettings settings;
    settings.setApplication(1);
    const QStringList files = allSoundFiles(settings);
    QSet<QByteArray> contents;
    for (const QString &path : files) {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        contents.insert(file.readAll());
    }
    QCOMPARE(contents.size(), files.size());
}

QTEST_GUILESS_MAIN(TestProgramSounds)
#include "tst_programsounds.moc"

/*
 * Checks the packed picture resources against the picture names in the seed database. initTestCase
 * fills two members, the names and the full paths of the lesson packs; the data function turns
 * each pack into a row, and the test registers that pack and loads both sizes of each picture. Qt
 * Test runs no test function once initTestCase has failed, so the later steps can count on both
 * lists being filled.
 */
#include "core/base/taskresult.h"
#include "data/db/mappedresourcefile.h"
#include "data/db/resourcesearchpaths.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/instrumentdata.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>

// The instrument pictures as the build packs them: every language's lesson
// pack holds, for every instrument of the seed catalogue that names a
// picture, the picture at 1x and @2x where the instrument widgets look for
// it, each with a drawing on it.
class TestInstrumentPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyNamedPictureIsPacked_data();
    void everyNamedPictureIsPacked();

private:
    QStringList m_imageNames;
    QStringList m_packs;
};

namespace {

// A drawing covers at least this share of its picture; a thin instrument
// lying diagonally covers a few times more.
constexpr double MinimumInkShare = 0.02;

// Counts the pixels that are at least half opaque and compares them with the share above: a 100x50
// picture needs 100 of them. A null picture would pass, as 0 >= 0, so the caller rules it out
// first.
bool hasInk(const QImage &picture)
{
    // The loop below reads each scan line as QRgb values, which holds only for a 32-bit format.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    qint64 inked = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) >= 128)
                ++inked;
        }
    }
    return inked >= MinimumInkShare * argb.width() * argb.height();
}

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

} // namespace

void TestInstrumentPictures::initTestCase()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TInstrumentData catalogue;
    TTaskResult result;
    QVERIFY2(catalogue.load(result, seed.database()), qPrintable(result.fullText()));
    for (const TInstrument *instrument : qAsConst(catalogue.instruments)) {
        if (!instrument->IMAGE_NAME.isEmpty())
            m_imageNames << instrument->IMAGE_NAME;
    }
    // With no names the picture loop would have nothing to check and would pass.
    QVERIFY(!m_imageNames.isEmpty());

    const QDir packs(resourcesFolder() + QStringLiteral("/lessons"));
    m_packs = packs.entryList({QStringLiteral("lessons-*.rcc")}, QDir::Files, QDir::Name);
    QVERIFY2(!m_packs.isEmpty(),
             qPrintable(packs.path() + QStringLiteral(" holds no lesson pack")));
    // entryList gives bare file names; registering a pack needs its path.
    for (QString &pack : m_packs)
        pack = packs.filePath(pack);
}

void TestInstrumentPictures::everyNamedPictureIsPacked_data()
{
    QTest::addColumn<QString>("pack");
    QTest::addColumn<QString>("language");
    for (const QString &pack : qAsConst(m_packs)) {
        // For "lessons-en.rcc" the base name is "lessons-en", and dropping the prefix leaves "en",
        // which also names the folder inside the pack.
        const QString language = QFileInfo(pack).completeBaseName().mid(qstrlen("lessons-"));
        QTest::newRow(qPrintable(language)) << pack << language;
    }
}

void TestInstrumentPictures::everyNamedPictureIsPacked()
{
    QFETCH(QString, pack);
    QFETCH(QString, language);
    TMappedResourceFile bundle;
    QVERIFY2(bundle.registerFile(pack), qPrintable(pack));

    // The folder the widgets name: the language's lesson root and
    // "images/instruments/".
    const QString folder = QStringLiteral(":/lessons/%1/images/instruments/").arg(language);
    // Faults are gathered over all the names, so that one run reports each bad picture instead of
    // stopping at the first.
    QStringList missing;
    QStringList badSizes;
    QStringList blank;
    for (const QString &name : qAsConst(m_imageNames)) {
        const QImage single(folder + name + QStringLiteral(".png"));
        const QImage dense(folder + name + QStringLiteral("@2x.png"));
        if (single.isNull() || dense.isNull()) {
            missing << name;
            // Size and ink mean nothing for a picture that did not load.
            continue;
        }
        // size() counts pixels, so a 40x30 picture needs an 80x60 partner.
        if (dense.size() != 2 * single.size()) {
            badSizes << QStringLiteral("%1 (%2 and %3)")
                            .arg(name, sizeText(single.size()), sizeText(dense.size()));
        }
        if (!hasInk(single) || !hasInk(dense))
            blank << name;
    }
    QStringList faults;
    if (!missing.isEmpty())
        faults << QStringLiteral("no picture at 1x and @2x: ") + missing.join(QStringLiteral(", "));
    if (!badSizes.isEmpty())
        faults << QStringLiteral("@2x not twice 1x: ") + badSizes.join(QStringLiteral(", "));
    if (!blank.isEmpty())
        faults << QStringLiteral("blank: ") + blank.join(QStringLiteral(", "));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

KORVEL_TEST_GUILESS_MAIN(TestInstrumentPictures)
#include "tst_instrumentpictures.moc"

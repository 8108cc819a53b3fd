/*
 * Checks how TContentFile maps a file extension to a kind and which extensions its import filters
 * list, both through static calls that need no database.
 */
#include "data/content/contentfile.h"
#include "support/testregistry.h"

#include <QTest>

class TestContentFileImport : public QObject
{
    Q_OBJECT

private slots:
    void kindForExtension_data();
    void kindForExtension();
    void importFileFilters();
};

void TestContentFileImport::kindForExtension_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("kind");
    QTest::newRow("MID") << QStringLiteral("MID") << int(TContentFile::KindMidi);
    QTest::newRow("kar") << QStringLiteral("kar") << int(TContentFile::KindMidi);
    QTest::newRow("Png") << QStringLiteral("Png") << int(TContentFile::KindImage);
    // The whole extension has to match: tif is unknown although tiff is an image, and the image
    // filter below leaves tif out as well.
    QTest::newRow("tif") << QStringLiteral("tif") << int(TContentFile::KindUnknown);
    QTest::newRow("tiff") << QStringLiteral("tiff") << int(TContentFile::KindImage);
    QTest::newRow("wav") << QStringLiteral("wav") << int(TContentFile::KindAudio);
    QTest::newRow("Opus") << QStringLiteral("Opus") << int(TContentFile::KindAudio);
    QTest::newRow("m4a") << QStringLiteral("m4a") << int(TContentFile::KindAudio);
    QTest::newRow("aac") << QStringLiteral("aac") << int(TContentFile::KindAudio);
    QTest::newRow("xml") << QStringLiteral("xml") << int(TContentFile::KindNotation);
    QTest::newRow("korml") << QStringLiteral("korml") << int(TContentFile::KindNotation);
    // Callers must pass the extension without its dot, since it is not trimmed off.
    QTest::newRow("leading dot") << QStringLiteral(".mid") << int(TContentFile::KindUnknown);
    QTest::newRow("empty") << QString() << int(TContentFile::KindUnknown);
}

void TestContentFileImport::kindForExtension()
{
    QFETCH(QString, suffix);
    QFETCH(int, kind);
    QCOMPARE(TContentFile::kindForExtension(suffix), kind);
}

void TestContentFileImport::importFileFilters()
{
    const QStringList filters = TContentFile::importFileFilters();
    // The group filters are compared first. Were the list empty, this check would fail and return
    // before first() is called on it.
    QCOMPARE(filters.mid(1),
             QStringList({QStringLiteral("MIDI (*.mid *.midi *.kar)"),
                          QStringLiteral("Sound (*.wav *.ogg *.opus *.mp3 *.mp4 *.m4a *.aac *.aif *.aiff *.caf)"),
                          QStringLiteral("Image (*.bmp *.gif *.ico *.jpg *.jpeg *.mng *.png *.tiff)"),
                          QStringLiteral("Notation (*.mxl *.korml *.xml)")}));
    // The first entry joins the patterns of the four groups, 3 + 10 + 8 + 3 = 24, in alphabetical
    // order and not by group. An extension added to a group therefore changes two expected texts.
    QCOMPARE(filters.first(),
             QStringLiteral("All supported files (*.aac *.aif *.aiff *.bmp *.caf *.gif *.ico *.jpeg *.jpg *.kar "
                            "*.korml *.m4a *.mid *.midi *.mng *.mp3 *.mp4 *.mxl *.ogg *.opus *.png *.tiff *.wav *.xml)"));
}

KORVEL_TEST_GUILESS_MAIN(TestContentFileImport)
#include "tst_contentfileimport.moc"

/*
 * Checks the lookup of a context name by index and the translation of a text within that context.
 * A small catalogue is compiled once and installed in the application before the first test, and
 * the translation rows rely on it. It holds two contexts, so the rows can show that a text is
 * translated only under its own.
 */
#include "core/base/contenttranslation.h"
#include "support/testregistry.h"
#include "support/translationfile.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

// Database texts translated through a real compiled catalogue.
class TestContentTranslation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void contextNames_data();
    void contextNames();
    void translations_data();
    void translations();

private:
    QTemporaryDir m_folder;
    // The application keeps only a pointer to an installed translator, so it lives as long as the
    // test object and is removed in cleanupTestCase().
    QTranslator m_translator;
};

void TestContentTranslation::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QString error;
    // An empty path means the compilation failed, and then the reason is in error.
    const QString qm = compileTranslation(m_folder.path(), QStringLiteral("content_de.qm"), R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>g_language.language_name</name>
    <message><source>German</source><translation>Deutsch</translation></message>
    <message><source>Français</source><translation>Französisch</translation></message>
</context>
<context>
    <name>c_tonality.tonality_name</name>
    <message><source>Major</source><translation>Dur</translation></message>
</context>
</TS>
)", &error);
    QVERIFY2(!qm.isEmpty(), qPrintable(error));
    QVERIFY(m_translator.load(qm));
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
}

void TestContentTranslation::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_translator);
}

void TestContentTranslation::contextNames_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");

    QTest::newRow("first") << 0 << "c_chopro_chord.chord_name_base";
    // The cast gives the value the exact type of the int column, which QTest compares when a row
    // is filled.
    QTest::newRow("metre types") << int(ccMeterTypeName) << "c_meter_type.meter_type_name";
    QTest::newRow("tempo ranges") << int(ccTempoRangeName) << "c_tempo_range.tempo_range_name";
    QTest::newRow("tonalities") << int(ccTonalityName) << "c_tonality.tonality_name";
    QTest::newRow("languages") << int(ccLanguageName) << "g_language.language_name";
    QTest::newRow("notation has no dot") << 73 << "notation_xml";
    QTest::newRow("report labels") << int(ccReportLabel) << "g_report_xml.report_xml";
    QTest::newRow("classical chord names") << int(ccChordUserNameClassical)
                                           << "c_chord_user.chord_name_classical";
    QTest::newRow("jazz chord names") << int(ccChordUserNameJazz)
                                      << "c_chord_user.chord_name_jazz";
    QTest::newRow("last: voicing names") << int(ccChordVoicingName)
                                         << "c_chord_voicing.voicing_name";
    // Indexes run from 0 to 77; outside them the expected name is a null string, which stands for
    // a null pointer in the test.
    QTest::newRow("one past the end") << 78 << QString();
    QTest::newRow("negative") << -1 << QString();
}

void TestContentTranslation::contextNames()
{
    QFETCH(int, index);
    QFETCH(QString, name);

    const char *context = contentContextName(index);
    // Compared first, so that a null pointer is never turned into a string.
    QCOMPARE(context == nullptr, name.isNull());
    if (context)
        QCOMPARE(QString::fromLatin1(context), name);
}

void TestContentTranslation::translations_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("translation");

    QTest::newRow("translated") << int(ccLanguageName) << "German" << "Deutsch";
    // The ç takes two bytes in UTF-8, so the lookup fails if the source text is passed on in
    // another encoding.
    QTest::newRow("non-ASCII source through UTF-8") << int(ccLanguageName) << "Français"
                                                    << "Französisch";
    // "Major" is in the catalogue, but only under the tonality context. Asked for under languages
    // it comes back unchanged, while the next row gets "Dur".
    QTest::newRow("other context keeps the text") << int(ccLanguageName) << "Major" << "Major";
    QTest::newRow("its own context") << int(ccTonalityName) << "Major" << "Dur";
    QTest::newRow("no translation") << int(ccLanguageName) << "Klingon" << "Klingon";
    QTest::newRow("empty text") << int(ccLanguageName) << "" << "";
    // A bad index gives a null string, unlike a text without translation, which is returned as it
    // is.
    QTest::newRow("index out of range") << 78 << "German" << QString();
    QTest::newRow("negative index") << -1 << "German" << QString();
}

void TestContentTranslation::translations()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QString, translation);

    const QString result = translateContentText(index, text);
    QCOMPARE(result, translation);
    // QString treats null and empty as equal, so the comparison above would also accept an empty
    // result for a bad index.
    if (translation.isNull())
        QVERIFY(result.isNull());
}

KORVEL_TEST_GUILESS_MAIN(TestContentTranslation)
#include "tst_contenttranslation.moc"

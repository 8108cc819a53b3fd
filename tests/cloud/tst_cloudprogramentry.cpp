#include "cloud/cloudprogramentry.h"
#include "data/settings/programsettings.h"

#include <QtTest>

class TestCloudProgramEntry : public QObject
{
    Q_OBJECT

private slots:
    void defaultEntryPermitsEverything();
    void allowedLanguages_data();
    void allowedLanguages();
    void settingsHoldThisApplicationsEntry();
};

void TestCloudProgramEntry::defaultEntryPermitsEverything()
{
    const TCloudProgramEntry entry;
    QCOMPARE(entry.programId, -1);
    QVERIFY(entry.show_help);
    QVERIFY(entry.custom_syllabi);
    QVERIFY(entry.show_testres_completion);
    QVERIFY(entry.checkres_test);
    QVERIFY(!entry.hasAllowedLanguages());
    // A switch of the settings file, not a right of the answer.
    QVERIFY(!entry.enable_audio_import);
}

void TestCloudProgramEntry::allowedLanguages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("languages");

    QTest::newRow("blanks and an empty item") << " en , ,fr " << QStringList{"en", "fr"};
    QTest::newRow("nothing") << "" << QStringList();
    QTest::newRow("only separators") << ", ," << QStringList();
    QTest::newRow("one") << "de_DE" << QStringList{"de_DE"};
}

void TestCloudProgramEntry::allowedLanguages()
{
    QFETCH(QString, text);
    QFETCH(QStringList, languages);

    TCloudProgramEntry entry;
    entry.allowedLanguages = QStringList{"xx"};
    entry.setAllowedLanguages(text);
    QCOMPARE(entry.allowedLanguages, languages);
    QCOMPARE(entry.hasAllowedLanguages(), !languages.isEmpty());
}

void TestCloudProgramEntry::settingsHoldThisApplicationsEntry()
{
    TProgramSettings settings;
    QCOMPARE(settings.currentCloudProgram.programId, -1);
    QVERIFY(settings.currentCloudProgram.show_help);
    settings.setApplication(1);
    QCOMPARE(settings.currentCloudProgram.programId, 1);
    settings.setApplication(0);
    QCOMPARE(settings.currentCloudProgram.programId, 0);
}

QTEST_GUILESS_MAIN(TestCloudProgramEntry)
#include "tst_cloudprogramentry.moc"

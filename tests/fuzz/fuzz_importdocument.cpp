// An exchange document of another installation, or anything that parses
// as XML, imported into a copy of the seed database inside a transaction
// that is rolled back after each input. Every question of the import is
// answered Yes, so replacements run too. The import fails only with its
// own error, and no input leaves a row of the tables it may write behind.

#include "core/base/taskresult.h"
#include "core/messageroutines.h"
#include "data/db/dbtransaction.h"
#include "data/db/resourcesearchpaths.h"
#include "data/db/sqlquery.h"
#include "exchange/xmlerror.h"
#include "exchange/xmlimport.h"
#include "fuzzinput.h"
#include "support/seeddatabase.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QStringList>

namespace {

// The import lets the event loop run before every row and asks its
// questions in message boxes.
void startApplication()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    // Kept to the end: the connection of the seed copy goes before it, not
    // in its destructor's clean-up.
    static int argc = 1;
    static char name[] = "fuzz_importdocument";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
    IMessageRoutines::setAnswerer([](QMessageBox *) { return QMessageBox::Yes; });
    // The seed copy comes from the database bundle of this build, not from
    // one beside the program.
    initResourceSearchPaths();
    QDir::setSearchPaths(QStringLiteral("database"), {QStringLiteral(KORVEL_FUZZ_RESOURCES)});
}

// The tables the import's handlers write, with their row counts.
QList<int> writtenTableRows(const QSqlDatabase &database)
{
    QList<int> counts;
    TTaskResult result;
    TSqlQuery query(database);
    for (const char *table :
         {"C_CHORD", "C_CHORD_CONTEXT_L", "C_CHORD_USER", "C_CHORD_VOICING", "C_CHORD_SYMBOL",
          "C_SCALE", "C_SCALE_HOMEKEYS", "C_CHORDSCALE_RELATION", "C_CONCEPT", "C_TERM",
          "G_DRILL_OPTIONS", "G_DRILL_SOLFEGE", "G_DRILL_CHORD_SYMBOL", "G_DRILL_TIME_SIG_GROUPING",
          "G_USER", "G_CLASS", "G_SYLLABUS", "G_SYLLABUS_COUNTRY", "G_LEVEL", "G_COURSE",
          "G_COURSE_ENTRY", "G_COURSE_ENTRY_DRILL", "G_COURSE_COUNTRY",
          "G_COURSE_ENTRY_QUESTION", "G_COURSE_TIMESLOT", "G_COURSE_CLASS", "L_INTERVAL", "L_SCALE", "L_CHORD",
          "L_RHYTHM_TIME", "L_RHYTHM_FRAGMENT", "V_INTCOM", "V_INTREC", "V_SCA", "V_CHOREC"})
        counts << (query.exec(result, QStringLiteral("SELECT COUNT(*) FROM ") + table)
                           && query.next()
                       ? query.valueIntAt(0)
                       : -1);
    return counts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    startApplication();
    static SeedDatabase seed;
    if (!seed.isValid())
        qFatal("The seed copy does not open: %s", qPrintable(seed.errorText()));
    static const QList<int> seedRows = writtenTableRows(seed.database());

    QDomDocument document;
    if (!document.setContent(TFuzzInput(data, size).bytes(), false))
        return 0;
    {
        TDbTransaction transaction(seed.database());
        fuzzCheck(transaction.hasBegun(), "the transaction of the input begins");
        TXmlImport importer(seed.database(), nullptr);
        importer.setDocument(document);
        try {
            importer.ImportDocument({TXmlImport::courseRoot, TXmlImport::syllabusRoot,
                                     TXmlImport::testRoot, TXmlImport::transferRoot});
        } catch (const EXmlError &error) {
            fuzzCheck(error.code() >= EXmlError::GeneralFailure
                          && error.code() <= EXmlError::WrongRoot,
                      "an import fails with a code of the file, never as cancelled");
            fuzzCheck(!error.message().isEmpty(), "a failure says what failed");
        }
    }
    fuzzCheck(writtenTableRows(seed.database()) == seedRows, "no input leaves a row behind");
    return 0;
}

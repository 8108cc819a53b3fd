/*
 * Checks that saving content files reports which step failed and that a failure leaves neither
 * half-written rows nor a changed list. Each case saves a new file, alone or in a list with a file
 * marked deleted, on a connection that is free, already in a transaction, or closed. It then
 * compares the outcome, the error text, the stored rows and the list. The outer transaction must
 * end before the rows are read, since its rollback is part of what is checked.
 */
#include "core/base/taskresult.h"
#include "data/content/contentfilelist.h"
#include "data/content/libraryrecordsstore.h"
#include "data/db/dbtransaction.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>
#include <optional>

class TestLibraryRecordsStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writesNameTheStepThatFailed_data();
    void writesNameTheStepThatFailed();

private:
    // A QSqlDatabase is a handle, so closing the one returned here closes the connection for other
    // holders too.
    QSqlDatabase database() const { return m_seed->database(); }
    // The names of the planted and the new file as stored.
    QStringList storedNames(int newFile) const;

    std::unique_ptr<SeedDatabase> m_seed;
};

namespace {

// Shared by the inserted row, the list entry that deletes it and the queries.
const int plantedFile = 900001;

// In both states other than Free an outer transaction is begun first. For Closed the connection is
// then shut beneath it.
enum Connection { Free, InATransaction, Closed };

} // namespace

// Needed to pass the enums through QTest::addColumn and QFETCH. The macro has to stand at global
// scope, hence outside the unnamed namespace.
Q_DECLARE_METATYPE(Connection)
Q_DECLARE_METATYPE(TLibraryRecordsStore::Outcome)

void TestLibraryRecordsStore::init()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    QCOMPARE(m_seed->exec(QStringLiteral("insert into C_CONTENT_FILE (FILE_NUM, FILE_NAME, "
                                         "CONTENT_TYPE, EDITABLE) values (%1, 'old.korml', 3, 1)")
                              .arg(plantedFile)),
             QString());
}

void TestLibraryRecordsStore::cleanup()
{
    m_seed.reset();
}

// Sorted by name, so with both files present the new one comes before the old one.
QStringList TestLibraryRecordsStore::storedNames(int newFile) const
{
    return queryRows(database(), QStringLiteral("select FILE_NAME from C_CONTENT_FILE where "
                                                "FILE_NUM in (%1, %2) order by FILE_NAME")
                                     .arg(plantedFile)
                                     .arg(newFile));
}

// A new file with its default extract, and for the whole list the planted
// file deleted, written in one transaction: all of it stands, or after a
// failed commit and the outer rollback none of it, the deleted file still
// in the list to be deleted again. On a closed connection the write itself
// fails.
void TestLibraryRecordsStore::writesNameTheStepThatFailed_data()
{
    QTest::addColumn<bool>("wholeList");
    QTest::addColumn<Connection>("connection");
    QTest::addColumn<TLibraryRecordsStore::Outcome>("outcome");
    QTest::newRow("list") << true << Free << TLibraryRecordsStore::Written;
    QTest::newRow("file") << false << Free << TLibraryRecordsStore::Written;
    QTest::newRow("list in a transaction")
        << true << InATransaction << TLibraryRecordsStore::CommitFailed;
    QTest::newRow("file in a transaction")
        << false << InATransaction << TLibraryRecordsStore::CommitFailed;
    QTest::newRow("list when closed") << true << Closed << TLibraryRecordsStore::WriteFailed;
    QTest::newRow("file when closed") << false << Closed << TLibraryRecordsStore::WriteFailed;
}

void TestLibraryRecordsStore::writesNameTheStepThatFailed()
{
    QFETCH(bool, wholeList);
    QFETCH(Connection, connection);
    QFETCH(TLibraryRecordsStore::Outcome, outcome);
    TTaskResult result;
    // Must happen while the connection is still open, as the new file is created with the
    // database. The test closes it only later.
    std::unique_ptr<TContentFile> created(TContentFile::createNew(result, database()));
    QVERIFY2(created, qPrintable(result.fullText()));
    created->FILE_NAME = QStringLiteral("new.korml");
    created->CONTENT_TYPE = TContentFile::KindNotation;
    // Noted now, because the queries below need the number whatever becomes of the object.
    const int newFile = created->FILE_NUM;
    TContentFileList files;
    // Stands for the row inserted by init(). The number says which row, and the flag tells the
    // store to delete it.
    auto *planted = new TContentFile;
    planted->FILE_NUM = plantedFile;
    planted->deleted = true;
    files.append(planted);
    // Remembered before release() empties the smart pointer, for the cases that save this file
    // alone.
    TContentFile *file = created.get();
    files.append(created.release());

    const TLibraryRecordsStore store(database());
    {
        // The block ends the outer transaction. Nothing commits it, so leaving the block undoes
        // what was written inside it, and the rows read afterwards show what really stands.
        std::optional<TDbTransaction> outer;
        if (connection != Free)
            outer.emplace(database());
        if (connection == Closed)
            database().close();
        QCOMPARE(wholeList ? store.save(result, files) : store.save(result, *file), outcome);
        // An error text must be there exactly when the outcome is not Written, so a failure is
        // never silent and a success leaves no message.
        QCOMPARE(result.fullText().isEmpty(), outcome == TLibraryRecordsStore::Written);
    }
    // There is no open connection left to query, so outcome and error text are all that is
    // checked.
    if (connection == Closed)
        return;
    const int extracts = queryRows(database(), QStringLiteral("select EXTRACT_NUM from "
                                                               "C_CONTENT_EXTRACT where "
                                                               "FILE_NUM = %1")
                                                    .arg(newFile))
                             .size();
    if (outcome != TLibraryRecordsStore::Written) {
        QCOMPARE(storedNames(newFile), QStringList{"old.korml"});
        QCOMPARE(extracts, 0);
        // The deleted file is still listed next to the new one, so a later save can try again.
        QCOMPARE(files.size(), 2);
    } else if (wholeList) {
        QCOMPARE(storedNames(newFile), QStringList{"new.korml"});
        QCOMPARE(extracts, 1);
        // After a successful save the deleted file has left the list, and just the new one
        // remains.
        QCOMPARE(files.size(), 1);
    } else {
        // Saving one file must not touch the other entries: the planted row stays although its
        // entry is marked deleted.
        QCOMPARE(storedNames(newFile), QStringList({"new.korml", "old.korml"}));
        QCOMPARE(extracts, 1);
    }
}

KORVEL_TEST_GUILESS_MAIN(TestLibraryRecordsStore)
#include "tst_libraryrecordsstore.moc"

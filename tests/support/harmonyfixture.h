#ifndef TESTS_SUPPORT_HARMONYFIXTURE_H
#define TESTS_SUPPORT_HARMONYFIXTURE_H

#include "support/firebirdtestdatabase.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A fresh embedded database with the chord-progression tables, the small
// record set of tests/theory/generators/harmony/fixture/rows.sql and the
// extra statements run after it. The paths are given from the test's source
// folder (KORVEL_TEST_SOURCE_DIR as seen from the test program).
class HarmonyFixture
{
    Q_DISABLE_COPY(HarmonyFixture)

public:
    // Null, with a warning naming the failure, when a script fails.
    static std::unique_ptr<FirebirdTestDatabase>
    create(const QString &schemaPath, const QString &rowsPath, const QStringList &statements);
};

#endif // TESTS_SUPPORT_HARMONYFIXTURE_H

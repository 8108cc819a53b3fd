#ifndef TESTS_SUPPORT_LOADEDREPORTCATALOGUE_H
#define TESTS_SUPPORT_LOADEDREPORTCATALOGUE_H

#include <QSqlDatabase>
#include <QString>

// The process-wide report catalogue read from a database, as the start-up
// data load reads it, for the tests that prepare report requests; emptied
// again when the object goes.
class LoadedReportCatalogue
{
    Q_DISABLE_COPY(LoadedReportCatalogue)

public:
    explicit LoadedReportCatalogue(const QSqlDatabase &database);
    // The seed's catalogue, read from a seed copy of its own.
    LoadedReportCatalogue();
    ~LoadedReportCatalogue();

    bool isValid() const { return m_errorText.isEmpty(); }
    const QString &errorText() const { return m_errorText; }

private:
    QString m_errorText;
};

#endif // TESTS_SUPPORT_LOADEDREPORTCATALOGUE_H

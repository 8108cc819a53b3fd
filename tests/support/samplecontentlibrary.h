#ifndef TESTS_SUPPORT_SAMPLECONTENTLIBRARY_H
#define TESTS_SUPPORT_SAMPLECONTENTLIBRARY_H

#include <QSqlDatabase>
#include <QString>

class TContentExtract;
class TContentFile;

// Fills the process-wide content catalogue with media files made in
// memory, each with its default extract; the catalogue is emptied when the
// object goes. Extract numbers are registered in the catalogue's index.
class SampleContentLibrary
{
    Q_DISABLE_COPY(SampleContentLibrary)

public:
    SampleContentLibrary();
    ~SampleContentLibrary();

    // A file of the kind whose default extract has number extractNum and
    // spans bars (notation) or seconds.
    TContentFile *addFile(int fileNum, int kind, const QString &title, int extractNum,
                          int length = 8);
    // A further extract of the file from bar (or second) start to end.
    TContentExtract *addExtract(TContentFile *file, int extractNum, const QString &name,
                                int start, int end);
    // Writes every file and extract of the catalogue as new rows in one
    // transaction, as the library's own save does; empty on success, else
    // the error.
    static QString store(const QSqlDatabase &database);
};

#endif // TESTS_SUPPORT_SAMPLECONTENTLIBRARY_H

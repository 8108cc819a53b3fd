#ifndef EXCHANGE_XMLERROR_H
#define EXCHANGE_XMLERROR_H

#include <QString>

class TTaskResult;

// The failure of every step of an exchange file's export or import, thrown
// by value and caught by reference at the entry points alone, which turn it
// into the text the page shows.
class EXmlError
{
public:
    enum Code : int {
        // Any failure of an export, an import or the file.
        GeneralFailure = 0,
        // The file's database version does not fit this database.
        VersionMismatch = 1,
        // The file's root element is not one the import expects.
        WrongRoot = 2,
        Cancelled = 3
    };

    explicit EXmlError(const QString &message, int code = GeneralFailure);
    // The context, a line feed and the result's message; the detail (for a
    // database failure the statement) stays out of what the user reads.
    EXmlError(const QString &context, const TTaskResult &result);

    const QString &message() const { return m_message; }
    int code() const { return m_code; }

private:
    QString m_message;
    int m_code;
};

#endif // EXCHANGE_XMLERROR_H

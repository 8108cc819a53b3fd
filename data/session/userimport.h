#ifndef DATA_SESSION_USERIMPORT_H
#define DATA_SESSION_USERIMPORT_H

#include "core/base/inttextlist.h"

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

#include <functional>

class TProgramSettings;
class TTaskResult;

// Students from a CSV file in UTF-8 (with or without a byte-order mark): a
// header line naming the columns, then one student per line. Every line is
// checked before any is stored, each line that breaks a rule named by its
// line in the file; unless the refused lines are to be left out, one of
// them stops the import and nothing is stored. Lines whose login name
// exists, on file or on an earlier line, are skipped and counted; the
// others are stored together in one transaction. Login names are stored in
// capitals, first and last names as written.
class TUserImport
{
    Q_DECLARE_TR_FUNCTIONS(TUserImport)

public:
    enum Column {
        LoginName = 0,
        Password = 1,
        ClassName = 2,
        FirstName = 3,
        LastName = 4,
        Email = 5,
        Voice = 6,
        ThisApplication = 7,
        SiblingApplication = 8,
        ExternalId = 9,
        columnKindCount = 10
    };

    // One data line taken apart.
    struct Line
    {
        int lineNumber = 0;
        QString texts[columnKindCount];
        // From the application columns, or the defaults without them.
        bool thisApplication = true;
        bool siblingApplication = true;
    };

    // A data line that breaks a rule: its number in the file (the header
    // is line 1) and why, beginning "Line <number>:".
    struct LineProblem
    {
        int lineNumber = 0;
        QString message;
    };

    // Told the lines done of all data lines.
    using Progress = std::function<void(int done, int total)>;

    TUserImport();

    bool readFile(TTaskResult &result, const QString &fileName);
    // Empty when the header is usable, else what is wrong with it.
    QString parseHeader();
    QStringList headerLabels() const;
    // Inserts the users; true when every data line was inserted or skipped
    // (or, with skipRefusedLines, refused and counted in refusedCount),
    // false with nothing inserted otherwise.
    bool import(TTaskResult &result, const QSqlDatabase &database,
                const Progress &progress = Progress());

    // Takes every data line apart: those that pass into parsed, the others'
    // problems into problems, both in file order. Needs no database:
    // maxLengths hold the limits.
    void parseLines(QList<Line> &parsed, QList<LineProblem> &problems,
                    const TProgramSettings &settings) const;
    // The database's limits into maxLengths, before parseLines.
    void fillMaxLengths(const QSqlDatabase &database);

    // The kind of a header in any letter case; the export's CLASS_NAME and
    // VOICE_NAME are CLASS and VOICE. -1 for no kind.
    static int columnOf(const QString &header);
    static QString columnName(int kind);
    static bool isCloudOnlyColumn(int kind);

    TIntTextList knownClasses;
    QList<int> columns;
    int defaultClass = 1;
    bool defaultVelmora = true;
    bool defaultDravenix = true;
    bool mustChangePassword = false;
    QStringList lines;
    bool useInstrumentForDrills = false;
    QVector<int> maxLengths;
    int ignoredCount = 0;
    int insertedCount = 0;
    // Whether the lines that break a rule are left out of the import.
    bool skipRefusedLines = false;
    int refusedCount = 0;

private:
    // The line's message, or empty when it passes.
    QString parseLine(int lineNumber, const QString &text, const TProgramSettings &settings,
                      Line &line) const;
    // Takes out the lines whose login name is taken, counting them.
    bool dropDuplicates(TTaskResult &result, const QSqlDatabase &database, QList<Line> &students);
    // Inserts the user of one line.
    bool storeLine(TTaskResult &result, const QSqlDatabase &database, const Line &line,
                   const QString &passwordHash);
};

#endif // DATA_SESSION_USERIMPORT_H

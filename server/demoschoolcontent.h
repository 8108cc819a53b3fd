#ifndef SERVER_DEMOSCHOOLCONTENT_H
#define SERVER_DEMOSCHOOLCONTENT_H

#include <QDate>
#include <QDomDocument>
#include <QString>
#include <QStringList>

class TTaskResult;

// The sample course and test of the demo school: exchange files kept with
// the service (resources/demo/), imported through the program's own import
// as a teacher's file would be, each linked to the school's class and
// open from the day they are imported for a year.
class TDemoSchoolContent
{
public:
    static const QString courseFile;
    static const QString testFile;
    static constexpr int openYears = 1;

    TDemoSchoolContent() = delete;

    // The files in the order they are imported.
    static QStringList files();
    // Imports both into the school; false with the error in the result.
    static bool import(TTaskResult &result, const QString &code, const QDate &today);
    // The file's document with each timeslot made a range of dates from
    // today for openYears; a null document with the error in the result
    // when the file cannot be read.
    static QDomDocument document(TTaskResult &result, const QString &fileName,
                                 const QDate &today);
};

#endif // SERVER_DEMOSCHOOLCONTENT_H

#ifndef DATA_TOPICS_SYLLABUSLIST_H
#define DATA_TOPICS_SYLLABUSLIST_H

#include "core/base/inttext.h"
#include "data/db/datarecordlist.h"
#include "data/topics/syllabus.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QStringList>

#include <functional>

class QSqlDatabase;
class TTaskResult;
class TTopicManager;

// Every syllabus the program knows, with its drill options, levels per
// topic and countries, read in a few set-based queries. It answers which
// syllabi to offer, copies a syllabus through the database and carries
// terminology changes into the syllabi that follow the settings.
//
// The selection argument which is 0 for all syllabi, 1 for the built-in
// ones only, 2 for the school's own ones only.
class TSyllabusList : public TDataRecordList<TSyllabus>
{
    Q_DECLARE_TR_FUNCTIONS(TSyllabusList)

public:
    enum Which { AllSyllabi = 0, BuiltInSyllabi = 1, OwnSyllabi = 2 };
    // Never read unless asked for.
    static const int ExcludedSyllabusNum = 3;

    TSyllabusList() = default;

    // How a read takes the syllabi's levels: with the rest, or at each
    // syllabus's first need of them (TSyllabus::readPendingLevels), from
    // the same connection. The levels grow with the school's syllabi and a
    // page needs those of one syllabus at a time.
    enum LevelRead { LevelsNow, LevelsWhenNeeded };

    bool reload(TTaskResult &result, const QSqlDatabase &database,
                const QSharedPointer<TTopicManager> &manager, bool includeSyllabus3,
                LevelRead levels = LevelsNow);
    // The selects reload runs on its database, in its order, for a
    // connection to read them ahead in one request.
    static QStringList reloadStatements(bool includeSyllabus3, LevelRead levels = LevelsNow);
    // Appends the selected syllabi (syllabusNum 0: any number).
    bool read(TTaskResult &result, const QSqlDatabase &database,
              const QSharedPointer<TTopicManager> &manager, bool includeSyllabus3, int which,
              int syllabusNum, LevelRead levels = LevelsNow);
    // The levels of that syllabus, of the topics the manager knows,
    // appended to those it holds.
    static bool readLevelsOf(TTaskResult &result, const QSqlDatabase &database,
                             const QSharedPointer<TTopicManager> &manager, TSyllabus &syllabus);
    // The select readLevelsOf runs.
    static QString levelsOfStatement(int syllabusNum);
    // The conditions on a syllabus list's alias s, joined by " and ", after a
    // blank, the joiner and a blank (the joiner left out when empty), with a
    // final blank; empty without a condition. The conditions: that syllabus
    // when syllabusNum is not 0; not syllabus 3 unless includeSyllabus3; the
    // built-in syllabi for kind BuiltInSyllabi, the school's own for
    // OwnSyllabi.
    static QString syllabusListFilter(const QString &joiner, bool includeSyllabus3, int kind,
                                      int syllabusNum);
    // The selects read runs, in its order.
    static QStringList readStatements(bool includeSyllabus3, int which, int syllabusNum,
                                      LevelRead levels = LevelsNow);

    void translate();
    TSyllabus *findSyllabus(int syllabusNum) const;
    QString syllabusName(int syllabusNum) const;
    // The shown notice; empty when the syllabus is not in the list.
    QString copyrightMessage(int syllabusNum) const;
    void sortByName();
    // The row of another syllabus, not marked deleted, with that name in any
    // letter case; -1 when there is none.
    int indexOfName(int syllabusNum, const QString &name) const;
    // The next key of G_SYLLABUS; below 1 on failure.
    static int newSyllabusNumber(TTaskResult &result, const QSqlDatabase &database);
    // The number of the new copy; 0 on failure.
    int copySyllabus(TTaskResult &result, const QSqlDatabase &database,
                     const QSharedPointer<TTopicManager> &manager, int syllabusNum);

    QList<TIntText> availableSyllabi(const QString &country, int which, int topicNum,
                                     bool skipUntranslated) const;
    QList<TIntText> allSyllabusChoices(int which, bool skipUntranslated) const;
    QList<TIntText> copyTargets(int syllabusNum) const;
    // The shown name of a syllabus with a level of the topic; empty when
    // none uses it.
    QString syllabusUsingTopic(int topicNum) const;
    void rhythmNamesBySyllabus(QMap<int, int> &out) const;
    void translatedSyllabusNumbers(QList<int> &out) const;

    // Rewrites the terminology of the syllabi that follow the settings, in
    // their drill options and level settings; the caller owns the
    // transaction. The list changes only when every statement ran.
    bool changeTerminology(TTaskResult &result, const QSqlDatabase &database,
                           int rhythmTerminology, bool choproLetters, int oldCadenceTerminology,
                           int newCadenceTerminology);

private:
    bool isOffered(const TSyllabus &syllabus, const QString *country, int which, int topicNum,
                   bool skipUntranslated) const;
    QList<TIntText> offered(const QString *country, int which, int topicNum,
                            bool skipUntranslated) const;
    static QString syllabusRowsStatement(const QString &where);
    static QStringList drillOptionStatements(const QString &where);
    static QString levelsStatement(const QString &where);
    static QString countriesStatement(const QString &where);
    bool readSyllabusRows(TTaskResult &result, const QSqlDatabase &database,
                          const QString &where);
    bool readDrillOptions(TTaskResult &result, const QSqlDatabase &database,
                          const QString &where);
    bool readLevels(TTaskResult &result, const QSqlDatabase &database,
                    const QSharedPointer<TTopicManager> &manager, const QString &where);
    // The levels of the statement's rows, each under the syllabus owner
    // finds for its number, if any.
    static bool readLevelRows(TTaskResult &result, const QSqlDatabase &database,
                              const QSharedPointer<TTopicManager> &manager,
                              const QString &statement,
                              const std::function<TSyllabus *(int)> &owner);
    // The countries of the built-in syllabi: only they are offered by
    // country.
    bool readCountries(TTaskResult &result, const QSqlDatabase &database, const QString &where);
};

#endif // DATA_TOPICS_SYLLABUSLIST_H

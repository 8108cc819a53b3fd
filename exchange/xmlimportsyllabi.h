#ifndef EXCHANGE_XMLIMPORTSYLLABI_H
#define EXCHANGE_XMLIMPORTSYLLABI_H

#include "data/topics/levellist.h"
#include "exchange/xmlimportrole.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QDomNode>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class TTopicManager;

// The syllabi of an exchange file with their levels and the levels' detail
// rows, rows of older files converted, and the level fix-ups that wait
// until the import's rows are in. The importer asks the teacher's
// questions and shows progress. Its steps throw EXmlError.
class TXmlImportSyllabi : public TXmlImportRole
{
    // The importer's messages, under the importer's translations.
    Q_DECLARE_TR_FUNCTIONS(TXmlImport)

public:
    using TKeyMap = QHash<int, int>;

    // Out of line, where the topic manager is complete.
    TXmlImportSyllabi(TXmlImport &importer, TSqlQuery &query, TTaskResult &result,
                      TXmlImportKeys &keys, TXmlRowWriter &rows);
    ~TXmlImportSyllabi();

    // The user an imported syllabus is made by; 0 for none.
    void setImportingUser(int userNum) { m_importingUser = userNum; }

    // Returns the key of the syllabus stored as the one the file is named
    // for, TXmlImport::noKey for none.
    int ImportSyllabus(const QDomNode &node);
    void InputSyllabusSub(QDomElement &element, int syllabusNum, int drillOptionsNum);
    void InputLevel(QDomElement &element, int syllabusNum, int drillOptionsNum);
    void ReplaceSyllabus(int oldKey, int newKey, const QString &name);
    void setSyllabusCreator(QDomElement &element) const;

    // A level's detail rows, rows of older files converted.
    void InsertSubLevel(QDomElement &element, int newLevelKey);
    void InsertIntervalGroup(const QDomElement &element, int group);
    void RemoveIntervalColumns(QDomElement &element, const QString &furtherNames);
    void FixupChordScale(QDomElement &element, int newLevelKey, const QString &expectedName,
                         const QString &keyColumn);

    // The fix-ups of levels that wait for the rows they refer to.
    void UpdatePultapAccuracy();
    void UpdateTuplets();

private:
    // Refuses a detail row of a table that the level's topic does not name.
    void checkLevelTable(const QString &table, int levelKey);
    // Refuses a level's library question that is the school's own or that
    // this installation lacks.
    void refuseMissingLevelQuestion(const QDomElement &element);
    void convertRhythmTime(QDomElement &element, int newLevelKey);
    void convertLevelRow(QDomElement &element, int newLevelKey);
    void convertStartVariants(QDomElement &element);
    int skipBuiltInSyllabus(QDomElement &element, bool syllabusFile);
    int importSyllabusDrillOptions(QDomElement &syllabus);

    int m_importingUser = 0;
    // The levels of the syllabus of the imported one's name.
    TLevelList m_existingLevels;
    bool m_intervalExtended = false;
    bool m_intervalWithUnison = false;
    QString m_intervalPrefix;
    // A level to its pulse-tapping accuracy, pending until its rows are in.
    TKeyMap m_pultapAccuracy;
    // An existing level to the imported one that takes its place.
    TKeyMap m_levelReplacements;
    // Each imported level's topic, whose tables its detail rows go to.
    TKeyMap m_levelTopics;
    std::unique_ptr<TTopicManager> m_topics;
    struct TTupletRow
    {
        int levelNum;
        int timeSigNum;
        int rhythmNum;
    };
    QList<TTupletRow> m_tupletRows;
};

#endif // EXCHANGE_XMLIMPORTSYLLABI_H

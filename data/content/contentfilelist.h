#ifndef DATA_CONTENT_CONTENTFILELIST_H
#define DATA_CONTENT_CONTENTFILELIST_H

#include "core/base/inttextlist.h"
#include "data/content/contentfile.h"
#include "data/content/musicperioditem.h"
#include "data/content/namedreferenceitem.h"
#include "data/db/datarecordlist.h"
#include "data/db/ownedpointerlist.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class TTaskResult;

// The media library in memory: every content file with its extracts, an
// index of the extracts by number, the translated kind names and the
// ensembles, genres and periods offered as choices. With the local stock
// data setting the built-in rows come from the local stock database and
// the school's own from the main one.
class TContentFileList : public TDataRecordList<TContentFile>
{
    Q_DECLARE_TR_FUNCTIONS(TContentFileData)

public:
    // Which rows a reading pass takes.
    enum Rows { AllRows, BuiltInRows, OwnRows };

    TContentFileList() = default;
    ~TContentFileList() override;

    // Empties the catalogue and reads it; false with the error of the
    // first failing pass, the rows read before it kept.
    bool read(TTaskResult &result, const QSqlDatabase &database);
    // The selects read runs on its database, in its order, for a connection
    // to read them ahead in one request.
    static QStringList readStatements();
    bool readPass(TTaskResult &result, const QSqlDatabase &database, Rows rows);
    // Kind names, translations and order; also after a change of language.
    void finishRead();
    // Deletes the reference items, empties the extract index, then deletes
    // the files. The kind names stay.
    void clearAll();

    TContentFile *findFile(int fileNum) const;
    int indexOfFile(int fileNum) const;
    int indexOfTitle(int exceptFileNum, const QString &title) const;
    TIntTextList fileChoices() const;
    // Files of the kind (every kind for 0) that match the text, by name.
    TIntTextList fileChoices(int kind, const QString &text) const;
    bool validate(TTaskResult &result) const;
    void sort();

    // The extract index.
    TContentExtract *findExtract(int extractNum) const;
    void registerExtract(TContentExtract *extract);
    // Takes the number out of the index when it stands for that extract.
    void unregisterExtract(const TContentExtract *extract);
    TIntTextList extractChoices(int kind) const;
    TContentExtract *findSearchExtract(int questionNum) const;

    // The kind name of the process-wide catalogue; a kind outside the five
    // counts as unknown, and every name is empty until the first read.
    static QString kindName(int contentType);
    QString kindNameOf(int contentType) const;
    static TIntTextList kindChoices(bool includeUnknown);
    void rebuildKindNames();

    TIntTextList ensembleChoices() const;
    TIntTextList genreChoices() const;
    TIntTextList musicPeriodChoices() const;
    QString ensembleName(int number) const;
    QString genreName(int number) const;
    QString periodName(int number) const;

    const TOwnedPointerList<TNamedReferenceItem> &ensembles() const { return m_ensembles; }
    const TOwnedPointerList<TNamedReferenceItem> &genres() const { return m_genres; }
    const TOwnedPointerList<TMusicPeriodItem> &periods() const { return m_periods; }

private:
    // The selects of a pass, in its order.
    static QStringList passStatements(Rows rows);
    bool readFiles(TTaskResult &result, const QSqlDatabase &database, const QString &statement);
    bool readExtracts(TTaskResult &result, const QSqlDatabase &database,
                      const QString &statement);
    bool readReferenceLists(TTaskResult &result, const QSqlDatabase &database);
    void sortReferenceLists();

    TOwnedPointerList<TNamedReferenceItem> m_ensembles;
    TOwnedPointerList<TNamedReferenceItem> m_genres;
    TOwnedPointerList<TMusicPeriodItem> m_periods;
    QHash<int, QString> m_kindNames;
    QHash<int, TContentExtract *> m_extractIndex;
};

// The process-wide catalogue; empty until the start-up data load reads it.
TContentFileList &contentFiles();

#endif // DATA_CONTENT_CONTENTFILELIST_H

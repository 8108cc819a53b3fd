#ifndef THEORY_CATALOGUES_CHORD_H
#define THEORY_CATALOGUES_CHORD_H

#include "data/db/datarecord.h"
#include "theory/catalogues/chordcontextlink.h"
#include "theory/catalogues/chordcontextlist.h"
#include "theory/catalogues/chordsymbollist.h"
#include "theory/catalogues/chordvoicinglist.h"
#include "theory/notes/midiplaynote.h"
#include "theory/scadeg.h"
#include "theory/tonality.h"

#include <QCoreApplication>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// A chord of the catalogue: its C_CHORD row with its names (C_CHORD_USER),
// voicings, symbols and the contexts it may appear in. Texts of a built-in
// chord are held as stored and as shown in the user's language.
//
// Link rows are rewritten only when the links differ from those last read
// or written; what counts as written changes at the commit of the
// surrounding transaction guard, so a save retried after a rollback writes
// the links again.
class TChord : public TDataRecord
{
    Q_DECLARE_TR_FUNCTIONS(TChord)

public:
    // The stored classical and jazz names, and as shown: a built-in chord's
    // in the program's language.
    enum NameKind {
        ShownName = 0,
        StoredName = 1,
        ClassicalName = 2,
        JazzName = 3,
        ShownClassicalName = 4,
        ShownJazzName = 5
    };

    TChord();
    // A complete copy that owns its own symbols and voicings and shares the
    // catalogue's contexts; it waits for no transaction of the original.
    TChord(const TChord &other);
    TChord &operator=(const TChord &) = delete;

    // The first broken rule as a message, empty when the chord may be saved.
    QString check(const QSqlDatabase &database) const;
    // The chord ready to play: its notes, or one of its enabled voicings
    // chosen at random; broken plays them one after the other.
    QList<TMidiPlayNote> noteList(bool fromVoicing, bool broken, bool ascending) const;
    // The name for a chord-name terminology (2 classical, 3 jazz).
    QString displayName(int terminology) const;
    QString nameOfKind(int kind) const;
    // A shown kind sets the stored name of its kind.
    void setNameOfKind(int kind, const QString &text);

    bool hasSymbols() const { return !symbols.isEmpty(); }
    bool hasVoicings() const { return !voicings.isEmpty(); }

    // Working contexts, chosen by level code.
    TChordContext *randomContext() const;
    void addContext(TChordContext *context);
    void clearContexts();
    void setContexts(const TChordContextList &list);
    void ensureContexts();
    QList<TTonalityClass::Type> contextTonalities() const;

    // Context links.
    QList<TChordContextLink> linksOfTonality(int tonality) const;
    void setContexts(int tonality, const QList<TChordContextLink> &newLinks,
                          int defaultContextNum);
    static int indexOfLink(const QList<TChordContextLink> &list, int contextNum);
    TScaDeg defaultContextDegree(int tonality) const;
    static void sortLinks(QList<TChordContextLink> &list);

    static int nameLength(const QSqlDatabase &database);
    static int descriptionLength(const QSqlDatabase &database);

    bool isDirty() const override;
    bool save(TTaskResult &result, TSqlQuery &query) override;
    QString keyText() const override;
    QString tableName() const override;
    QStringList excludedColumns() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    TChordContextList contexts{false};
    QString name;
    QString untranslatedName;
    QString CHORD_NAME_CLASSICAL;
    QString CHORD_NAME_JAZZ;
    int CHORD_NUM = 0;
    int JAZZ_TONALITY = 0;
    int JAZZ_EXTENSION = 0;
    int JAZZ_UI_GROUP = 0;
    int JAZZ_TONALITY_ALTER_GROUP = 0;
    QString NOTES_MP;
    QString description;
    QString untranslatedDescription;
    bool EDITABLE = true;
    bool CHOREC = true;
    int DEFAULT_CONTEXT_MAJOR = 0;
    int DEFAULT_CONTEXT_MINOR = 0;
    QList<TChordContextLink> links;
    QList<TChordContextLink> savedLinks;
    TChordSymbolList symbols;
    TChordVoicingList voicings;

protected:
    void transactionEnded(bool committed) override;

private:
    bool linksChanged() const;
    int &defaultContextOf(int tonality);
    int defaultContextOf(int tonality) const;
    bool saveUserNames(TTaskResult &result, TSqlQuery &query) const;
    bool saveVoicings(TTaskResult &result, TSqlQuery &query) const;
    bool saveContextLinks(TTaskResult &result, TSqlQuery &query);

    // Links written inside a transaction that has not ended yet.
    QList<TChordContextLink> m_linksAwaitingCommit;
    bool m_hasLinksAwaitingCommit = false;
};

#endif // THEORY_CATALOGUES_CHORD_H

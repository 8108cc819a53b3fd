/*
 * Holds one chord with its names, voicings, symbols and context links, plays it as notes and
 * writes it to the database. The links say which contexts the chord may stand in, while contexts
 * is the working selection that randomContext draws from and ensureContexts fills from the links.
 * save writes the chord row first and then the dependent tables. savedLinks mirrors the links last
 * stored, and inside an open transaction it is brought up to date in transactionEnded, after the
 * commit.
 */
#include "theory/catalogues/chord.h"

#include "core/base/contenttranslation.h"
#include "core/base/numberhelpers.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/schemacache.h"
#include "data/db/sqlquery.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"

#include <algorithm>

namespace {

constexpr int kClassicalTerminology = 2;
constexpr int kJazzTerminology = 3;
constexpr int kChordDuration = 1;

// Standard links come first whatever their degree: a standard link on degree 2 precedes a
// non-standard one on degree 1. The context is dereferenced unchecked, so a link must have one.
bool linkLessThan(const TChordContextLink &a, const TChordContextLink &b)
{
    if (a.NON_STANDARD != b.NON_STANDARD)
        return !a.NON_STANDARD;
    if (a.context->degree.scaleDegree != b.context->degree.scaleDegree)
        return a.context->degree.scaleDegree < b.context->degree.scaleDegree;
    if (a.context->degree.accidental != b.context->degree.accidental)
        return a.context->degree.accidental < b.context->degree.accidental;
    return a.context->TONALITY < b.context->TONALITY;
}

} // namespace

TChord::TChord() = default;

// Symbols and voicings are duplicated as objects of the copy's own, while contexts and the
// contexts behind the links stay shared with the original. Links awaiting a commit are not taken
// over. A new field has to be added here by hand.
TChord::TChord(const TChord &other)
    : TDataRecord(other),
      name(other.name),
      untranslatedName(other.untranslatedName),
      CHORD_NAME_CLASSICAL(other.CHORD_NAME_CLASSICAL),
      CHORD_NAME_JAZZ(other.CHORD_NAME_JAZZ),
      CHORD_NUM(other.CHORD_NUM),
      JAZZ_TONALITY(other.JAZZ_TONALITY),
      JAZZ_EXTENSION(other.JAZZ_EXTENSION),
      JAZZ_UI_GROUP(other.JAZZ_UI_GROUP),
      JAZZ_TONALITY_ALTER_GROUP(other.JAZZ_TONALITY_ALTER_GROUP),
      NOTES_MP(other.NOTES_MP),
      description(other.description),
      untranslatedDescription(other.untranslatedDescription),
      EDITABLE(other.EDITABLE),
      CHOREC(other.CHOREC),
      DEFAULT_CONTEXT_MAJOR(other.DEFAULT_CONTEXT_MAJOR),
      DEFAULT_CONTEXT_MINOR(other.DEFAULT_CONTEXT_MINOR),
      links(other.links),
      savedLinks(other.savedLinks)
{
    setContexts(other.contexts);
    for (const TChordSymbol *symbol : other.symbols)
        symbols.append(new TChordSymbol(*symbol));
    for (const TChordVoicing *voicing : other.voicings)
        voicings.append(new TChordVoicing(*voicing));
}

// Returns the message for the first rule broken, or an empty string when the chord may be kept.
QString TChord::check(const QSqlDatabase &database) const
{
    if (name.isEmpty())
        return tr("Each chord must have a name!");
    QList<TMidiPlayNote> notes;
    appendMusicString(notes, NOTES_MP, false);
    if (firstSoundingNote(notes) < 0)
        return tr("The chord '%1' has no notes!").arg(name);
    if (voicings.isEmpty())
        return tr("The chord '%1' has no voicings!").arg(name);
    TChordVoicingList enabled;
    voicings.enabledVoicings(enabled);
    if (enabled.isEmpty())
        return tr("The chord %1 has no enabled voicings!").arg(name);
    if (links.isEmpty())
        return tr("The chord '%1' must have at least one context selected!").arg(name);
    // A length of zero or less turns this test off. With a limit of 100, a description of 120
    // characters is reported as 20 too many.
    const int maxLength = descriptionLength(database);
    if (maxLength > 0 && description.size() > maxLength)
        return tr("The chord '%1' description is too long - you have %2 characters too many.")
            .arg(name)
            .arg(description.size() - maxLength);
    return QString();
}

QList<TMidiPlayNote> TChord::noteList(bool fromVoicing, bool broken, bool ascending) const
{
    // Drawn once, so that bass and upper part get the same spelling.
    const bool sharps = randomBool();
    QList<TMidiPlayNote> notes;
    if (!fromVoicing) {
        parseMusicString(notes, NOTES_MP, sharps);
    } else {
        TChordVoicingList enabled;
        voicings.enabledVoicings(enabled);
        // Without an enabled voicing the notes stay empty.
        if (!enabled.isEmpty()) {
            const TChordVoicing *voicing = enabled.at(randomInt(enabled.count()));
            // This first parse is a probe: it shows whether the bass part sounds. If it does, both
            // parts are parsed again as one string, bass first; if not, the upper part is used
            // alone.
            parseMusicString(notes, voicing->NOTES_MP_B, sharps);
            if (firstSoundingNote(notes) >= 0)
                parseMusicString(notes, voicing->NOTES_MP_B + voicing->NOTES_MP_T, sharps);
            else
                parseMusicString(notes, voicing->NOTES_MP_T, sharps);
        }
    }
    arrangeNotes(notes, broken, ascending, kChordDuration);
    return notes;
}

// Falls back to the plain name when the wanted name is empty or the terminology is neither of the
// two.
QString TChord::displayName(int terminology) const
{
    if (terminology == kJazzTerminology && !CHORD_NAME_JAZZ.isEmpty())
        return nameOfKind(ShownJazzName);
    if (terminology == kClassicalTerminology && !CHORD_NAME_CLASSICAL.isEmpty())
        return nameOfKind(ShownClassicalName);
    return name;
}

QString TChord::nameOfKind(int kind) const
{
    // A built-in chord's answer names read in the program's language; a
    // school's own names stay as written.
    const bool builtIn = isBuiltInNumber(CHORD_NUM);
    switch (kind) {
    case StoredName:
        return untranslatedName;
    case ClassicalName:
        return CHORD_NAME_CLASSICAL;
    case JazzName:
        return CHORD_NAME_JAZZ;
    case ShownClassicalName:
        return builtIn ? translateContentText(ccChordUserNameClassical, CHORD_NAME_CLASSICAL)
                       : CHORD_NAME_CLASSICAL;
    case ShownJazzName:
        return builtIn ? translateContentText(ccChordUserNameJazz, CHORD_NAME_JAZZ)
                       : CHORD_NAME_JAZZ;
    default:
        return name;
    }
}

// Stored and shown kinds write the same field, although nameOfKind reads them differently: for a
// built-in chord, text set as ShownJazzName comes back through the translation. A kind not listed
// is ignored here, while nameOfKind answers it with the name.
void TChord::setNameOfKind(int kind, const QString &text)
{
    switch (kind) {
    case ShownName:
        name = text;
        break;
    case StoredName:
        untranslatedName = text;
        break;
    case ClassicalName:
    case ShownClassicalName:
        CHORD_NAME_CLASSICAL = text;
        break;
    case JazzName:
    case ShownJazzName:
        CHORD_NAME_JAZZ = text;
        break;
    default:
        break;
    }
}

// Null until contexts are set; ensureContexts fills them if the chord has links.
TChordContext *TChord::randomContext() const
{
    if (contexts.isEmpty())
        return nullptr;
    return contexts.at(randomInt(contexts.count()));
}

void TChord::addContext(TChordContext *context)
{
    contexts.append(context);
}

void TChord::clearContexts()
{
    contexts.clear();
}

// The list must not be this chord's own contexts, since the clear would empty it before the loop.
// The clear runs under the former ownership; after it the chord merely refers to contexts that
// belong to others.
void TChord::setContexts(const TChordContextList &list)
{
    contexts.clear();
    contexts.setOwns(false);
    for (TChordContext *context : list)
        contexts.append(context);
}

void TChord::ensureContexts()
{
    if (!contexts.isEmpty())
        return;
    // A default counts only if the chord is still linked to it. With major default 7 and minor 0,
    // context 7 is added when a link names it; otherwise the first link below steps in.
    for (const int number : {DEFAULT_CONTEXT_MAJOR, DEFAULT_CONTEXT_MINOR}) {
        if (number <= 0)
            continue;
        const int index = indexOfLink(links, number);
        if (index >= 0)
            contexts.append(links.at(index).context);
    }
    if (contexts.isEmpty() && !links.isEmpty())
        contexts.append(links.first().context);
}

// Gives each tonality once, in the order in which the contexts first show it.
QList<TTonalityClass::Type> TChord::contextTonalities() const
{
    QList<TTonalityClass::Type> tonalities;
    for (const TChordContext *context : contexts) {
        const auto tonality = static_cast<TTonalityClass::Type>(context->TONALITY);
        if (!tonalities.contains(tonality))
            tonalities.append(tonality);
    }
    return tonalities;
}

QList<TChordContextLink> TChord::linksOfTonality(int tonality) const
{
    QList<TChordContextLink> result;
    for (const TChordContextLink &link : links) {
        if (link.context->TONALITY == tonality)
            result.append(link);
    }
    return result;
}

// Whatever is not tonMajor shares the minor default. The reference lets setContexts write through
// the same choice.
int &TChord::defaultContextOf(int tonality)
{
    return tonality == TTonalityClass::tonMajor ? DEFAULT_CONTEXT_MAJOR : DEFAULT_CONTEXT_MINOR;
}

int TChord::defaultContextOf(int tonality) const
{
    return tonality == TTonalityClass::tonMajor ? DEFAULT_CONTEXT_MAJOR : DEFAULT_CONTEXT_MINOR;
}

// Replaces the links of one tonality and keeps those of the other. The new links should belong to
// that tonality, which is not checked, and name a context once.
void TChord::setContexts(int tonality, const QList<TChordContextLink> &newLinks,
                              int defaultContextNum)
{
    const QList<TChordContextLink> current = linksOfTonality(tonality);
    // Links are matched by context number, so the same links in another order count as unchanged,
    // while a different NON_STANDARD flag or default counts as a change.
    bool same = newLinks.size() == current.size()
        && defaultContextOf(tonality) == defaultContextNum;
    for (int i = 0; same && i < newLinks.size(); ++i) {
        const int index = indexOfLink(current, newLinks.at(i).context->CHORD_CONTEXT_NUM);
        same = index >= 0 && current.at(index).NON_STANDARD == newLinks.at(i).NON_STANDARD;
    }
    // Leaving here keeps modified as it was, so setting the same links again does not mark the
    // chord.
    if (same)
        return;
    // Runs backwards so that a removal does not shift entries still to be visited.
    for (int i = links.size() - 1; i >= 0; --i) {
        if (links.at(i).context->TONALITY == tonality)
            links.removeAt(i);
    }
    links.append(newLinks);
    // Sorting matters beyond display: ensureContexts falls back on the first link.
    sortLinks(links);
    defaultContextOf(tonality) = defaultContextNum;
    modified = true;
}

int TChord::indexOfLink(const QList<TChordContextLink> &list, int contextNum)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).context->CHORD_CONTEXT_NUM == contextNum)
            return i;
    }
    return -1;
}

// A missing default, or a number the catalogue does not know, gives degree 1 without an
// accidental.
TScaDeg TChord::defaultContextDegree(int tonality) const
{
    const int number = defaultContextOf(tonality);
    const TChordContext *context =
        number > 0 ? TChordCatalogue::instance()->chordContexts.findContext(number) : nullptr;
    if (!context)
        return TScaDeg(1, 0);
    return TScaDeg(context->degree.scaleDegree, context->degree.accidental);
}

// The stable sort leaves links that compare equal in their former order.
void TChord::sortLinks(QList<TChordContextLink> &list)
{
    std::stable_sort(list.begin(), list.end(), linkLessThan);
}

int TChord::nameLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, QStringLiteral("C_CHORD"), QStringLiteral("CHORD_NAME"));
}

int TChord::descriptionLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, QStringLiteral("C_CHORD"), QStringLiteral("CHORD_DESC"));
}

// Symbols are asked one by one, but voicings and links are not, so a change to those has to show
// through the base record, as setContexts does by setting modified.
bool TChord::isDirty() const
{
    if (TDataRecord::isDirty())
        return true;
    for (const TChordSymbol *symbol : symbols) {
        if (symbol->isDirty())
            return true;
    }
    return false;
}

bool TChord::save(TTaskResult &result, TSqlQuery &query)
{
    // Both states are read before the base save, which may reset them.
    const bool dirty = isDirty();
    const bool wasDeleted = deleted;
    if (!TDataRecord::save(result, query))
        return false;
    // After a deletion, or with nothing changed, the dependent tables need no writing.
    if (wasDeleted || !dirty)
        return true;
    // The three steps reuse one query in turn, and the first failure ends the save with its error
    // in result.
    if (!saveUserNames(result, query) || !saveVoicings(result, query)
        || !symbols.save(result, query))
        return false;
    if (linksChanged())
        return saveContextLinks(result, query);
    return true;
}

QString TChord::keyText() const
{
    return QString::number(CHORD_NUM);
}

QString TChord::tableName() const
{
    return QStringLiteral("C_CHORD");
}

QStringList TChord::excludedColumns() const
{
    // Maintained with the seed rows; the editor never changes it.
    return {QStringLiteral("JAZZ_TONALITY_ALTER_GROUP")};
}

// Binds the columns of the chord row itself; the classical and jazz names go to their own table in
// saveUserNames.
void TChord::bindValues(TSqlQuery &query, bool keyOnly) const
{
    query.bindInt(QStringLiteral("CHORD_NUM"), CHORD_NUM);
    if (keyOnly)
        return;
    // A built-in chord may show translated text, so its name and description pass through
    // storedFormOf together with the untranslated text. Other chords are stored as shown.
    const bool builtIn = isBuiltInNumber(CHORD_NUM);
    query.bindString(QStringLiteral("CHORD_NAME"),
                     builtIn ? storedFormOf(name, untranslatedName, ccChordName) : name);
    query.bindString(QStringLiteral("NOTES_MP"), NOTES_MP);
    query.bindInt(QStringLiteral("JAZZ_TONALITY"), JAZZ_TONALITY);
    query.bindInt(QStringLiteral("JAZZ_EXTENSION"), JAZZ_EXTENSION);
    query.bindInt(QStringLiteral("JAZZ_UI_GROUP"), JAZZ_UI_GROUP);
    query.bindString(QStringLiteral("CHORD_DESC"),
                     builtIn ? storedFormOf(description, untranslatedDescription, ccChordDesc)
                             : description);
    query.bindBool(QStringLiteral("CHOREC"), CHOREC);
    query.bindBool(QStringLiteral("EDITABLE"), EDITABLE);
    query.bindInt(QStringLiteral("DEFAULT_CONTEXT_MAJOR"), DEFAULT_CONTEXT_MAJOR, true);
    query.bindInt(QStringLiteral("DEFAULT_CONTEXT_MINOR"), DEFAULT_CONTEXT_MINOR, true);
}

// Order does not matter here. With equal sizes and distinct contexts, finding each link among the
// saved ones proves that both lists match.
bool TChord::linksChanged() const
{
    if (links.size() != savedLinks.size())
        return true;
    for (const TChordContextLink &link : links) {
        const int index = indexOfLink(savedLinks, link.context->CHORD_CONTEXT_NUM);
        if (index < 0 || savedLinks.at(index).NON_STANDARD != link.NON_STANDARD)
            return true;
    }
    return false;
}

// Takes the fields directly and not through nameOfKind, so translated text does not reach the
// table.
bool TChord::saveUserNames(TTaskResult &result, TSqlQuery &query) const
{
    if (!query.prepareInsert(result, QStringLiteral("C_CHORD_USER"), true))
        return false;
    query.bindInt(QStringLiteral("CHORD_NUM"), CHORD_NUM);
    query.bindString(QStringLiteral("CHORD_NAME_CLASSICAL"), CHORD_NAME_CLASSICAL);
    query.bindString(QStringLiteral("CHORD_NAME_JAZZ"), CHORD_NAME_JAZZ);
    return query.exec(result);
}

// The chord's rows are deleted and written afresh, which also removes dropped voicings: when 1, 2,
// 3 become 1, 3, three rows go and two are inserted. The insert is prepared after the delete
// because both use the same query.
bool TChord::saveVoicings(TTaskResult &result, TSqlQuery &query) const
{
    if (!query.deleteWhere(result, QStringLiteral("C_CHORD_VOICING"), QStringLiteral("CHORD_NUM"),
                           CHORD_NUM)
        || !query.prepareInsert(result, QStringLiteral("C_CHORD_VOICING"), true))
        return false;
    for (const TChordVoicing *voicing : voicings) {
        query.bindInt(QStringLiteral("CHORD_NUM"), CHORD_NUM);
        query.bindInt(QStringLiteral("VOICING_NUM"), voicing->VOICING_NUM);
        query.bindString(QStringLiteral("VOICING_NAME"), voicing->VOICING_NAME);
        query.bindString(QStringLiteral("NOTES_MP_T"), voicing->NOTES_MP_T);
        query.bindString(QStringLiteral("NOTES_MP_B"), voicing->NOTES_MP_B);
        query.bindBool(QStringLiteral("EDITABLE"), voicing->EDITABLE);
        query.bindBool(QStringLiteral("ENABLED"), voicing->ENABLED);
        if (!query.exec(result))
            return false;
    }
    return true;
}

// Deletes links that are gone, then writes the present ones, changed or not. With 4 and 7 saved
// and 7 and 9 wanted, 4 is deleted and 7 and 9 are written.
bool TChord::saveContextLinks(TTaskResult &result, TSqlQuery &query)
{
    bool deletePrepared = false;
    for (const TChordContextLink &saved : savedLinks) {
        if (indexOfLink(links, saved.context->CHORD_CONTEXT_NUM) >= 0)
            continue;
        // Prepared at the first link to delete and reused for the rest, so a save that drops no
        // link runs no delete.
        if (!deletePrepared) {
            if (!query.prepareDelete(result, QStringLiteral("C_CHORD_CONTEXT_L")))
                return false;
            deletePrepared = true;
        }
        query.bindInt(QStringLiteral("CHORD_NUM"), CHORD_NUM);
        query.bindInt(QStringLiteral("CHORD_CONTEXT_NUM"), saved.context->CHORD_CONTEXT_NUM);
        if (!query.exec(result))
            return false;
    }
    if (!query.prepareInsert(result, QStringLiteral("C_CHORD_CONTEXT_L"), true))
        return false;
    for (const TChordContextLink &link : links) {
        query.bindInt(QStringLiteral("CHORD_NUM"), CHORD_NUM);
        query.bindInt(QStringLiteral("CHORD_CONTEXT_NUM"), link.context->CHORD_CONTEXT_NUM);
        query.bindBool(QStringLiteral("NON_STANDARD"), link.NON_STANDARD);
        if (!query.exec(result))
            return false;
    }
    // In an open transaction the rows can still be rolled back, so savedLinks keeps its old value
    // and the new links are set aside until the outcome is known.
    if (joinOpenTransaction(query.database())) {
        m_linksAwaitingCommit = links;
        m_hasLinksAwaitingCommit = true;
    } else {
        savedLinks = links;
    }
    return true;
}

void TChord::transactionEnded(bool committed)
{
    TDataRecord::transactionEnded(committed);
    // After a rollback savedLinks still holds the links from before the save, so linksChanged
    // reports the difference and the next save writes them again. The flag is needed because an
    // empty list can itself be what was saved.
    if (committed && m_hasLinksAwaitingCommit)
        savedLinks = m_linksAwaitingCommit;
    m_linksAwaitingCommit.clear();
    m_hasLinksAwaitingCommit = false;
}

/*
 * Holds a set of chords, either the catalogue's own or those chosen for a level. A level's chords
 * are copies of catalogue chords whose working contexts point into the catalogue, so the catalogue
 * has to be loaded before details are read or chords are added by number. The stored choice lives
 * in L_CHORD and L_CHORD_CONTEXT, and the checks compare it with the selected keys. The random
 * pickers hand out pointers into this list without copying, so their results last no longer than
 * the chords here.
 */
#include "theory/catalogues/chordlist.h"

#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "theory/startnoterange.h"

#include <QSqlDatabase>

#include <algorithm>

namespace {

const QString levelChordTable = QStringLiteral("L_CHORD");
const QString levelChordContextTable = QStringLiteral("L_CHORD_CONTEXT");
const QString levelChordKeyColumn = QStringLiteral("LEVEL_DEF_NUM");
const QString levelChordColumn = QStringLiteral("CHORD_NUM");
const QString chordUpColumn = QStringLiteral("CHORD_UP");
const QString chordDownColumn = QStringLiteral("CHORD_DOWN");

// Column indexes of the detail rows, after LEVEL_DEF_NUM.
constexpr int rowChordColumn = 1;
// Applies to L_CHORD_CONTEXT rows only; the chord number has the same position in both tables.
constexpr int rowContextColumn = 2;

// The terminology whose chord names the messages use: the shown name.
constexpr int chordMessageTerminology = 0;

// Chord note strings are read with flats.
constexpr bool chordStringSharps = false;

// The chords of the list, or with voicedOnly its voiced ones when it has any.
QList<TChord *> candidateChords(const TChordList &chords, bool voicedOnly)
{
    // Only pointers are collected, so callers can take entries out of the result without changing
    // the list.
    QList<TChord *> all;
    QList<TChord *> voiced;
    for (TChord *chord : chords) {
        all.append(chord);
        if (chord->hasVoicings())
            voiced.append(chord);
    }
    return voicedOnly && !voiced.isEmpty() ? voiced : all;
}

} // namespace

TChord *TChordList::findChord(int number) const
{
    for (TChord *chord : *this) {
        if (chord->CHORD_NUM == number)
            return chord;
    }
    return nullptr;
}

TChord *TChordList::findJazzChord(int jazzTonality, int jazzExtension) const
{
    for (TChord *chord : *this) {
        if (chord->JAZZ_TONALITY == jazzTonality && chord->JAZZ_EXTENSION == jazzExtension)
            return chord;
    }
    return nullptr;
}

// Returns the first other position with the same name regardless of case, or -1. With "Am7" at 0
// and "am7" at 2, position 2 gives 0 and position 0 gives 2. Chords marked deleted do not block a
// name, and a position without a chord gives -1.
int TChordList::findDuplicateName(int position) const
{
    const TChord *chord = value(position);
    if (!chord)
        return -1;
    for (int i = 0; i < count(); ++i) {
        if (i != position && !at(i)->deleted
            && at(i)->name.compare(chord->name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QList<int> TChordList::chordNumbers() const
{
    QList<int> numbers;
    numbers.reserve(count());
    for (const TChord *chord : *this)
        numbers.append(chord->CHORD_NUM);
    return numbers;
}

void TChordList::sortByName()
{
    // The chords are moved out and appended again, so pointers to them stay valid while their
    // positions change. Taking from the end avoids shifting the rest. std::sort is not stable, so
    // names equal but for case may end up in either order.
    QList<TChord *> items;
    while (!isEmpty())
        items.append(takeAt(count() - 1));
    std::sort(items.begin(), items.end(), [](const TChord *a, const TChord *b) {
        return a->name.compare(b->name, Qt::CaseInsensitive) < 0;
    });
    for (TChord *chord : items)
        append(chord);
}

void TChordList::readColumns(const TSqlQuery &query, bool withDirections)
{
    // Without directions chordUp and chordDown keep the values they had.
    if (!withDirections)
        return;
    chordUp = query.valueBool(chordUpColumn);
    chordDown = query.valueBool(chordDownColumn);
}

void TChordList::bindColumns(TSqlQuery &query, bool withDirections) const
{
    if (!withDirections)
        return;
    query.bindBool(chordUpColumn, chordUp);
    query.bindBool(chordDownColumn, chordDown);
}

bool TChordList::readDetails(TTaskResult &result, TTopicLevelBatch &batch, int levelDefNum)
{
    clear();
    TSqlQuery query;
    if (!batch.selectTableRows(result, query, levelDefNum, levelChordTable))
        return false;
    // A number the catalogue does not know adds nothing, and its context rows are then ignored
    // below.
    while (query.next())
        addChord(query.valueIntAt(rowChordColumn));

    // A level whose contexts cannot be read keeps no chord without them.
    TSqlQuery contextQuery;
    if (!batch.selectTableRows(result, contextQuery, levelDefNum, levelChordContextTable)) {
        clear();
        return false;
    }
    // The working contexts must be the catalogue's own objects, so the numbers are looked up there
    // and not turned into new contexts.
    const TChordContextList &catalogueContexts = TChordCatalogue::instance()->chordContexts;
    while (contextQuery.next()) {
        TChord *chord = findChord(contextQuery.valueIntAt(rowChordColumn));
        TChordContext *context =
            catalogueContexts.findContext(contextQuery.valueIntAt(rowContextColumn));
        if (chord && context)
            chord->addContext(context);
    }
    // Runs only after all stored contexts have been added, so that it sees each chord's complete
    // choice.
    for (TChord *chord : *this)
        chord->ensureContexts();
    return true;
}

// Replaces the level's rows in both tables. Nothing is undone here when a statement fails part
// way, so the caller has to run this in a transaction to keep the old rows.
bool TChordList::writeDetails(TTaskResult &result, const QSqlDatabase &database,
                              int levelDefNum) const
{
    TSqlQuery query(database);
    if (!query.replaceLinkRows(result, levelChordTable, levelChordKeyColumn, levelDefNum, levelChordColumn,
                               chordNumbers())
        || !query.deleteWhere(result, levelChordContextTable, levelChordKeyColumn, levelDefNum))
        return false;
    if (!query.prepare(result, QStringLiteral("INSERT INTO l_chord_context (level_def_num, "
                                              "chord_num, chord_context_num) VALUES (:ldn, "
                                              ":cn, :ccn)")))
        return false;
    // The level number is bound once and holds for every exec; the loops rebind only what changes.
    // Two chords with two and three contexts run the insert five times, and a chord without
    // contexts runs it not at all.
    query.bindInt(QStringLiteral("ldn"), levelDefNum);
    for (const TChord *chord : *this) {
        query.bindInt(QStringLiteral("cn"), chord->CHORD_NUM);
        for (const TChordContext *context : chord->contexts) {
            query.bindInt(QStringLiteral("ccn"), context->CHORD_CONTEXT_NUM);
            if (!query.exec(result))
                return false;
        }
    }
    return true;
}

QString TChordList::checkContexts() const
{
    for (const TChord *chord : *this) {
        if (chord->contexts.isEmpty())
            return tr("You must select at least one context for chord %1")
                .arg(chord->displayName(chordMessageTerminology));
    }
    return QString();
}

// Checks both ways: each chord's contexts need a key of their tonality, and each selected tonality
// needs at least one chord context. With major and minor keys but only major contexts, the loop
// passes and the last message is returned. Tonalities other than major and harmonic minor are
// ignored; an empty string means no objection.
QString TChordList::checkKeys(const QList<TKey> &keys) const
{
    bool majorKey = false;
    bool minorKey = false;
    for (const TKey &key : keys) {
        majorKey = majorKey || key.keyTonality == TTonalityClass::tonMajor;
        minorKey = minorKey || key.keyTonality == TTonalityClass::tonHarmonicMinor;
    }
    bool majorContext = false;
    bool minorContext = false;
    for (const TChord *chord : *this) {
        const QString name = chord->displayName(chordMessageTerminology);
        for (const TTonalityClass::Type tonality : chord->contextTonalities()) {
            if (tonality == TTonalityClass::tonMajor) {
                if (!majorKey)
                    return tr("Chord '%1' has a major context selected, but there are no major "
                              "keys selected.\n\nYou can either unselect the major context, or "
                              "add some major keys.")
                        .arg(name);
                majorContext = true;
            } else if (tonality == TTonalityClass::tonHarmonicMinor) {
                if (!minorKey)
                    return tr("Chord '%1' has a minor context selected, but there are no minor "
                              "keys selected.\n\nYou can either unselect the minor context, or "
                              "add some minor keys.")
                        .arg(name);
                minorContext = true;
            }
        }
    }
    if (majorKey && !majorContext)
        return tr("You have selected a major key, but none of the chords have a major context "
                  "selected.\n\nYou can either unselect the major keys, or add some major "
                  "contexts.");
    if (minorKey && !minorContext)
        return tr("You have selected a minor key, but none of the chords have a minor context "
                  "selected.\n\nYou can either unselect the minor keys, or add some minor "
                  "contexts.");
    return QString();
}

// The widest chord decides: spans of 7 and 11 semitones give 11, and an empty list gives 0. Only
// NOTES_MP is measured, not the voicings.
int TChordList::maxSpan() const
{
    int span = 0;
    QList<TMidiPlayNote> notes;
    for (const TChord *chord : *this) {
        parseMusicString(notes, chord->NOTES_MP, chordStringSharps);
        span = qMax(span, noteSpanSemitones(notes));
    }
    return span;
}

void TChordList::applyToRange(TStartNoteRange &range, bool harmonic) const
{
    range.semis = maxSpan();
    // A harmonic chord sounds at once, so it counts as upward whatever the flags say. With only
    // chordDown set, harmonic gives up alone and otherwise down alone.
    range.up = harmonic || chordUp;
    range.down = !harmonic && chordDown;
}

// Each call makes its own draw. Code that needs both answers for one chord should call once and
// negate, since two calls can disagree.
bool TChordList::randomUpward() const
{
    return !randomDownward();
}

bool TChordList::randomDownward() const
{
    // The coin is tossed only when both directions are set. With neither set the answer is false,
    // which randomUpward turns into upward.
    return chordDown && (!chordUp || randomBool());
}

TChord *TChordList::randomChord() const
{
    return isEmpty() ? nullptr : at(randomInt(count()));
}

TChordAndContext TChordList::randomChordAndContext() const
{
    TChord *chord = randomChord();
    return TChordAndContext(chord, chord ? chord->randomContext() : nullptr);
}

// Draws without repeating a chord and returns a random index into out, or -1 when it is empty. A
// chord without contexts uses up a draw but adds no entry, so out can be shorter than count:
// asking for 4 from three chords, one without contexts, gives two entries and index 0 or 1.
int TChordList::randomChordContexts(QList<TChordAndContext> &out, int count,
                                    bool voicedOnly) const
{
    out.clear();
    QList<TChord *> pool = candidateChords(*this, voicedOnly);
    for (int i = 0; i < count && !pool.isEmpty(); ++i) {
        TChord *chord = pool.takeAt(randomInt(pool.count()));
        if (!chord->contexts.isEmpty())
            out.append(TChordAndContext(chord, chord->randomContext()));
    }
    return out.isEmpty() ? -1 : randomInt(out.count());
}

int TChordList::pickChords(TChordList &out, int count, bool voicedOnly) const
{
    // Cleared while the old ownership still applies, so chords out owned until now are released
    // properly; after that it only borrows. Passing this list itself as out would empty it before
    // the draw.
    out.clear();
    out.setOwns(false);
    QList<TChord *> pool = candidateChords(*this, voicedOnly);
    for (int i = 0; i < count && !pool.isEmpty(); ++i)
        out.append(pool.takeAt(randomInt(pool.count())));
    if (out.isEmpty())
        return -1;
    // The index is drawn after sorting, because sorting moves the chords.
    out.sortByName();
    return randomInt(out.count());
}

// Appends a copy without working contexts, so changes to it do not reach the catalogue. An unknown
// number returns null, and a chord already present is added a second time; findOrAddChord avoids
// that.
TChord *TChordList::addChord(int chordNum)
{
    const TChord *original = TChordCatalogue::instance()->chords.findChord(chordNum);
    if (!original)
        return nullptr;
    auto *chord = new TChord(*original);
    chord->clearContexts();
    append(chord);
    return chord;
}

TChord *TChordList::findOrAddChord(int chordNum)
{
    TChord *chord = findChord(chordNum);
    return chord ? chord : addChord(chordNum);
}

// Chords that stay keep their contexts and positions; missing ones are appended. A list of 3, 5, 8
// synced to 8, 9, 3 becomes 3, 8, 9. A number given twice is added once, because findChord sees
// the first copy.
void TChordList::syncToNumbers(const QList<int> &numbers)
{
    // Runs backwards so that a removal does not shift the positions still to be visited.
    for (int i = count() - 1; i >= 0; --i) {
        if (!numbers.contains(at(i)->CHORD_NUM))
            removeAt(i);
    }
    for (const int number : numbers) {
        if (!findChord(number))
            addChord(number);
    }
}

void TChordList::resetContexts()
{
    for (TChord *chord : *this) {
        chord->clearContexts();
        chord->ensureContexts();
    }
}

void TChordList::assign(const TChordList &other)
{
    // Must come before setOwns: a list that only borrowed its chords would otherwise treat them as
    // its own when clearing. other must be a different list, or it would be empty by the time it
    // is copied.
    clear();
    setOwns(true);
    for (const TChord *chord : other)
        append(new TChord(*chord));
}

QString chordStringInKey(const QString &musicString, const TKeySignature &signature,
                         int duration)
{
    QList<TMidiPlayNote> notes;
    appendMusicString(notes, musicString, chordStringSharps);
    // A default-constructed TKeySignature is the key the string is taken to be written in, and the
    // major tonality is passed whatever the target signature is.
    transposeNotesToKey(notes, TKeySignature(), signature, TTonalityClass::tonMajor);
    setTimedNoteDurations(notes, duration);
    return notesToMusicString(notes, false);
}

/*
 * Holds a level's harmony settings, moves them between the level row, the detail tables and
 * memory, and turns them into a ready generator for one question. The topic decides which columns
 * and tables take part, so reading and writing must be given the same topic. Each tonality has its
 * own item with chords, cadences and vocabularies, owned by the level and rebuilt from the detail
 * rows. A question draws one of these items, a key signature and a vocabulary, and draws again
 * when the generator finds no progression.
 */
#include "data/levels/levelharmony.h"

#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "data/db/sqlquery.h"
#include "data/levels/levelharmonytonality.h"
#include "data/topics/topiclevel.h"
#include "theory/generators/harmony/hardata.h"
#include "theory/generators/harmony/hardbvocab.h"
#include "theory/generators/harmony/hargenerator.h"
#include "theory/generators/harmony/harparameters.h"
#include "theory/generators/harmony/harprogresslog.h"
#include "theory/key.h"
#include "theory/timesigdata.h"

#include <QSqlDatabase>
#include <QSqlRecord>

#include <algorithm>
#include <functional>

namespace {

const QString harmonyLevelKeyColumn = QStringLiteral("LEVEL_DEF_NUM");
const QString tonalityColumn = QStringLiteral("TONALITY");
const QString chordColumn = QStringLiteral("CHORD_NUM");
const QString appliedChordColumn = QStringLiteral("APPLIED_CHORD");
const QString sequenceColumn = QStringLiteral("SEQUENCE_NUM");
const QString vocabColumn = QStringLiteral("VOCAB_NUM");

const QString chordTable = QStringLiteral("L_HARMONY_CHORD");
const QString appliedChordTable = QStringLiteral("L_HARMONY_APPCHORD");
const QString internalCadenceTable = QStringLiteral("L_HARMONY_CAD_INTERNAL");
const QString finalCadenceTable = QStringLiteral("L_HARMONY_CAD_FINAL");
const QString vocabTable = QStringLiteral("L_HARMONY_VOCAB");

const QString csRomanColumn = QStringLiteral("CS_ROMAN");
const QString csFiguredBassColumn = QStringLiteral("CS_FIGURED_BASS");
const QString alternateInversionColumn = QStringLiteral("ALTERNATE_INVERSION_NAME");
const QString majorColumn = QStringLiteral("MAJOR");
const QString minorColumn = QStringLiteral("MINOR");
const QString lengthBarColumn = QStringLiteral("LENGTH_BAR");
const QString numberBarColumn = QStringLiteral("NUMBER_BAR");
const QString numberChordColumn = QStringLiteral("NUMBER_CHORD");
const QString numberCadencesColumn = QStringLiteral("NUMBER_CADENCES");
const QString tempoColumn = QStringLiteral("TEMPO_SIMP");
const QString timeSigColumn = QStringLiteral("TIME_SIGNATURE");
const QString vocabUseAllColumn = QStringLiteral("VOCAB_USEALL");
const QString internalUseAnyColumn = QStringLiteral("CADENCE_INTERNAL_USEANY");
const QString finalUseAnyColumn = QStringLiteral("CADENCE_FINAL_USEANY");
const QString subjectColumn = QStringLiteral("SUBJECT_CHORDS");
const QChar subjectSetSeparator(QLatin1Char(';'));
const QChar subjectChordSeparator(QLatin1Char(' '));

// Part dictation writes the voices with the alto never below the tenor.
constexpr int partDictationAltoBelowTenor = 0;

// The item's values of one one-value-per-row table.
using ItemValues = std::function<const QList<int> &(const TLevelHarmonyTonality &)>;

// Fills a table whose rows are (level, tonality, value) from every item.
bool writeItemRows(TTaskResult &result, const QSqlDatabase &database, int levelDefNum,
                   const QList<TLevelHarmonyTonality *> &items, const QString &table,
                   const QString &column, const ItemValues &values)
{
    TSqlQuery query(database);
    if (!query.prepareInsert(result, table))
        return false;
    // The level and the tonality are bound outside the inner loop and stay bound from one
    // execution to the next. A tonality with the values 3 and 5 thus gives two rows that differ
    // only in the last column.
    query.bindInt(harmonyLevelKeyColumn, levelDefNum);
    for (const TLevelHarmonyTonality *item : items) {
        query.bindInt(tonalityColumn, item->tonality);
        // An item whose list is empty writes no row here, so a tonality with nothing in any of the
        // detail tables is gone after the next read.
        for (int value : values(*item)) {
            query.bindInt(column, value);
            if (!query.exec(result))
                return false;
        }
    }
    return true;
}

bool writeAppliedChordRows(TTaskResult &result, const QSqlDatabase &database, int levelDefNum,
                           const QList<TLevelHarmonyTonality *> &items)
{
    TSqlQuery query(database);
    if (!query.prepareInsert(result, appliedChordTable))
        return false;
    query.bindInt(harmonyLevelKeyColumn, levelDefNum);
    for (const TLevelHarmonyTonality *item : items) {
        query.bindInt(tonalityColumn, item->tonality);
        for (int slot = 0; slot < TLevelHarmonyTonality::appliedSlotCount; ++slot) {
            // The row holds the slot's code, not its index; readDetails maps the code back with
            // appliedChordSlot.
            query.bindInt(appliedChordColumn, item->appliedChordCode(slot));
            for (int chordNum : item->appliedChords.at(size_t(slot))) {
                query.bindInt(chordColumn, chordNum);
                if (!query.exec(result))
                    return false;
            }
        }
    }
    return true;
}

// A vocabulary of the numbers at random: with sets, of those that offer a
// chord of every set, where one does.
const THar_DBVocab *drawVocab(const QList<int> &vocabNums, const QList<QList<int>> &chordSets)
{
    QList<const THar_DBVocab *> offering;
    // Without chord sets this loops over an empty list, so the draw goes straight to the plain
    // choice at the end.
    for (int vocabNum : chordSets.isEmpty() ? QList<int>() : vocabNums) {
        const THar_DBVocab *vocab = findHarmonyVocab(vocabNum);
        // For the sets {1, 5} and {7} a vocabulary with chords 5 and 7 qualifies, while one with 1
        // and 5 fails on the second set. Numbers for which no vocabulary is found are passed over.
        if (vocab && std::all_of(chordSets.begin(), chordSets.end(),
                                 [vocab](const QList<int> &chordSet) {
                                     return std::any_of(chordSet.begin(), chordSet.end(),
                                                        [vocab](int chordNum) {
                                                            return vocab->containsChord(chordNum);
                                                        });
                                 }))
            offering.append(vocab);
    }
    if (!offering.isEmpty())
        return offering.at(randomInt(offering.count()));
    // Reached when no sets were given or no vocabulary covers them all; the sets are then ignored.
    // The empty test keeps randomInt from being asked to choose among zero entries, and the result
    // may be null in either case.
    if (vocabNums.isEmpty())
        return nullptr;
    return findHarmonyVocab(vocabNums.at(randomInt(vocabNums.count())));
}

} // namespace

TLevelHarmony::~TLevelHarmony()
{
    clearTonalities();
}

// The tonality list starts empty, so the assignment has nothing to delete before it copies.
TLevelHarmony::TLevelHarmony(const TLevelHarmony &other)
{
    *this = other;
}

TLevelHarmony &TLevelHarmony::operator=(const TLevelHarmony &other)
{
    // Without this test a self-assignment would delete the tonality items and then find none left
    // to copy.
    if (this == &other)
        return *this;
    chordSymbolStyle = other.chordSymbolStyle;
    csRoman = other.csRoman;
    csFiguredBass = other.csFiguredBass;
    alternateInversionName = other.alternateInversionName;
    keySignatures = other.keySignatures;
    startingPitch = other.startingPitch;
    lengthInBars = other.lengthInBars;
    numberOfBars = other.numberOfBars;
    numberOfChords = other.numberOfChords;
    numberOfCadences = other.numberOfCadences;
    tempo = other.tempo;
    timeSig = other.timeSig;
    subjectChords = other.subjectChords;
    clearTonalities();
    // Each item is copied, not shared, because both levels delete their own; addTonality also
    // points the copy's owner at this level.
    for (const TLevelHarmonyTonality *item : other.m_tonalities)
        addTonality(new TLevelHarmonyTonality(*item));
    return *this;
}

// Decides for a topic whether the length, tempo, time signature and starting pitch columns, the
// cadence and vocabulary tables, and the length limits in check apply.
bool TLevelHarmony::hasProgressionSettings(int topic)
{
    switch (topic) {
    case theoryProgressionTopic:
    case theoryAdvancedProgressionTopic:
    case chordProgressionTopic:
    case advancedChordProgressionTopic:
    case advancedPartDictationTopic:
    case partDictationTopic:
        return true;
    default:
        return false;
    }
}

bool TLevelHarmony::isAdvancedTopic(int topic)
{
    return topic == theoryAdvancedProgressionTopic || topic == advancedChordProgressionTopic
           || topic == advancedPartDictationTopic;
}

// These are the topics of hasProgressionSettings without the two theory ones, so a level with
// subject chords also has progression settings.
bool TLevelHarmony::hasSubjectChords(int topic)
{
    return topic == chordProgressionTopic || topic == advancedChordProgressionTopic
           || topic == advancedPartDictationTopic || topic == partDictationTopic;
}

// Parses sets separated by semicolons, with the chord numbers in a set separated by spaces: "1 5;
// 7" gives {1, 5} and {7}. Text that is no number, values below 1 and repeats within a set are
// dropped.
QList<QList<int>> TLevelHarmony::subjectFromText(const QString &text)
{
    QList<QList<int>> chordSets;
    for (const QString &setText : text.split(subjectSetSeparator)) {
        QList<int> chordSet;
        for (const QString &number : setText.split(subjectChordSeparator, Qt::SkipEmptyParts)) {
            bool ok = false;
            const int chordNum = number.toInt(&ok);
            if (ok && chordNum > 0 && !chordSet.contains(chordNum))
                chordSet.append(chordNum);
        }
        // Empty text still splits into one empty piece, so this test is what makes it yield no
        // sets. It also keeps empty sets away from drawVocab, where one would rule out every
        // vocabulary.
        if (!chordSet.isEmpty())
            chordSets.append(chordSet);
    }
    return chordSets;
}

QString TLevelHarmony::subjectText(const QList<QList<int>> &chordSets)
{
    QStringList sets;
    for (const QList<int> &chordSet : chordSets) {
        QStringList numbers;
        for (int chordNum : chordSet)
            numbers << QString::number(chordNum);
        sets << numbers.join(subjectChordSeparator);
    }
    // The sets are joined with "; ", so {1, 5} and {7} become "1 5; 7". The extra space does no
    // harm on the way back because subjectFromText skips empty parts.
    return sets.join(QString(subjectSetSeparator) + subjectChordSeparator);
}

void TLevelHarmony::readColumns(TSqlQuery &query, int topic)
{
    csRoman = query.valueInt(csRomanColumn);
    csFiguredBass = query.valueBool(csFiguredBassColumn);
    // For other topics the column is neither read nor bound, and the member keeps its value.
    if (topic == theoryChordTopic)
        alternateInversionName = query.valueBool(alternateInversionColumn);
    keySignatures.readColumns(query);
    if (hasProgressionSettings(topic)) {
        lengthInBars = query.valueBool(lengthBarColumn);
        numberOfBars = query.valueInt(numberBarColumn);
        numberOfChords = query.valueInt(numberChordColumn);
        numberOfCadences = query.valueInt(numberCadencesColumn);
        tempo = query.valueInt(tempoColumn);
        // The column holds the time signature's number, not the enum value; bindColumns makes the
        // reverse step through timeSigNum.
        timeSig = TTimeSigClass::Type(TTimeSigData::timeSigOfNum(query.valueInt(timeSigColumn)));
        startingPitch.readColumns(query, false);
    }
    // Cleared for every topic, so an object used again for a topic without subject chords does not
    // keep the old ones.
    subjectChords.clear();
    if (hasSubjectChords(topic))
        subjectChords = subjectFromText(query.valueString(subjectColumn));
    // The items belong to the level read before. Because they are dropped here, readDetails has to
    // run after this method, not before it.
    clearTonalities();
}

void TLevelHarmony::bindColumns(TSqlQuery &query, int topic) const
{
    query.bindInt(csRomanColumn, csRoman);
    query.bindBool(csFiguredBassColumn, csFiguredBass);
    if (topic == theoryChordTopic)
        query.bindBool(alternateInversionColumn, alternateInversionName);
    keySignatures.bindColumns(query);
    // The tonalities are the detail rows; the columns only mirror them.
    if (topic == theoryChordTopic || isAdvancedTopic(topic)) {
        // MINOR stands for harmonic minor alone; a level with neither this nor major stores false
        // in both. readColumns does not read the two back, since the items come from the detail
        // rows.
        query.bindBool(majorColumn, indexOfTonality(TTonalityClass::tonMajor) >= 0);
        query.bindBool(minorColumn, indexOfTonality(TTonalityClass::tonHarmonicMinor) >= 0);
    }
    if (hasSubjectChords(topic))
        query.bindString(subjectColumn, subjectText(subjectChords));
    if (!hasProgressionSettings(topic))
        return;
    query.bindBool(lengthBarColumn, lengthInBars);
    query.bindInt(numberBarColumn, numberOfBars);
    query.bindInt(numberChordColumn, numberOfChords);
    query.bindInt(numberCadencesColumn, numberOfCadences);
    query.bindInt(tempoColumn, tempo);
    query.bindInt(timeSigColumn, TTimeSigData::timeSigItem(timeSig).timeSigNum);
    startingPitch.bindColumns(query, false);
    if (isAdvancedTopic(topic)) {
        // These three are written as constants and not kept in any member, so readColumns has no
        // counterpart for them.
        query.bindBool(vocabUseAllColumn, false);
        query.bindBool(internalUseAnyColumn, true);
        query.bindBool(finalUseAnyColumn, true);
    }
}

bool TLevelHarmony::readDetails(TTaskResult &result, TTopicLevelBatch &batch, int levelDefNum,
                                int topic)
{
    // The loops below append to the items, so a second read without this would double every list.
    clearTonalities();
    TSqlQuery query;
    if (!batch.selectTableRows(result, query, levelDefNum, chordTable))
        return false;
    // tonalityItem creates the item on the first row of a tonality, so the items stand in the
    // order in which their tonalities first appear across the tables.
    while (query.next())
        tonalityItem(query.valueInt(tonalityColumn))->chords.append(query.valueInt(chordColumn));

    if (!batch.selectTableRows(result, query, levelDefNum, appliedChordTable))
        return false;
    while (query.next()) {
        TLevelHarmonyTonality *item = tonalityItem(query.valueInt(tonalityColumn));
        // A code without a slot gives a negative number and the chord is skipped, but the line
        // above has already made sure that the tonality has an item.
        const int slot = TLevelHarmonyTonality::appliedChordSlot(query.valueInt(appliedChordColumn));
        if (slot >= 0)
            item->appliedChords[size_t(slot)].append(query.valueInt(chordColumn));
    }

    // The remaining tables are asked for only where the topic has them, because a select on a
    // table that the batch lacks ends the read as a failure.
    if (!hasProgressionSettings(topic))
        return true;
    if (!batch.selectTableRows(result, query, levelDefNum, internalCadenceTable))
        return false;
    while (query.next())
        tonalityItem(query.valueInt(tonalityColumn))
            ->internalCadences.append(query.valueInt(sequenceColumn));
    if (!batch.selectTableRows(result, query, levelDefNum, finalCadenceTable))
        return false;
    while (query.next())
        tonalityItem(query.valueInt(tonalityColumn))
            ->finalCadences.append(query.valueInt(sequenceColumn));
    if (!batch.selectTableRows(result, query, levelDefNum, vocabTable))
        return false;
    while (query.next())
        tonalityItem(query.valueInt(tonalityColumn))
            ->vocabGroups.append(query.valueInt(vocabColumn));
    return true;
}

bool TLevelHarmony::writeDetails(TTaskResult &result, const QSqlDatabase &database,
                                 int levelDefNum, int topic) const
{
    const bool progression = hasProgressionSettings(topic);
    QStringList tables{chordTable, appliedChordTable};
    if (progression)
        tables << internalCadenceTable << finalCadenceTable << vocabTable;
    // All the topic's tables are emptied before the first insert, so rows of a removed tonality do
    // not stay behind. There is no transaction here: after a failure the deletions and inserts
    // already made are left to the caller.
    for (const QString &table : tables) {
        if (!TTopicLevel::subLevelDelete(result, database, levelDefNum, table))
            return false;
    }
    // The lambdas spell out a reference return type on purpose. Without it they would return a
    // copy of the list, and the reference that ItemValues hands on would refer to a destroyed
    // temporary.
    if (!writeItemRows(result, database, levelDefNum, m_tonalities, chordTable, chordColumn,
                       [](const TLevelHarmonyTonality &item) -> const QList<int> & {
                           return item.chords;
                       })
        || !writeAppliedChordRows(result, database, levelDefNum, m_tonalities))
        return false;
    if (!progression)
        return true;
    // The chain stops at the first table that fails, leaving that error in result.
    return writeItemRows(result, database, levelDefNum, m_tonalities, internalCadenceTable,
                         sequenceColumn,
                         [](const TLevelHarmonyTonality &item) -> const QList<int> & {
                             return item.internalCadences;
                         })
           && writeItemRows(result, database, levelDefNum, m_tonalities, finalCadenceTable,
                            sequenceColumn,
                            [](const TLevelHarmonyTonality &item) -> const QList<int> & {
                                return item.finalCadences;
                            })
           && writeItemRows(result, database, levelDefNum, m_tonalities, vocabTable, vocabColumn,
                            [](const TLevelHarmonyTonality &item) -> const QList<int> & {
                                return item.vocabGroups;
                            });
}

// Returns the message for the first problem found, or an empty string when the level can be used.
QString TLevelHarmony::check(int topic) const
{
    if (keySignatures.count() == 0)
        return tr("You must select at least one key signature!");
    if (m_tonalities.isEmpty())
        return tr("You must select at least one tonality!");
    if (hasProgressionSettings(topic)) {
        // Only the limit for the unit in use is tested. With lengthInBars set, a large
        // numberOfChords passes because setupGenerator then takes the length from numberOfBars.
        if (lengthInBars && numberOfBars > MostBars)
            return tr("The number of bars %1 is more than %2.").arg(numberOfBars).arg(MostBars);
        if (!lengthInBars && numberOfChords > MostChords)
            return tr("The number of chords %1 is more than %2.")
                .arg(numberOfChords)
                .arg(MostChords);
    }
    for (const TLevelHarmonyTonality *item : m_tonalities) {
        const QString text = item->check(topic);
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

// Finds the item for a tonality or adds an empty one, so the result is never null. The level keeps
// ownership, and the pointer is valid until clearTonalities runs, as it does on reading and
// assignment.
TLevelHarmonyTonality *TLevelHarmony::tonalityItem(int tonality)
{
    const int index = indexOfTonality(tonality);
    if (index >= 0)
        return m_tonalities.at(index);
    auto *item = new TLevelHarmonyTonality;
    item->tonality = tonality;
    addTonality(item);
    return item;
}

// Takes ownership of the item, which must therefore come from new and belong to no other level. It
// does not look for an item of the same tonality; with two of them indexOfTonality would find only
// the first.
void TLevelHarmony::addTonality(TLevelHarmonyTonality *item)
{
    item->owner = this;
    m_tonalities.append(item);
}

int TLevelHarmony::indexOfTonality(int tonality) const
{
    for (int i = 0; i < m_tonalities.count(); ++i) {
        if (m_tonalities.at(i)->tonality == tonality)
            return i;
    }
    return -1;
}

void TLevelHarmony::clearTonalities()
{
    qDeleteAll(m_tonalities);
    m_tonalities.clear();
}

// Returns a borrowed item, or null when the level has none, which setupGenerator has to test.
TLevelHarmonyTonality *TLevelHarmony::randomTonality() const
{
    if (m_tonalities.isEmpty())
        return nullptr;
    return m_tonalities.at(randomInt(m_tonalities.count()));
}

// Returns the first non-empty name that an item reports through fewChordsName, or an empty string
// when no item reports one.
QString TLevelHarmony::fewChordsTonality() const
{
    for (const TLevelHarmonyTonality *item : m_tonalities) {
        const QString name = item->fewChordsName();
        if (!name.isEmpty())
            return name;
    }
    return QString();
}

THar_LabelOptions TLevelHarmony::labelOptions() const
{
    THar_LabelOptions options;
    // The style is neither read nor bound with the columns here, so it has to be set on the level
    // separately.
    options.descriptionStyle = chordSymbolStyle;
    options.csRoman = csRoman;
    options.csFiguredBass = csFiguredBass;
    options.alternateInversionName = alternateInversionName;
    return options;
}

void TLevelHarmony::setupGenerator(THar_Generator &generator, bool aural, bool advanced,
                                   bool partDictation) const
{
    THar_Parameters parameters;
    parameters.advanced = advanced;
    parameters.anacrusis = false;
    parameters.aural = aural;
    parameters.cadences = numberOfCadences;
    parameters.labelOptions = labelOptions();
    parameters.lengthInBars = lengthInBars;
    // One length field serves both units, and lengthInBars tells which is meant: with 4 bars and 9
    // chords stored, the length is 4 when it is set and 9 when it is not.
    parameters.length = lengthInBars ? numberOfBars : numberOfChords;
    parameters.timeSig = timeSig;
    parameters.voiceLeading = true;
    // Outside part dictation the limit that THar_Parameters starts with stays in force.
    if (partDictation)
        parameters.maxAltoBelowTenor = partDictationAltoBelowTenor;
    generator.setParameters(parameters);
    // The subject has to be set before subjectDue is asked below, as that answer decides whether
    // the chord sets limit the vocabulary.
    generator.setSubject(subjectChords);

    const TLevelHarmonyTonality *item = randomTonality();
    // Without a tonality the parameters and the subject are already set, while the key, vocabulary
    // and cadences stay as the generator had them.
    if (!item)
        return;
    generator.setKey(TKey(TTonalityClass::Type(item->tonality),
                          keySignatures.randomKeySignature()));

    const THar_DBVocab *vocab = nullptr;
    // Advanced topics use the item's own extra vocabulary and do not consult vocabGroups. The
    // others draw from those groups, held to the subject chords only when the generator says a
    // subject is due.
    if (advanced)
        vocab = item->extraVocab();
    else
        vocab = drawVocab(item->vocabGroups, generator.subjectDue() ? subjectChords
                                                                   : QList<QList<int>>());
    // When no vocabulary was found the generator is not given one; generateQuestion tests for that
    // before it generates.
    if (vocab)
        generator.setVocab(vocab, item->chords);
    generator.setCadences(item->internalCadences, item->finalCadences);
}

QString TLevelHarmony::generateQuestion(THar_Generator &generator, bool aural, bool advanced,
                                        bool partDictation, THar_ProgressLog &log) const
{
    // Every try sets the generator up afresh, so the tonality, the key signature and, for topics
    // that are not advanced, the vocabulary are drawn again. One combination that cannot produce a
    // progression thus does not fail the question.
    for (int draw = 0; draw < MostQuestionDraws; ++draw) {
        setupGenerator(generator, aural, advanced, partDictation);
        // The log is emptied for each try, so in the end it tells only of the last one, whether
        // that succeeded or not.
        log.lines.clear();
        // The vocabulary test comes first so that generate is not called without one. An empty
        // string means success, and the progression is then in the generator.
        if (generator.vocabulary() && generator.generate(log))
            return QString();
    }
    return tr("No chord progression could be made for this level. Please try the question "
              "again, or ask your teacher to check the level's chords and cadences.");
}

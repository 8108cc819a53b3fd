/*
 * Reads the instrument catalogue from six tables and answers lookups by MIDI sound, by name and by
 * number. load() runs its readers in a fixed order: answers and knowledge need the question
 * numbers gathered first, and key ranges and knowledge attach to instruments already read. The
 * catalogue owns instruments, groups and questions, while an instrument owns its key ranges, at
 * which keyRangesByNumber merely points. Database texts stay in the untranslated fields, from
 * which retranslate() makes the shown ones.
 */
#include "theory/catalogues/instrumentdata.h"

#include "core/base/contenttranslation.h"
#include "data/db/sqlquery.h"

#include <QLoggingCategory>
#include <QSet>
#include <QSqlRecord>

Q_LOGGING_CATEGORY(instrumentCatalogueLog, "korvel.instruments")

namespace {

// The MIDI program of the piano, which always maps to the piano's usual key.
constexpr int kPianoProgram = 1;
// This and the next are catalogue numbers, not MIDI ones: instrumentForMidi() hands them out as
// instrument and key range without looking them up, so they must agree with the database.
constexpr int kPianoInstrument = 33;
constexpr int kPianoKeyRange = 35;
constexpr int kPercussionChannel = 10;
constexpr int kFirstMelodicChannel = 1;

// Columns of SELECT * statements, found by name.
class InstrumentColumns
{
public:
    // Build it after exec(), when the query knows its columns. Positions are then looked up once
    // per statement instead of by name in every row.
    explicit InstrumentColumns(const TSqlQuery &query) : m_record(query.record()) {}
    // Gives -1 for a name the result does not have.
    int operator()(const char *name) const { return m_record.indexOf(QLatin1String(name)); }

private:
    QSqlRecord m_record;
};

} // namespace

TInstrumentData &instrumentData()
{
    static TInstrumentData data;
    return data;
}

TInstrumentData::TInstrumentData()
{
    // Makes this list delete its instruments when cleared; the lists that instrumentsByNumbers()
    // fills have the flag off.
    instruments.owns = true;
}

TInstrumentData::~TInstrumentData()
{
    clear();
}

void TInstrumentData::clear()
{
    // Deletes the key ranges along with their instruments, which is why keyRangesByNumber has to
    // be emptied below. Pointers to instruments, ranges, groups or questions obtained earlier are
    // dead after this.
    instruments.clear();
    // qDeleteAll() frees the objects but leaves their pointers in the list, hence the clear() that
    // follows.
    qDeleteAll(groups);
    groups.clear();
    keyRangesByNumber.clear();
    qDeleteAll(questions);
    questions.clear();
    rowCount = 0;
}

bool TInstrumentData::load(TTaskResult &result, const QSqlDatabase &database)
{
    clear();
    TSqlQuery query(database);
    // The numbers really read. The length of the question list does not tell them, as it may
    // contain blank fillers.
    QSet<int> loadedQuestions;
    // The chain stops at the first reader that fails. What the earlier ones read then stays,
    // untranslated and counted in rowCount, until the next clear().
    if (!readQuestions(result, query, loadedQuestions)
        || !readAnswers(result, query, loadedQuestions) || !readGroups(result, query)
        || !readInstruments(result, query) || !readKeyRanges(result, query)
        || !readKnowledge(result, query, loadedQuestions))
        return false;
    retranslate();
    return true;
}

bool TInstrumentData::readQuestions(TTaskResult &result, TSqlQuery &query,
                                    QSet<int> &loaded)
{
    if (!query.exec(result, QStringLiteral("SELECT QUESTION_NUM, QUESTION_TEXT FROM "
                                           "C_INSTRUMENT_QUESTION ORDER BY QUESTION_NUM")))
        return false;
    while (query.next()) {
        const int number = query.valueIntAt(0);
        // Question n lives at position n - 1, here and in an instrument's knowledge array of nine
        // places, so other numbers have no slot.
        if (number < 1 || number > TInstrument::QuestionCount) {
            qCWarning(instrumentCatalogueLog, "Instrument question %d skipped: outside 1..%d",
                      number, TInstrument::QuestionCount);
            continue;
        }
        // Fills gaps with blank questions to keep number and position in step. With rows 1 and 3
        // only, the list grows to three and position 1 stays blank; 2 never enters loaded, so its
        // answers and knowledge are skipped.
        while (questions.count() < number)
            questions.append(new TInstrumentQuestion);
        TInstrumentQuestion *question = questions.at(number - 1);
        // A repeated number meets the same object again, so the later text stands.
        question->untranslatedText = query.valueStringAt(1);
        question->text = question->untranslatedText;
        question->answers.clear();
        question->untranslatedAnswers.clear();
        loaded.insert(number);
        ++rowCount;
    }
    return true;
}

bool TInstrumentData::readAnswers(TTaskResult &result, TSqlQuery &query,
                                  const QSet<int> &loaded)
{
    if (!query.exec(result, QStringLiteral("SELECT QUESTION_NUM, ANSWER_TEXT FROM C_INSTRUMENT_ANSWER "
                                           "ORDER BY QUESTION_NUM, ANSWER_NUM")))
        return false;
    while (query.next()) {
        const int number = query.valueIntAt(0);
        // A number in loaded lies in 1..9 and has its question in the list, so at(number - 1)
        // below is within bounds.
        if (!loaded.contains(number)) {
            qCWarning(instrumentCatalogueLog, "Instrument answer skipped: no question %d", number);
            continue;
        }
        const QString text = query.valueStringAt(1);
        // Both lists grow together, in ANSWER_NUM order; retranslate() relies on equal indexes
        // when it writes answers[i].
        questions.at(number - 1)->answers.append(text);
        questions.at(number - 1)->untranslatedAnswers.append(text);
        ++rowCount;
    }
    return true;
}

bool TInstrumentData::readGroups(TTaskResult &result, TSqlQuery &query)
{
    if (!query.exec(result, QStringLiteral("SELECT GROUP_NUM, GROUP_NAME FROM C_INSTRUMENT_GROUP "
                                           "ORDER BY GROUP_NUM")))
        return false;
    while (query.next()) {
        auto *group = new TInstrumentGroup;
        group->GROUP_NUM = query.valueIntAt(0);
        group->untranslatedName = query.valueStringAt(1);
        // The database text serves as name until retranslate() runs at the end of load().
        group->name = group->untranslatedName;
        groups.append(group);
        ++rowCount;
    }
    return true;
}

bool TInstrumentData::readInstruments(TTaskResult &result, TSqlQuery &query)
{
    // A provisional order by the database names; retranslate() sorts again once the shown names
    // are known.
    if (!query.exec(result, QStringLiteral("SELECT * FROM C_INSTRUMENT ORDER BY UPPER(INSTRUMENT_NAME)")))
        return false;
    const InstrumentColumns column(query);
    const int number = column("INSTRUMENT_NUM");
    const int name = column("INSTRUMENT_NAME");
    const int group = column("INSTRUMENT_GROUP");
    const int group2 = column("INSTRUMENT_GROUP2");
    const int midi = column("MIDI_NUMBER");
    const int prefix = column("WAVE_FILE_PREFIX");
    const int waves = column("NUMBER_WAVE_FILES");
    const int image = column("IMAGE_NAME");
    const int unpitched = column("UNPITCHED");
    const int drum = column("MIDI_DRUM_NUMBER");
    const int midiDefault = column("IS_MIDI_DEFAULT");
    const int grandStaff = column("USES_GRAND_STAFF");
    while (query.next()) {
        auto *instrument = new TInstrument;
        instrument->INSTRUMENT_NUM = query.valueIntAt(number);
        instrument->untranslatedName = query.valueStringAt(name);
        instrument->name = instrument->untranslatedName;
        instrument->MIDI_NUMBER = query.valueIntAt(midi);
        instrument->WAVE_FILE_PREFIX = query.valueStringAt(prefix);
        instrument->NUMBER_WAVE_FILES = query.valueIntAt(waves);
        instrument->IMAGE_NAME = query.valueStringAt(image);
        instrument->UNPITCHED = query.valueBoolAt(unpitched);
        instrument->MIDI_DRUM_NUMBER = query.valueIntAt(drum);
        instrument->IS_MIDI_DEFAULT = query.valueBoolAt(midiDefault);
        instrument->USES_GRAND_STAFF = query.valueBoolAt(grandStaff);
        instrument->groupNumbers.append(query.valueIntAt(group));
        // The second group is optional, so groupNumbers holds one or two entries, with
        // INSTRUMENT_GROUP first.
        if (!query.isNull(group2))
            instrument->groupNumbers.append(query.valueIntAt(group2));
        instruments.append(instrument);
        ++rowCount;
    }
    return true;
}

bool TInstrumentData::readKeyRanges(TTaskResult &result, TSqlQuery &query)
{
    // This order becomes the order of an instrument's keyRanges. It decides which range
    // commonKeyRangeNumber() falls back to and which wins if several are flagged COMMON.
    if (!query.exec(result, QStringLiteral("SELECT * FROM C_INSTRUMENT_KEY_RANGE ORDER BY "
                                           "INSTRUMENT_NUM, KEY_ACCIDENTALS, KEY_SHARPS")))
        return false;
    const InstrumentColumns column(query);
    const int number = column("INSTRUMENT_KEY_RANGE_NUM");
    const int instrumentNumber = column("INSTRUMENT_NUM");
    const int accidentals = column("KEY_ACCIDENTALS");
    const int sharps = column("KEY_SHARPS");
    const int common = column("COMMON");
    const int treble = column("CLEF_TREBLE");
    const int alto = column("CLEF_ALTO");
    const int tenor = column("CLEF_TENOR");
    const int bass = column("CLEF_BASS");
    const int proStart = column("RANGE_PRO_START");
    const int proFinish = column("RANGE_PRO_FINISH");
    const int regStart = column("RANGE_REG_START");
    const int regFinish = column("RANGE_REG_FINISH");
    const int octave = column("OCTAVE");
    const int lesson = column("LESSON_SOUNDS_NOTE");
    const int addKey = column("ADD_KEY_TO_NAME");
    while (query.next()) {
        // Needs the instruments to be read already. A range of an unknown instrument is passed
        // over without a log entry.
        TInstrument *instrument = instruments.findInstrument(query.valueIntAt(instrumentNumber));
        if (!instrument)
            continue;
        auto *range = new TInstrumentKeyRange;
        // The key is always major; the row gives only the number of accidentals and whether they
        // are sharps. Two that are not sharps make B flat major.
        range->key = TKey(TTonalityClass::tonMajor, query.valueIntAt(accidentals),
                          query.valueBoolAt(sharps));
        range->INSTRUMENT_KEY_RANGE_NUM = query.valueIntAt(number);
        range->INSTRUMENT_NUM = instrument->INSTRUMENT_NUM;
        range->CLEF_TREBLE = query.valueBoolAt(treble);
        range->CLEF_ALTO = query.valueBoolAt(alto);
        range->CLEF_TENOR = query.valueBoolAt(tenor);
        range->CLEF_BASS = query.valueBoolAt(bass);
        range->COMMON = query.valueBoolAt(common);
        range->RANGE_PRO_START = query.valueStringAt(proStart);
        range->RANGE_PRO_FINISH = query.valueStringAt(proFinish);
        range->RANGE_REG_START = query.valueStringAt(regStart);
        range->RANGE_REG_FINISH = query.valueStringAt(regFinish);
        range->OCTAVE = query.valueIntAt(octave);
        range->LESSON_SOUNDS_NOTE = query.valueStringAt(lesson);
        range->ADD_KEY_TO_NAME = query.valueBoolAt(addKey);
        // Derived from the key, so it has to follow the assignment of key above.
        range->transposition = TInstrumentKeyRange::transpositionOf(range->key);
        // A pointer back to the instrument, without ownership.
        range->owner = instrument;
        // The same pointer goes into the index and into the instrument's list, and only the list's
        // owner deletes it. If a number is repeated, the index keeps the later range while the
        // lists keep both.
        keyRangesByNumber.insert(range->INSTRUMENT_KEY_RANGE_NUM, range);
        instrument->keyRanges.append(range);
        ++rowCount;
    }
    return true;
}

bool TInstrumentData::readKnowledge(TTaskResult &result, TSqlQuery &query,
                                    const QSet<int> &loaded)
{
    if (!query.exec(result, QStringLiteral("SELECT INSTRUMENT_NUM, QUESTION_NUM, ANSWER_NUM FROM "
                                           "C_INSTRUMENT_KNOWLEDGE ORDER BY INSTRUMENT_NUM, "
                                           "QUESTION_NUM")))
        return false;
    while (query.next()) {
        TInstrument *instrument = instruments.findInstrument(query.valueIntAt(0));
        // Passed over without a log entry, as with key ranges; only an unknown question is logged.
        if (!instrument)
            continue;
        const int question = query.valueIntAt(1);
        if (!loaded.contains(question)) {
            qCWarning(instrumentCatalogueLog,
                      "Knowledge of instrument %d skipped: no question %d",
                      instrument->INSTRUMENT_NUM, question);
            continue;
        }
        // A row for question 4 with answer 2 sets knowledge[3] to 2. Questions without a row keep
        // -1, which hasKnowledge() reads as no answer.
        instrument->knowledge[size_t(question - 1)] = query.valueIntAt(2);
        ++rowCount;
    }
    return true;
}

void TInstrumentData::retranslate()
{
    // Starts from the database text, never from the last translation, so it can run again after a
    // change of language.
    for (TInstrument *instrument : qAsConst(instruments))
        instrument->name = translateContentText(ccInstrumentName, instrument->untranslatedName);
    // Comes after the renaming, so that the order fits the new names. The choice lists and the
    // searches through instruments follow this order.
    instruments.sortByName();
    for (TInstrumentGroup *group : qAsConst(groups))
        group->name = translateContentText(ccInstrumentGroupName, group->untranslatedName);
    for (TInstrumentQuestion *question : qAsConst(questions)) {
        question->text = translateContentText(ccInstrumentQuestionText, question->untranslatedText);
        for (int i = 0; i < question->untranslatedAnswers.count(); ++i) {
            question->answers[i] = translateContentText(ccInstrumentAnswerText,
                                                        question->untranslatedAnswers.at(i));
        }
    }
}

const TInstrumentKeyRange *TInstrumentData::keyRange(int number) const
{
    const auto found = keyRangesByNumber.constFind(number);
    // Never null: an unknown number gets the address of the shared default range, so callers can
    // read the result without a test.
    return found == keyRangesByNumber.constEnd() ? &defaultKeyRange : found.value();
}

bool TInstrumentData::instrumentForMidi(int channel, int program, int &instrument,
                                               int &keyRange) const
{
    // Decided before the channel is looked at, so program 1 means the piano on channel 10 too, and
    // even while the catalogue is empty.
    if (program == kPianoProgram) {
        instrument = kPianoInstrument;
        keyRange = kPianoKeyRange;
        return true;
    }
    for (const TInstrument *candidate : instruments) {
        // On channel 10 the program given is compared with the drum number, on other channels with
        // the MIDI program.
        const int sound = channel == kPercussionChannel ? candidate->MIDI_DRUM_NUMBER
                                                  : candidate->MIDI_NUMBER;
        // Instruments may share a sound, and the flag names the one that stands for it. If several
        // are flagged, the first in the list wins.
        if (candidate->IS_MIDI_DEFAULT && sound == program) {
            instrument = candidate->INSTRUMENT_NUM;
            keyRange = candidate->commonKeyRangeNumber();
            return true;
        }
    }
    // Without a match both output numbers keep the values the caller gave them.
    return false;
}

bool TInstrumentData::instrumentForName(const QString &name, int &instrument, int &keyRange,
                                        int &channel, int &program) const
{
    // Compares in any case with the shown names, so what matches depends on the language of the
    // last retranslate().
    const auto same = [&name](const QString &other) {
        return other.compare(name, Qt::CaseInsensitive) == 0;
    };
    const TInstrument *found = nullptr;
    int foundRange = 0;
    for (const TInstrument *candidate : instruments) {
        // The plain name comes first and leads to the common range, while a name with a key leads
        // to that very range: "Clarinet" gives the usual one, "B flat Clarinet" the one in B flat.
        if (same(candidate->name)) {
            found = candidate;
            foundRange = candidate->commonKeyRangeNumber();
            break;
        }
        for (const TInstrumentKeyRange *range : candidate->keyRanges) {
            // Ranges without the flag are left out, since both their names equal the plain name
            // already compared.
            if (range->ADD_KEY_TO_NAME
                && (same(candidate->partName(range)) || same(candidate->displayName(range)))) {
                found = candidate;
                foundRange = range->INSTRUMENT_KEY_RANGE_NUM;
                break;
            }
        }
        // The break above leaves only the loop over the ranges; this one ends the search, so the
        // first matching instrument stands.
        if (found)
            break;
    }
    if (!found)
        return false;
    instrument = found->INSTRUMENT_NUM;
    keyRange = foundRange;
    // A drum number wins over a MIDI program when both are set, and moves the result to channel 10
    // whatever the caller passed. With neither, channel and program stay as given though the
    // result is true.
    if (found->MIDI_DRUM_NUMBER > 0) {
        channel = kPercussionChannel;
        program = found->MIDI_DRUM_NUMBER;
    } else if (found->MIDI_NUMBER > 0) {
        // The channel is input as well: 0 means none chosen and becomes 1, any other value is
        // kept.
        if (channel == 0)
            channel = kFirstMelodicChannel;
        program = found->MIDI_NUMBER;
    }
    return true;
}

void TInstrumentData::instrumentsByNumbers(TInstrumentList &out, const QList<int> &numbers) const
{
    // Cleared while out still has its former ownership; the flag must then go off before this
    // catalogue's pointers enter, or out would delete instruments it does not own.
    out.clear();
    out.owns = false;
    // The result follows the order of numbers. Repeats stay and unknown numbers drop out: 5, 99, 5
    // gives two entries when there is no 99.
    for (int number : numbers) {
        if (TInstrument *instrument = instruments.findInstrument(number))
            out.append(instrument);
    }
}

TIntTextList TInstrumentData::keyRangeChoices(bool withNone) const
{
    TIntTextList choices;
    // 0 is also what commonKeyRangeNumber() gives for an instrument without ranges, so such a
    // value falls on this entry.
    if (withNone)
        choices.append(TIntText(0, tr("Not selected")));
    for (const TInstrument *instrument : instruments) {
        // One entry per range, so an instrument without ranges does not appear. Ranges not named
        // with their key show the same text and differ only by number.
        for (const TInstrumentKeyRange *range : instrument->keyRanges)
            choices.append(TIntText(range->INSTRUMENT_KEY_RANGE_NUM, instrument->displayName(range)));
    }
    return choices;
}

TIntTextList TInstrumentData::unpitchedChoices() const
{
    TIntTextList choices;
    for (const TInstrument *instrument : instruments) {
        // These entries carry instrument numbers, whereas keyRangeChoices() carries key range
        // numbers, so a choice from one list must not be looked up as the other.
        if (instrument->UNPITCHED)
            choices.append(TIntText(instrument->INSTRUMENT_NUM, instrument->name));
    }
    return choices;
}

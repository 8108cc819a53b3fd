/*
 * Loads the harmony tables into a THarData and has the data check itself at the end.
 * loadHarmonyData empties the set and runs a HarmonyLoad, which reads chords first because
 * sequences, vocabularies and applied chords are tied to them by number. The queries go through
 * one HarmonyTableReader, whose column lookup follows the query in progress. The message list
 * doubles as the stop signal: once it holds a text, no further step begins. It must therefore
 * arrive empty, or the set is cleared and nothing is read.
 */
#include "theory/generators/harmony/harmonydataloader.h"

#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "theory/generators/harmony/hardata.h"
#include "theory/timesigdata.h"

#include <QSqlRecord>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Runs one "select * from" query, looks its columns up once by name and
// hands every row to the reader, counting it.
class HarmonyTableReader
{
public:
    // Data and messages are held by reference and must outlive the reader. The QSqlDatabase member
    // is a copy that still refers to the same connection.
    HarmonyTableReader(THarData &data, const QSqlDatabase &database, QStringList &messages)
        : m_data(data), m_database(database), m_messages(messages)
    {}

    // False when the query failed; failureText replaces the engine's message.
    bool read(const QString &sql, const std::function<void(const TSqlQuery &)> &reader,
              const QString &failureText = QString())
    {
        TSqlQuery query(m_database);
        TTaskResult result;
        if (!query.exec(result, sql)) {
            m_messages.append(failureText.isEmpty() ? result.message() : failureText);
            return false;
        }
        // Taken before the first row, so that column() answers for this query. It replaces the
        // record of the query before, which is why a row reader must not start another read on the
        // same object: its own column positions would change under it.
        m_record = query.record();
        while (query.next()) {
            // Counted before the reader sees the row, so rows the reader skips are included. The
            // count runs on over the whole load, and a table queried twice counts twice.
            ++m_data.recordCount;
            reader(query);
        }
        return true;
    }

    // QSqlRecord::indexOf gives -1 for a name the current query lacks, so a misspelt column does
    // not stop the load here.
    int column(const char *name) const { return m_record.indexOf(QLatin1String(name)); }

private:
    THarData &m_data;
    QSqlDatabase m_database;
    QStringList &m_messages;
    QSqlRecord m_record;
};

// Reads the four notes of a construction row.
void readConstructionNotes(const TSqlQuery &query, const HarmonyTableReader &reader,
                           THar_DBChordCons &construction)
{
    // The columns count from 1 and the array from 0: index 0 takes NOTE_1 and NOTE_1_ACC, index 1
    // takes NOTE_2 and NOTE_2_ACC. The note objects are written through their pointers, so the
    // construction must already have them.
    for (int i = 0; i < THar_DBChordCons::NoteCount; ++i) {
        const QByteArray name = "NOTE_" + QByteArray::number(i + 1);
        construction.notes[i]->scaleDegree = query.valueIntAt(reader.column(name.constData()));
        construction.notes[i]->accidental =
            query.valueIntAt(reader.column((name + "_ACC").constData()));
    }
}

// Chord lookups of one table: a run of rows naming the same chord reuses it.
class HarmonyChordCache
{
public:
    explicit HarmonyChordCache(const THarData &data) : m_data(data) {}

    // Returns null for a number without a chord, and callers must test for it. The pointer is
    // borrowed from the data set.
    THar_DBChord *chord(int chordNum)
    {
        // Ordering a query by its chord column puts equal numbers next to each other, so the
        // lookup runs once for a run of rows. Another order would still give right results, with
        // more lookups. A number that was not found is looked up again on its next row, because
        // null is not remembered as an answer.
        if (!m_chord || m_chord->chordNum != chordNum)
            m_chord = m_data.findChord(chordNum);
        return m_chord;
    }

private:
    const THarData &m_data;
    THar_DBChord *m_chord = nullptr;
};

// One run of the load. Most steps return nothing and report through m_messages, which is checked
// between steps; the few that return bool do so to let their caller skip a query that depends on
// them.
class HarmonyLoad
{
public:
    HarmonyLoad(THarData &data, const QSqlDatabase &database, QStringList &messages)
        : m_data(data), m_messages(messages), m_reader(data, database, messages)
    {}

    void run()
    {
        // Chords lead because readSequences, readVocabs and readApplied look them up; moved later,
        // those steps would find no chord and drop or leave unlinked what they read.
        const std::function<void()> steps[] = {
            [this] { readChordTables(); }, [this] { readSequences(); },
            [this] { readVocabs(); }, [this] { readPhrases(); }, [this] { readApplied(); }};
        for (const auto &step : steps) {
            // Tested before each step, not inside a step's row loop, so a step that meets a bad
            // row still reads its remaining rows and may add several texts before the load ends.
            if (!m_messages.isEmpty())
                return;
            step();
        }
        // The check looks at the set as a whole, so a partly filled set is not given to it; its
        // complaints would only bury the text that explains the failure.
        if (m_messages.isEmpty())
            m_data.check(m_messages);
    }

private:
    void readChordTables()
    {
        // Equivalents are written into chords that exist already, and a failure of either query
        // leaves the parts below unread.
        if (!readChords() || !readEquivalents())
            return;
        // These parts fill in chords that are already loaded. retranslate() stands last, so it
        // runs only when the chord tables before it were read without a message.
        const std::function<void()> parts[] = {
            [this] { readConstructions(); }, [this] { readPureConstructions(); },
            [this] { readNoRepeats(); },     [this] { readNoPairs(); },
            [this] { readGroupPercs(); },    [this] { m_data.retranslate(); }};
        for (const auto &part : parts) {
            if (!m_messages.isEmpty())
                return;
            part();
        }
    }

    bool readChords()
    {
        // The alias is a reference bound before the query runs. column() is called later, from
        // inside the row reader, and by then read() has stored this query's record.
        const auto &r = m_reader;
        return m_reader.read(
            QStringLiteral("select * from C_CHOPRO_CHORD order by CHORD_NUM"),
            [this, &r](const TSqlQuery &query) {
                // One object per row. The list keeps the CHORD_NUM order of the query, and the
                // hash receives the same pointer under the chord number, so a change made through
                // one is seen through the other.
                auto *chord = new THar_DBChord;
                const auto text = [&](const char *name) {
                    return query.valueStringAt(r.column(name));
                };
                const auto number = [&](const char *name) {
                    return query.valueIntAt(r.column(name));
                };
                const auto flag = [&](const char *name) {
                    return query.valueBoolAt(r.column(name));
                };
                chord->csSym1Maj = text("CS_SYM_1_MAJ");
                chord->csSym2Maj = text("CS_SYM_2_MAJ");
                chord->csTxt1Maj = text("CS_TXT_1_MAJ");
                chord->csTxt2Maj = text("CS_TXT_2_MAJ");
                chord->csSym1Min = text("CS_SYM_1_MIN");
                chord->csSym2Min = text("CS_SYM_2_MIN");
                chord->csTxt1Min = text("CS_TXT_1_MIN");
                chord->csTxt2Min = text("CS_TXT_2_MIN");
                chord->chordNum = number("CHORD_NUM");
                chord->groupNums = {number("GROUP_NUM_1"), number("GROUP_NUM_2")};
                chord->chordNameBaseStored = text("CHORD_NAME_BASE");
                chord->chordNameBase = chord->chordNameBaseStored;
                chord->chordName1 = text("CHORD_NAME_1");
                chord->chordName2 = text("CHORD_NAME_2");
                chord->rootChordNum = number("ROOT_CHORD_NUM");
                chord->bass = TScaDeg(number("BASS"), number("BASS_ACC"));
                chord->root = TScaDeg(number("ROOT"), number("ROOT_ACC"));
                chord->inversion = number("INVERSION");
                chord->seventh = flag("SEVENTH");
                chord->sequenceStart = flag("SEQUENCE_START");
                chord->sequenceInt = flag("SEQUENCE_INT");
                chord->standalone = flag("STANDALONE");
                chord->advanced = flag("ADVANCED");
                chord->major = flag("MAJOR");
                chord->minor = flag("MINOR");
                chord->allowDim5Major = flag("ALLOW_DIM5_MAJOR");
                chord->allowDim5Minor = flag("ALLOW_DIM5_MINOR");
                m_data.chords.append(chord);
                m_data.chordHash.insert(chord->chordNum, chord);
            });
    }

    bool readEquivalents()
    {
        // Links the two chords of a row in both directions: a row 12, 40 gives chord 12 the
        // equivalent 40 and chord 40 the equivalent 12. A chord holds one equivalent, so if it
        // occurs in several rows the last one in query order stays. Each side is tested by itself;
        // when one chord is missing, the other still gets the number.
        const auto &r = m_reader;
        return m_reader.read(
            QStringLiteral("select * from C_CHOPRO_CHORD_EQUIV order by CHORD_NUM_1, CHORD_NUM_2"),
            [this, &r](const TSqlQuery &query) {
                const int first = query.valueIntAt(r.column("CHORD_NUM_1"));
                const int second = query.valueIntAt(r.column("CHORD_NUM_2"));
                if (THar_DBChord *chord = m_data.findChord(first))
                    chord->equivChordNum = second;
                if (THar_DBChord *chord = m_data.findChord(second))
                    chord->equivChordNum = first;
            });
    }

    void readConstructions()
    {
        // Rows are sorted by voicing within a chord, so both lists of a chord end up in ascending
        // VOICING_NUM order. The result of read() can be ignored, since a failure has left its
        // text in m_messages and the next part will not start.
        const auto &r = m_reader;
        HarmonyChordCache cache(m_data);
        m_reader.read(
            QStringLiteral("select * from C_CHOPRO_CHORD_CONS order by CHORD_NUM, VOICING_NUM"),
            [&r, &cache](const TSqlQuery &query) {
                THar_DBChord *chord = cache.chord(query.valueIntAt(r.column("CHORD_NUM")));
                // Tested before the construction is allocated, so a row for an unknown chord
                // leaves nothing behind.
                if (!chord)
                    return;
                auto *construction = new THar_DBChordCons;
                construction->voicingNum = query.valueIntAt(r.column("VOICING_NUM"));
                construction->lessonsOctaveAdjust =
                    query.valueIntAt(r.column("LESSONS_OCTAVE_ADJUST"));
                construction->ranking = query.valueIntAt(r.column("RANKING"));
                construction->valid = query.valueBoolAt(r.column("VALID"));
                // The VALID column picks the list: rejected voicings are kept too, but apart, so
                // code walking constructions does not meet them.
                readConstructionNotes(query, r, *construction);
                (construction->valid ? chord->constructions : chord->invalidConstructions)
                    .append(construction);
            });
    }

    void readPureConstructions()
    {
        const auto &r = m_reader;
        HarmonyChordCache cache(m_data);
        m_reader.read(QStringLiteral("select * from C_CHOPRO_CHORD_CONS_PURE order by CHORD_NUM"),
                      [&r, &cache](const TSqlQuery &query) {
                          THar_DBChord *chord =
                              cache.chord(query.valueIntAt(r.column("CHORD_NUM")));
                          if (!chord)
                              return;
                          // Filled in place: the chord must already own its pure construction, and
                          // nothing is allocated here. A second row for the same chord would
                          // overwrite the first. The voicing number is set to 0 because this
                          // reader takes none from the table.
                          THar_DBChordCons &pure = *chord->pureConstruction;
                          pure.voicingNum = 0;
                          pure.lessonsOctaveAdjust =
                              query.valueIntAt(r.column("LESSONS_OCTAVE_ADJUST"));
                          readConstructionNotes(query, r, pure);
                      });
    }

    // Fills one list of every chord named in the key column with the chord
    // numbers of the value column.
    bool readChordPairs(const QString &sql, const char *keyColumn, const char *valueColumn,
                        const std::function<QList<int> *(THar_DBChord &)> &listOf,
                        const QString &failureText = QString())
    {
        const auto &r = m_reader;
        HarmonyChordCache cache(m_data);
        // The lambda captures the local cache and the arguments by reference. That holds because
        // read() has gone through its rows before it returns and does not keep the lambda.
        return m_reader.read(
            sql,
            [&](const TSqlQuery &query) {
                THar_DBChord *chord = cache.chord(query.valueIntAt(r.column(keyColumn)));
                // listOf may return null to refuse a chord, which drops the row just as a missing
                // chord does. The value is appended as a bare number without checking that such a
                // chord exists.
                QList<int> *list = chord ? listOf(*chord) : nullptr;
                if (list)
                    list->append(query.valueIntAt(r.column(valueColumn)));
            },
            failureText);
    }

    void readNoRepeats()
    {
        // The table is read in both directions so that a chord knows its partners from either
        // side: a row 5, 9 puts 9 into noRepeatAfter of chord 5 and, in the second query, 5 into
        // noRepeatBefore of chord 9. A failed first query ends the method, so the same trouble is
        // not reported twice.
        if (!readChordPairs(
                QStringLiteral("select * from C_CHOPRO_NO_REPEAT_WS order by CHORD_1, CHORD_2"),
                "CHORD_1", "CHORD_2", [](THar_DBChord &chord) { return &chord.noRepeatAfter; })) {
            return;
        }
        // Sorted by CHORD_2 this time, because that is now the key column and the cache gains from
        // runs of it. The failure text tells this query from the first, which reads the same
        // table.
        readChordPairs(
            QStringLiteral("select * from C_CHOPRO_NO_REPEAT_WS order by CHORD_2, CHORD_1"),
            "CHORD_2", "CHORD_1", [](THar_DBChord &chord) { return &chord.noRepeatBefore; },
            QStringLiteral("Unable to select from C_CHOPRO_NO_REPEAT_WS (reversed)"));
    }

    void readNoPairs()
    {
        // The major and minor tables fill separate lists. Only the chord in CHORD_1 is tested for
        // the mode; a row whose first chord is not marked for it is dropped, while the mode of the
        // second chord plays no part.
        if (!readChordPairs(
                QStringLiteral("select * from C_CHOPRO_NO_PAIR_MAJ order by CHORD_1, CHORD_2"),
                "CHORD_1", "CHORD_2", [](THar_DBChord &chord) {
                    return chord.major ? &chord.noPairMajor : nullptr;
                })) {
            return;
        }
        readChordPairs(
            QStringLiteral("select * from C_CHOPRO_NO_PAIR_MIN order by CHORD_1, CHORD_2"),
            "CHORD_1", "CHORD_2",
            [](THar_DBChord &chord) { return chord.minor ? &chord.noPairMinor : nullptr; },
            QStringLiteral("Unable to select from C_CHOPRO_NO_PAIR_MIN"));
    }

    void readGroupPercs()
    {
        // A chord can have several rows, one object being appended for each, in GROUP_NUM order.
        const auto &r = m_reader;
        HarmonyChordCache cache(m_data);
        m_reader.read(
            QStringLiteral("select * from C_CHOPRO_CHORD_GROUP_PERC order by CHORD_NUM, GROUP_NUM"),
            [&r, &cache](const TSqlQuery &query) {
                THar_DBChord *chord = cache.chord(query.valueIntAt(r.column("CHORD_NUM")));
                if (!chord)
                    return;
                const auto value = [&](const char *name) {
                    return query.valueIntAt(r.column(name));
                };
                auto *perc = new THar_DBChordGroupPerc;
                perc->groupNum = value("GROUP_NUM");
                perc->g_1_12 = value("G_1_12");
                perc->g_2_12 = value("G_2_12");
                perc->g_1_13 = value("G_1_13");
                perc->g_3_13 = value("G_3_13");
                perc->g_1_123 = value("G_1_123");
                perc->g_2_123 = value("G_2_123");
                perc->g_3_123 = value("G_3_123");
                perc->g_1_124 = value("G_1_124");
                perc->g_2_124 = value("G_2_124");
                perc->g_4_124 = value("G_4_124");
                perc->g_1_1234 = value("G_1_1234");
                perc->g_2_1234 = value("G_2_1234");
                perc->g_3_1234 = value("G_3_1234");
                perc->g_4_1234 = value("G_4_1234");
                perc->g_1_12345 = value("G_1_12345");
                perc->g_2_12345 = value("G_2_12345");
                perc->g_3_12345 = value("G_3_12345");
                perc->g_4_12345 = value("G_4_12345");
                perc->g_5_12345 = value("G_5_12345");
                chord->groupPercs.append(perc);
            });
    }

    void readSequences()
    {
        // Three tables in a fixed order: the sequences, then their chords, then their voice
        // leading. Each later table is attached to objects made from the earlier ones.
        const auto &r = m_reader;
        if (!m_reader.read(QStringLiteral("select * from C_CHOPRO_SEQ order by SEQUENCE_NUM"),
                           [this, &r](const TSqlQuery &query) {
                               auto *sequence = new THar_DBSeq;
                               sequence->seqNum = query.valueIntAt(r.column("SEQUENCE_NUM"));
                               sequence->cadence = query.valueIntAt(r.column("CADENCE"));
                               sequence->major = query.valueBoolAt(r.column("MAJOR"));
                               sequence->minor = query.valueBoolAt(r.column("MINOR"));
                               sequence->startBeatStrong =
                                   query.valueBoolAt(r.column("START_BEAT_STRONG"));
                               sequence->startBeatWeak =
                                   query.valueBoolAt(r.column("START_BEAT_WEAK"));
                               m_data.sequences.append(sequence);
                           })) {
            return;
        }
        // A row naming a missing chord is skipped whole, so that the group
        // indexes stay in line with the chords.
        m_reader.read(
            QStringLiteral("select * from C_CHOPRO_SEQ_L order by SEQUENCE_NUM, CHORD_POSITION"),
            [this, &r](const TSqlQuery &query) {
                THar_DBSeq *sequence =
                    findSequence(m_data.sequences, query.valueIntAt(r.column("SEQUENCE_NUM")));
                THar_DBChord *chord = m_data.findChord(query.valueIntAt(r.column("CHORD_NUM")));
                if (!sequence || !chord)
                    return;
                // CHORD_POSITION is used for sorting and not stored, so a chord's place is its
                // index in the list. If positions 1, 2 and 3 are read and the chord of 2 is
                // missing, the chord of 3 moves up to index 1, and its group index moves with it.
                sequence->chords.append(chord);
                sequence->groupIndexes.append(query.valueIntAt(r.column("CHORD_GROUP_INDEX")));
            });
        // Voice leading needs the finished chord lists, because the span is computed from the
        // number of chords.
        if (m_messages.isEmpty())
            readSequenceVoices();
    }

    void readSequenceVoices()
    {
        const auto &r = m_reader;
        m_reader.read(
            QStringLiteral("select * from C_CHOPRO_SEQ_VOICE order by SEQUENCE_NUM, VL_POSITION, "
                           "VOICE, VOICELEADING"),
            [this, &r](const TSqlQuery &query) {
                THar_DBSeq *sequence =
                    findSequence(m_data.sequences, query.valueIntAt(r.column("SEQUENCE_NUM")));
                // A row for an unknown sequence is passed over without a message, unlike an empty
                // or unreadable text below, which is reported.
                if (!sequence)
                    return;
                const QString text = query.valueStringAt(r.column("VOICELEADING"));
                // The return leaves this row only. Reading goes on, so one load can report several
                // bad texts, and the message then keeps the next step from starting.
                if (text.isEmpty()) {
                    m_messages.append(
                        QStringLiteral("At least one voice leading string is empty"));
                    return;
                }
                // Held by a unique_ptr because parsing can fail after the allocation; the early
                // return then frees it. Once the row is accepted, release() gives the pointer to
                // the sequence's list.
                auto prescription = std::make_unique<THar_DBSeqVoice>();
                prescription->text = text;
                if (!prescription->parse()) {
                    m_messages.append(QStringLiteral("Unable to parse voice leading string '")
                                      + text + QLatin1Char('\''));
                    return;
                }
                prescription->voice = query.valueIntAt(r.column("VOICE"));
                prescription->position = query.valueIntAt(r.column("VL_POSITION"));
                // Takes the number of chords actually attached, which excludes rows skipped for a
                // missing chord.
                prescription->computeSpan(sequence->chords.size());
                sequence->voiceLeading.append(prescription.release());
            });
    }

    void readVocabs()
    {
        // Vocabularies first, then their chords, and the sort last, since it compares the chord
        // counts that the second query builds up.
        const auto &r = m_reader;
        if (!m_reader.read(QStringLiteral("select * from C_CHOPRO_VOCAB order by VOCAB_NUM"),
                           [this, &r](const TSqlQuery &query) {
                               auto *vocab = new THar_DBVocab;
                               vocab->vocabNum = query.valueIntAt(r.column("VOCAB_NUM"));
                               vocab->major = query.valueBoolAt(r.column("MAJOR"));
                               vocab->minor = query.valueBoolAt(r.column("MINOR"));
                               vocab->allowRepeatPairs =
                                   query.valueBoolAt(r.column("ALLOWREPEATPAIRS"));
                               m_data.vocabs.append(vocab);
                           })) {
            return;
        }
        m_reader.read(
            QStringLiteral("select * from C_CHOPRO_VOCAB_CHORD order by VOCAB_NUM, CHORD_NUM"),
            [this, &r](const TSqlQuery &query) {
                THar_DBVocab *vocab =
                    findVocab(m_data.vocabs, query.valueIntAt(r.column("VOCAB_NUM")));
                THar_DBChord *chord = m_data.findChord(query.valueIntAt(r.column("CHORD_NUM")));
                // Both sides must exist; a row with an unknown vocabulary or chord is left out
                // silently, and the vocabulary's size counts just the chords that were found.
                if (vocab && chord)
                    vocab->chords.append(chord);
            });
        // Smallest vocabulary first, ties by number: number 7 with 12 chords comes before number 3
        // with 15, and of two with 12 chords the lower number leads. The number makes the order
        // definite, where size alone would leave equal ones in no fixed order.
        m_data.vocabs.sort([](const THar_DBVocab *a, const THar_DBVocab *b) {
            if (a->chords.size() != b->chords.size())
                return a->chords.size() < b->chords.size();
            return a->vocabNum < b->vocabNum;
        });
    }

    void readPhrases()
    {
        // Both phrase tables feed the same list, the ordinary phrases ahead of the standalone
        // ones, so the standalone flag is what tells them apart afterwards.
        const auto &r = m_reader;
        if (!m_reader.read(QStringLiteral("select * from C_CHOPRO_PHRASE order by PHRASE_NUM"),
                           [this, &r](const TSqlQuery &query) {
                               THar_DBPhrase *phrase = newPhrase(query);
                               phrase->startExercise =
                                   query.valueBoolAt(r.column("START_EXERCISE"));
                               phrase->startExerciseOnlyAural =
                                   query.valueBoolAt(r.column("START_EXERCISE_ONLY_AURAL"));
                               phrase->endPhrase = query.valueBoolAt(r.column("END_PHRASE"));
                               phrase->endPhraseAural =
                                   query.valueBoolAt(r.column("END_PHRASE_AURAL"));
                               phrase->endExercise = query.valueBoolAt(r.column("END_EXERCISE"));
                               // Called when the phrase's columns have been stored, as it works
                               // from the rhythm text set in newPhrase().
                               phrase->deriveFromRhythm();
                           })) {
            return;
        }
        m_reader.read(
            QStringLiteral("select * from C_CHOPRO_PHRASE_STANDALONE order by PHRASE_NUM"),
            [this](const TSqlQuery &query) {
                THar_DBPhrase *phrase = newPhrase(query);
                // A standalone phrase both opens and closes an exercise, so its position flags are
                // set here rather than read from the table.
                phrase->standalone = true;
                phrase->startExercise = true;
                phrase->startExerciseOnlyAural = true;
                phrase->endExercise = true;
                phrase->endPhrase = true;
                phrase->endPhraseAural = true;
                phrase->deriveFromRhythm();
            });
    }

    // A phrase with the columns both phrase tables have, appended to the data.
    THar_DBPhrase *newPhrase(const TSqlQuery &query)
    {
        // The phrase joins the list before the caller has set its flags. This works because the
        // list holds the pointer, but a caller must finish the phrase before anything else reads
        // it. The columns are looked up in the record of whichever phrase query is running.
        auto *phrase = new THar_DBPhrase;
        phrase->phraseNum = query.valueIntAt(m_reader.column("PHRASE_NUM"));
        phrase->rhythm = query.valueStringAt(m_reader.column("RHYTHM"));
        phrase->anacrusis = query.valueBoolAt(m_reader.column("ANACRUSIS"));
        // The column holds a number that timeSigOfNum() maps to a time signature; the number is
        // not itself the enum value.
        phrase->timeSig = TTimeSigClass::Type(
            TTimeSigData::timeSigOfNum(query.valueIntAt(m_reader.column("TIME_SIGNATURE"))));
        m_data.phrases.append(phrase);
        return phrase;
    }

    void readApplied()
    {
        const auto &r = m_reader;
        m_reader.read(
            QStringLiteral("select * from C_CHOPRO_CHORD_APPLIED order by CHORD_NUM"),
            [this, &r](const TSqlQuery &query) {
                auto *applied = new THar_DBChordApplied;
                applied->chordNum = query.valueIntAt(r.column("CHORD_NUM"));
                applied->baseChordNum = query.valueIntAt(r.column("CHORD_NUM_BASE"));
                applied->appliedChordNum = query.valueIntAt(r.column("CHORD_NUM_APPLIED"));
                applied->major = query.valueBoolAt(r.column("MAJOR"));
                applied->minor = query.valueBoolAt(r.column("MINOR"));
                // Unlike the sequence and vocabulary rows, a row naming a missing chord is kept,
                // with a null pointer beside the number. Code following these pointers has to
                // allow for that.
                applied->baseChord = m_data.findChord(applied->baseChordNum);
                applied->appliedChord = m_data.findChord(applied->appliedChordNum);
                m_data.appliedChords.append(applied);
                m_data.appliedHash.insert(applied->chordNum, applied);
                // Finds the combined chord from its two parts, and the order in the key matters,
                // applied chord first: applied 12 on base 5 giving chord 70 is stored as (12, 5)
                // to 70. The value is the chord number, not the record.
                m_data.appliedPairHash.insert(
                    qMakePair(applied->appliedChordNum, applied->baseChordNum), applied->chordNum);
            });
    }

    // One reader serves the whole load, so its row count adds up over the queries and its messages
    // land in the same list that run() tests.
    THarData &m_data;
    QStringList &m_messages;
    HarmonyTableReader m_reader;
};

} // namespace

void loadHarmonyData(THarData &data, const QSqlDatabase &database, QStringList &messages)
{
    // Reset ahead of the connection test, so after a refused load the count is 0 even though
    // earlier records are still there.
    data.recordCount = 0;
    if (!database.isOpen()) {
        messages.append(QStringLiteral("loadHarmonyData: Database is not open"));
        return;
    }
    // Reached only with an open database, so a closed one leaves the loaded records as they were.
    // A query failing later does not bring them back: the set then holds whatever was read up to
    // that point.
    data.clearRecords();
    HarmonyLoad(data, database, messages).run();
}

/*
 * Draws questions from the jazz form drill and compares the recordings it plays, note by note,
 * with those in the song form catalogue. A test builds its fixture first, on either a seeded level
 * or the custom one, and drill() and customLevel() then reach into that fixture.
 * generateQuestion() fills in the choices, the right one, the transposition and the recording, and
 * isAnswerCorrect() judges the chosen index and loads the recording of a wrong choice. Both return
 * an error or message text that is empty when all is well. Two tests replace recordings in the
 * catalogue itself and put them back at the end.
 */
#include "core/base/random.h"
#include "student/resultform.h"
#include "support/midibytes.h"
#include "support/smfnoteons.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/catalogues/songform.h"
#include "theory/catalogues/songformdata.h"
#include "theory/midifile/smf.h"
#include "topics/jazz/vjazfordrill.h"
#include "topics/jazz/vjazforlevel.h"
#include "topics/jazz/vjazfortopic.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>

// The jazz form drill on a seed copy with its recordings: every form has
// recordings true to it, seeded draws of every default level, the forms a
// level offers, the recording moved in its bass and piano alone, and a
// wrong choice heard in the same transposition.
class TestVJazForDrill : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot by its name before each test function and each data row.
    void init();
    void everyFormHasRecordings();
    void seededLevelsAskTheirForms_data();
    void seededLevelsAskTheirForms();
    void offeredForms_data();
    void offeredForms();
    void wrongChoicePlaysTheChosenForm();
    void levelWithoutRecordings();
    void recordingWithoutMetre();
    void levelCheck();

private:
    void openCustom();
    // Both accessors look into the current fixture, so they may be called only once a test has
    // built one.
    TVJazForLevel *customLevel() const;
    TVJazForDrill *drill() const;

    std::unique_ptr<TopicFixture> m_fixture;
};

namespace {

constexpr int topicNum = TVJazForTopic::topicNumber;
constexpr int seededQuestions = 200;
// Channel 10 is percussion in General MIDI, where a note number selects an instrument and not a
// pitch. Moving it would change which drum sounds.
constexpr int drumChannel = 10;

// The question's recording against the catalogue's: the same notes, the
// bass and piano moved by the transposition, the drums where they were.
void verifyRecording(const TVJazForDrill &drill)
{
    const TSongForm *form = drill.choices.at(drill.correct);
    // The drill keeps the name of the recording it drew, and that name finds the untouched
    // original among the files of the right form.
    const auto file = std::find_if(form->files.cbegin(), form->files.cend(),
                                   [&](const TSongFormFile &f) { return f.midiName == drill.questionMidiName; });
    QVERIFY(file != form->files.cend());
    TSMF original;
    // readBlob() returns an error text, so an empty string means the file was read.
    QCOMPARE(original.readBlob(file->midiData), QString());
    const QList<SmfNoteOn> before = smfNoteOns(original);
    const QList<SmfNoteOn> after = smfNoteOns(drill.questionMidi);
    // The counts are compared first, so that the index in the loop is valid for both lists.
    QCOMPARE(after.count(), before.count());
    for (int i = 0; i < before.count(); ++i) {
        // With a transposition of 5, a bass note 36 must come out as 41, while a drum note 36
        // stays 36.
        const int shift = before.at(i).channel == drumChannel ? 0 : drill.transposition;
        QCOMPARE(after.at(i).channel, before.at(i).channel);
        QCOMPARE(after.at(i).note, before.at(i).note + shift);
    }
}

} // namespace

void TestVJazForDrill::init()
{
    // Drops the fixture of the test before, so that no level or drill state carries over.
    m_fixture.reset();
}

void TestVJazForDrill::openCustom()
{
    m_fixture = std::make_unique<TopicFixture>(topicNum);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    // Checks both casts once, so the tests can use the two accessors without testing for null.
    QVERIFY(customLevel() && drill());
}

TVJazForLevel *TestVJazForDrill::customLevel() const
{
    return qobject_cast<TVJazForLevel *>(m_fixture->level.get());
}

TVJazForDrill *TestVJazForDrill::drill() const
{
    return qobject_cast<TVJazForDrill *>(m_fixture->drill.get());
}

// Two recordings or more of each of the twelve forms, in 4/4, bass on
// channel 2 of track 1, drums on channel 10 of track 2, piano on channel 3
// of track 3; a blues lasts twelve bars a chorus, rhythm changes eight.
void TestVJazForDrill::everyFormHasRecordings()
{
    openCustom();
    const TSongFormList &forms = songForms().jazzForms;
    // Form numbers run from 0 without a gap, so a missing form shows up as a null result here.
    for (int number = 0; number < TVJazForLevel::formCount; ++number) {
        const TSongForm *form = forms.findForm(number);
        QVERIFY(form);
        QVERIFY(form->jazz);
        QVERIFY2(form->files.count() >= 2, qPrintable(form->name()));
        for (const TSongFormFile &recording : form->files) {
            TSMF file;
            QCOMPARE(file.readBlob(recording.midiData), QString());
            QCOMPARE(file.timeSig(), int(TTimeSigClass::ts44));
            // Collects the pairs of track and channel that really sound; a track with no notes
            // leaves no entry.
            QSet<QPair<int, int>> trackChannels;
            int last = 0;
            for (int i = 0; i < file.eventCount(); ++i) {
                const TSMFEvent event = file.event(i);
                // In MIDI a note-on with velocity 0 ends a note, so it is not counted as a
                // sounding one.
                if (event.type == TSMFEvent::evNoteOn && event.secondData() > 0) {
                    trackChannels.insert({event.track, event.channel()});
                    last = qMax(last, event.bar);
                }
            }
            // The whole set is compared, so an extra instrument fails as surely as a missing one.
            QCOMPARE(trackChannels, (QSet<QPair<int, int>>{{1, 2}, {2, 10}, {3, 3}}));
            // Numbers 4 to 8 are the blues forms and 9 upwards the rhythm changes. The forms below
            // 4 have no fixed length to check.
            const bool blues = number >= 4 && number <= 8;
            const bool rhythm = number >= 9;
            // The last note has to start in the last bar of a chorus, with bars counted from 1: 24
            // or 36 passes, 35 does not.
            if (blues)
                QCOMPARE(last % 12, 0);
            if (rhythm)
                QCOMPARE(last % 8, 0);
        }
    }
}

void TestVJazForDrill::seededLevelsAskTheirForms_data()
{
    QTest::addColumn<int>("levelDefNum");
    for (const int level : {23801, 23802, 23804, 23803})
        QTest::newRow(qPrintable(QString::number(level))) << level;
}

// 200 questions of each default level: up to six of its forms in form
// order, a recording of the right one moved by -6 to 12 semitones in its
// bass and piano, the drums untouched.
void TestVJazForDrill::seededLevelsAskTheirForms()
{
    QFETCH(int, levelDefNum);
    m_fixture = TopicFixture::onSeededLevel(topicNum, levelDefNum);
    QVERIFY(m_fixture);
    auto *level = qobject_cast<TVJazForLevel *>(m_fixture->seededLevel(levelDefNum));
    QVERIFY(level);
    QCOMPARE(level->check(), QString());
    // The forms are a row of flags, so counting the true ones gives how many the level can ask
    // about.
    const int enabled = int(std::count(level->forms.cbegin(), level->forms.cend(), true));
    // Each level gets its own fixed seed, so a failing question comes up again on the next run.
    seedRandom(quint32(levelDefNum));
    QSet<int> transpositions;
    for (int question = 0; question < seededQuestions; ++question) {
        QCOMPARE(drill()->generateQuestion(), QString());
        const QList<const TSongForm *> &choices = drill()->choices;
        // A level with four forms offers all four; one with twelve is cut to the maximum of six.
        QCOMPARE(choices.count(), qMin(enabled, int(TVJazForDrill::maxChoices)));
        for (int i = 0; i < choices.count(); ++i) {
            // A form's number is also its index in the level's flags.
            QVERIFY(level->forms[std::size_t(choices.at(i)->formNumber)]);
            // Strictly rising numbers prove the order and also that no form is offered twice.
            if (i > 0)
                QVERIFY(choices.at(i - 1)->formNumber < choices.at(i)->formNumber);
        }
        QVERIFY(drill()->correct >= 0 && drill()->correct < choices.count());
        QVERIFY(drill()->transposition >= TVJazForDrill::lowestTransposition
                && drill()->transposition <= TVJazForDrill::highestTransposition);
        transpositions.insert(drill()->transposition);
        verifyRecording(*drill());
        // A failed check inside verifyRecording() returns only from that function, so the test has
        // to ask for the failure and stop here.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(drill()->answerText(), choices.at(drill()->correct)->name());
        // Answers through the fixture, then expects the empty text that stands for a right answer.
        QVERIFY(m_fixture->answerRightly());
        QCOMPARE(drill()->isAnswerCorrect(), QString());
    }
    // From -6 to 12 there are 19 possible shifts. More than ten different ones in 200 questions
    // show that the draw spreads over the range.
    QVERIFY(transpositions.count() > 10);
}

void TestVJazForDrill::offeredForms_data()
{
    QTest::addColumn<QList<int>>("forms");
    QTest::addColumn<int>("offered");
    QTest::newRow("two forms") << QList<int>{3, 10} << 2;
    // With twelve forms ticked only six are offered, so the choice among them can differ from one
    // question to the next.
    QTest::newRow("all twelve") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11} << 6;
}

void TestVJazForDrill::offeredForms()
{
    QFETCH(QList<int>, forms);
    QFETCH(int, offered);
    openCustom();
    // A new level has forms ticked already, so they are cleared before the row's own are set.
    customLevel()->forms.fill(false);
    for (const int form : forms)
        customLevel()->forms[std::size_t(form)] = true;
    // Keeps each distinct offer once: the same two forms collapse to one entry after 50 questions,
    // while six out of twelve must leave several.
    QSet<QList<int>> offers;
    for (int question = 0; question < 50; ++question) {
        QCOMPARE(drill()->generateQuestion(), QString());
        QList<int> numbers;
        for (const TSongForm *form : drill()->choices)
            numbers << form->formNumber;
        QCOMPARE(numbers.count(), offered);
        QVERIFY(std::is_sorted(numbers.cbegin(), numbers.cend()));
        // is_sorted() accepts equal neighbours, so duplicates are ruled out separately by the size
        // of the set.
        QCOMPARE(QSet<int>(numbers.cbegin(), numbers.cend()).count(), offered);
        offers.insert(numbers);
    }
    // Two forms are always both offered; six of twelve vary.
    QCOMPARE(offers.count() == 1, offered == int(forms.count()));
}

// A wrong choice reads a recording of the chosen form, moved as the
// question was, for the result page's "your answer" button.
void TestVJazForDrill::wrongChoicePlaysTheChosenForm()
{
    openCustom();
    seedRandom(7);
    QCOMPARE(drill()->generateQuestion(), QString());
    // Picks an index that is surely wrong: 0, or 1 if 0 is the right one. A question has at least
    // two choices, so both exist.
    drill()->chosen = drill()->correct == 0 ? 1 : 0;
    // The call does more than return the message: it also loads the recording of the chosen form,
    // which is compared below.
    const QString message = drill()->isAnswerCorrect();
    const TSongForm *chosen = drill()->choices.at(drill()->chosen);
    QCOMPARE(message, QStringLiteral("The correct jazz form was %1.  You chose %2.  ")
                          .arg(drill()->choices.at(drill()->correct)->name(), chosen->name()));
    const auto file = std::find_if(chosen->files.cbegin(), chosen->files.cend(),
                                   [&](const TSongFormFile &f) { return f.midiName == drill()->chosenMidiName; });
    QVERIFY(file != chosen->files.cend());
    TSMF original;
    QCOMPARE(original.readBlob(file->midiData), QString());
    const QList<SmfNoteOn> before = smfNoteOns(original);
    const QList<SmfNoteOn> after = smfNoteOns(drill()->chosenMidi);
    QCOMPARE(after.count(), before.count());
    // The shift is the question's own transposition, so that the student compares two forms at the
    // same pitch. The drums again stay put.
    for (int i = 0; i < before.count(); ++i)
        QCOMPARE(after.at(i).note,
                 before.at(i).note + (before.at(i).channel == drumChannel ? 0 : drill()->transposition));

    drill()->assessAnswer();
    // Created without a parent, so the test owns the page and deletes it.
    std::unique_ptr<QWidget> page(drill()->createResultWidget(nullptr));
    QVERIFY(qobject_cast<TResultForm *>(page.get()));
    // An index of -1 stands for no choice. The recording loaded for the earlier wrong choice must
    // be gone, or the page could still play it.
    drill()->chosen = -1;
    QCOMPARE(drill()->isAnswerCorrect(), QStringLiteral("Answer not selected."));
    QCOMPARE(drill()->chosenMidi.eventCount(), 0);
}

// A level of forms the catalogue has no recording of asks nothing.
void TestVJazForDrill::levelWithoutRecordings()
{
    openCustom();
    // This is a reference to the catalogue itself, so the changes below are seen by the drill and
    // have to be undone.
    TSongFormList &forms = songForms().jazzForms;
    TSongForm *major = forms.findForm(0);
    TSongForm *minor = forms.findForm(1);
    QVERIFY(major && minor);
    // The copies keep their contents when the originals are cleared, since a QList shares its data
    // only until one side changes.
    const QList<TSongFormFile> majorFiles = major->files;
    const QList<TSongFormFile> minorFiles = minor->files;
    major->files.clear();
    minor->files.clear();
    customLevel()->forms.fill(false);
    customLevel()->forms[0] = customLevel()->forms[1] = true;
    // The level still passes its check, which counts ticked forms and knows nothing of recordings.
    // The lack shows only when a question is drawn.
    QCOMPARE(customLevel()->check(), QString());
    QCOMPARE(drill()->generateQuestion(),
             QStringLiteral("TVJazForDrill.generateQuestion: No forms to select from!"));
    major->files = majorFiles;
    minor->files = minorFiles;
}

// A recording that names no time signature and no tempo plays in 4/4 at
// 90 crotchets a minute.
void TestVJazForDrill::recordingWithoutMetre()
{
    openCustom();
    TSongFormFile bare;
    bare.midiName = QStringLiteral("bare.mid");
    // A C2 on the bass channel, nothing else.
    bare.midiData = midiFile(1, 96, {midiTrackChunk("00 ff 2f 00"),
                                     midiTrackChunk("00 91 24 60 83 00 81 24 00 00 ff 2f 00")});
    TSongFormList &forms = songForms().jazzForms;
    QList<QList<TSongFormFile>> kept;
    // Both forms get the same bare file, so it is played whichever of them is drawn as the right
    // one.
    for (const int number : {0, 1}) {
        kept << forms.findForm(number)->files;
        forms.findForm(number)->files = {bare};
    }
    customLevel()->forms.fill(false);
    customLevel()->forms[0] = customLevel()->forms[1] = true;
    QCOMPARE(drill()->generateQuestion(), QString());
    QCOMPARE(drill()->questionMidiName, bare.midiName);
    // The file states neither value, so the time signature and tempo read here are the defaults.
    QCOMPARE(drill()->questionMidi.timeSig(), int(TTimeSigClass::ts44));
    QCOMPARE(drill()->questionMidi.tempo(), 90);
    const QList<SmfNoteOn> notes = smfNoteOns(drill()->questionMidi);
    QCOMPARE(notes.count(), 1);
    // 36 is the C2 of the bare recording. It is not on the drum channel, so it moves: a
    // transposition of -6 would give 30.
    QCOMPARE(notes.first().note, 36 + drill()->transposition);
    // The kept lists were appended in form order, so index 0 belongs to form 0 and index 1 to form
    // 1.
    forms.findForm(0)->files = kept.at(0);
    forms.findForm(1)->files = kept.at(1);
}

void TestVJazForDrill::levelCheck()
{
    TVJazForLevel level;
    // A new level passes as it stands, unlike one that needs a selection first.
    QCOMPARE(level.check(), QString());
    level.forms.fill(false);
    // One ticked form is the largest number that must still be refused, since a question needs
    // something to choose between.
    level.forms[5] = true;
    QCOMPARE(level.check(), QStringLiteral("You must select at least two Jazz forms!"));
}

KORVEL_TEST_MAIN(TestVJazForDrill)
#include "tst_vjazfordrill.moc"

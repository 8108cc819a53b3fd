#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "student/resultform.h"
#include "support/syllabuslevelrows.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/catalogues/gminstruments.h"
#include "theory/catalogues/songformdata.h"
#include "theory/midifile/smf.h"
#include "theory/timesig.h"
#include "topics/form/vfordrill.h"
#include "topics/form/vforlevel.h"
#include "topics/form/vfortopic.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

constexpr int topicNum = TVForTopic::topicNumber;
constexpr int seededQuestions = 200;
constexpr int sectionChannels = TVForDrill::sectionChannels;

struct Sounding
{
    int tick;
    int key;
    int channel;
};

QList<Sounding> noteOns(const TSMF &file)
{
    QList<Sounding> notes;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        if (event.type == TSMFEvent::evNoteOn && event.secondData() > 0)
            notes.append({int(event.tick), event.firstData(), event.channel()});
    }
    return notes;
}

// The program each channel 1 to 4 sounds with: the last one it is given.
QList<int> programs(const TSMF &file)
{
    QList<int> out{0, 0, 0, 0};
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        const int channel = event.channel();
        if (event.type == TSMFEvent::evProgramChange && channel >= 1 && channel <= sectionChannels)
            out[channel - 1] = event.firstData() + 1;
    }
    return out;
}

// Whether the file holds the notes of one of the form's extracts, each
// moved by the transposition.
bool holdsAnExtract(const TSongForm &form, const TSMF &file, int transposition)
{
    const QList<Sounding> after = noteOns(file);
    for (const TSongFormFile &extract : form.files) {
        TSMF original;
        if (!original.readBlob(extract.midiData).isEmpty())
            return false;
        const QList<Sounding> before = noteOns(original);
        bool same = before.size() == after.size();
        for (int i = 0; i < before.size() && same; ++i)
            same = after.at(i).tick == before.at(i).tick
                && after.at(i).key == qBound(0, before.at(i).key + transposition, 127);
        if (same)
            return true;
    }
    return false;
}

} // namespace

// The form topic over the seeded extracts: its registration and level
// rules, every seeded level's questions with their forms, sounds and
// transposition, and the marking with the chosen form's extract.
class TestVForDrill : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void topicMakesItsClasses();
    void check_data();
    void check();
    void formsWithoutExtractsAreSkipped_data();
    void formsWithoutExtractsAreSkipped();
    void seededLevelsAskTheirForms_data();
    void seededLevelsAskTheirForms();
    void fixedInstrumentOutsideTheListStillGivesFourSounds();
    void bareExtractPlaysIn44AtNinety();
    void bothSoundOptionsGiveEither();
    void marking();

private:
    void openCustom();
    TVForLevel *level() const { return qobject_cast<TVForLevel *>(m_fixture->level.get()); }
    TVForDrill *drill() const { return qobject_cast<TVForDrill *>(m_fixture->drill.get()); }

    std::unique_ptr<TopicFixture> m_fixture;
    // The song-form catalogue was read from a changed copy.
    bool m_catalogueChanged = false;
};

void TestVForDrill::cleanup()
{
    m_fixture.reset();
    if (m_catalogueChanged) {
        const SeedDatabase seed;
        TTaskResult result;
        QVERIFY(seed.isValid() && loadSongForms(songForms(), result, seed.database()));
        m_catalogueChanged = false;
    }
}

void TestVForDrill::openCustom()
{
    m_fixture = std::make_unique<TopicFixture>(topicNum);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    QVERIFY(level() && drill());
}

void TestVForDrill::topicMakesItsClasses()
{
    QVERIFY(TopicFixture::registeredTopicNumbers().contains(topicNum));
    TVForTopic &topic = TVForTopic::instance();
    QCOMPARE(topic.registeredTable, QStringLiteral("V_FOR"));
    QCOMPARE(topic.featureMask(), 0);
    openCustom();
    // A new level allows every form with different sounds.
    QCOMPARE(level()->forms, (std::array<bool, TVForLevel::FormCount>{{true, true, true, true, true}}));
    QVERIFY(level()->instrumentDiff && !level()->instrumentSame);
    QCOMPARE(level()->check(), QString());
}

void TestVForDrill::check_data()
{
    QTest::addColumn<QList<int>>("forms");
    QTest::addColumn<bool>("diff");
    QTest::addColumn<bool>("same");
    QTest::addColumn<QString>("message");
    QTest::newRow("two forms") << QList<int>{0, 2} << true << false << "";
    QTest::newRow("one form") << QList<int>{3} << true << true << "You must select at least two forms!";
    // The forms are checked first.
    QTest::newRow("no form, no sound") << QList<int>{} << false << false << "You must select at least two forms!";
    QTest::newRow("no sound") << QList<int>{0, 1} << false << false << "You must allow same and/or different sounds!";
}

void TestVForDrill::check()
{
    QFETCH(QList<int>, forms);
    QFETCH(bool, diff);
    QFETCH(bool, same);
    QFETCH(QString, message);
    TVForLevel level;
    level.forms.fill(false);
    for (const int form : forms)
        level.forms[size_t(form)] = true;
    level.instrumentDiff = diff;
    level.instrumentSame = same;
    QCOMPARE(level.check(), message);
}

void TestVForDrill::formsWithoutExtractsAreSkipped_data()
{
    QTest::addColumn<QList<int>>("forms");
    QTest::addColumn<QList<int>>("offered");
    QTest::addColumn<QString>("error");
    QTest::newRow("binary and rondo") << QList<int>{2, 0} << QList<int>{0, 2} << "";
    QTest::newRow("one of two has extracts") << QList<int>{1, 3} << QList<int>{3} << "";
    QTest::newRow("none has extracts") << QList<int>{1} << QList<int>{}
                                       << "TVForDrill.generateQuestion: No forms to select from!";
}

// With the ternary extracts gone: the allowed forms that have extracts,
// in form order, or the drill's reason when none has.
void TestVForDrill::formsWithoutExtractsAreSkipped()
{
    QFETCH(QList<int>, forms);
    QFETCH(QList<int>, offered);
    QFETCH(QString, error);
    openCustom();
    QCOMPARE(m_fixture->seed.exec(QStringLiteral("DELETE FROM C_SONG_FORM_MIDI WHERE FORM_NUM = 1")), QString());
    TTaskResult result;
    m_catalogueChanged = true;
    QVERIFY(loadSongForms(songForms(), result, m_fixture->seed.database()));
    level()->forms.fill(false);
    for (const int form : forms)
        level()->forms[size_t(form)] = true;
    seedRandom(3);
    for (int question = 0; question < 20; ++question) {
        QCOMPARE(drill()->generateQuestion(), error);
        QList<int> numbers;
        for (const TSongForm *form : drill()->formChoices)
            numbers << form->formNumber;
        QCOMPARE(numbers, offered);
    }
}

void TestVForDrill::seededLevelsAskTheirForms_data()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(addSyllabusLevelRows(seed.database(), kDefaultSyllabus, QStringLiteral("TOPIC_NUM = %1").arg(topicNum)),
             5);
}

// Each question plays an extract of one of the level's forms, offered in
// form order; channels 1 to 4 sound on four programs or on the options'
// one, every note of them moved by the drawn transposition.
void TestVForDrill::seededLevelsAskTheirForms()
{
    QFETCH(int, levelDefNum);
    m_fixture = TopicFixture::onSeededLevel(topicNum, levelDefNum);
    QVERIFY(m_fixture);
    auto *seeded = qobject_cast<TVForLevel *>(m_fixture->drill->currentTopicLevel());
    QVERIFY(seeded && seeded->levelDefNum == levelDefNum);
    QCOMPARE(seeded->check(), QString());
    QList<int> allowed;
    for (int form = 0; form < TVForLevel::FormCount; ++form) {
        if (seeded->forms[size_t(form)])
            allowed << form;
    }
    m_fixture->drill->options.randomInstrument = false;
    const int instrument = m_fixture->drill->options.questionInstrument();
    seedRandom(quint32(levelDefNum));
    QSet<int> played;
    QSet<bool> sameSounds;
    QSet<int> transpositions;
    for (int question = 0; question < seededQuestions; ++question) {
        QCOMPARE(drill()->generateQuestion(), QString());
        QList<int> offered;
        for (const TSongForm *form : drill()->formChoices)
            offered << form->formNumber;
        QCOMPARE(offered, allowed);
        const TSongForm *form = drill()->formChoices.at(drill()->correctChoice);
        played.insert(form->formNumber);
        QCOMPARE(drill()->chosenChoice, -1);

        const QList<int> sounds = programs(drill()->questionSmf);
        const bool same = sounds == QList<int>{instrument, instrument, instrument, instrument};
        sameSounds.insert(same);
        if (same) {
            QVERIFY(seeded->instrumentSame);
        } else {
            QVERIFY(seeded->instrumentDiff);
            QCOMPARE(sounds.first(), instrument);
            QCOMPARE(QSet<int>(sounds.cbegin(), sounds.cend()).size(), sectionChannels);
            for (const int program : sounds.mid(1))
                QVERIFY(gmInstrumentPrograms().contains(program));
        }
        const int transposition = drill()->transposition;
        QVERIFY(qAbs(transposition) <= TVForDrill::mostTransposition);
        transpositions.insert(transposition);

        // The notes of one of the form's extracts, each moved.
        QVERIFY(holdsAnExtract(*form, drill()->questionSmf, transposition));
    }
    QCOMPARE(played.size(), allowed.size());
    QCOMPARE(sameSounds.size(), seeded->instrumentDiff && seeded->instrumentSame ? 2 : 1);
    QVERIFY(transpositions.size() > 10);
}

// An instrument the list lacks is taken away from nothing: the other
// three are still three different programs of the list.
void TestVForDrill::fixedInstrumentOutsideTheListStillGivesFourSounds()
{
    openCustom();
    drill()->options.randomInstrument = false;
    drill()->options.instrument = 100;
    seedRandom(9);
    for (int question = 0; question < 20; ++question) {
        QCOMPARE(drill()->generateQuestion(), QString());
        const QList<int> sounds(drill()->partInstruments.cbegin(), drill()->partInstruments.cend());
        QCOMPARE(sounds.first(), 100);
        QCOMPARE(QSet<int>(sounds.cbegin(), sounds.cend()).size(), sectionChannels);
    }
}

// Extracts without a time signature or a tempo play in 4/4 at 90, their
// notes on channel 1 moved, those of channel 5 kept.
void TestVForDrill::bareExtractPlaysIn44AtNinety()
{
    openCustom();
    m_catalogueChanged = true;
    // A crotchet C4 on channel 1 and one on channel 5, nothing else.
    const QByteArray track = QByteArray::fromHex("00903c4060803c0000943c4060843c0000ff2f00");
    QByteArray bare = QByteArray::fromHex("4d546864000000060000000100604d54726b000000");
    bare.append(char(track.size())).append(track);
    for (TSongForm *form : songForms().standardForms) {
        for (TSongFormFile &file : form->files)
            file.midiData = bare;
    }
    seedRandom(2);
    QCOMPARE(drill()->generateQuestion(), QString());
    QCOMPARE(drill()->questionSmf.timeSig(), int(TTimeSigClass::ts44));
    QCOMPARE(drill()->questionSmf.tempo(), TVForDrill::defaultTempo);
    const QList<Sounding> notes = noteOns(drill()->questionSmf);
    QCOMPARE(notes.size(), 2);
    for (const Sounding &note : notes)
        QCOMPARE(note.key, note.channel == 1 ? 60 + drill()->transposition : 60);
}

// With both sound options a question has one sound or four, each often.
void TestVForDrill::bothSoundOptionsGiveEither()
{
    openCustom();
    level()->instrumentSame = true;
    seedRandom(12);
    int same = 0;
    const int questions = 60;
    for (int question = 0; question < questions; ++question) {
        QCOMPARE(drill()->generateQuestion(), QString());
        const QSet<int> sounds(drill()->partInstruments.cbegin(), drill()->partInstruments.cend());
        QVERIFY(sounds.size() == 1 || sounds.size() == sectionChannels);
        same += sounds.size() == 1 ? 1 : 0;
    }
    QVERIFY(same > questions / 4 && same < questions * 3 / 4);
}

// No choice, the right one and a wrong one: the texts, and a wrong choice
// loads an extract of the chosen form in the same sounds and key.
void TestVForDrill::marking()
{
    openCustom();
    seedRandom(4);
    QCOMPARE(drill()->generateQuestion(), QString());
    QCOMPARE(drill()->isAnswerCorrect(), QStringLiteral("Answer not selected."));
    drill()->chosenChoice = drill()->correctChoice;
    QCOMPARE(drill()->isAnswerCorrect(), QString());
    QCOMPARE(drill()->answerSmf.eventCount(), 0);
    const int wrong = (drill()->correctChoice + 1) % drill()->formChoices.size();
    drill()->chosenChoice = wrong;
    drill()->assessAnswer();
    QVERIFY(!drill()->answerCorrect);
    QCOMPARE(drill()->assessmentText, QStringLiteral("The correct form was %1.  You chose %2.  ")
                                          .arg(drill()->formChoices.at(drill()->correctChoice)->name(),
                                               drill()->formChoices.at(wrong)->name()));
    QCOMPARE(programs(drill()->answerSmf), programs(drill()->questionSmf));
    QVERIFY(holdsAnExtract(*drill()->formChoices.at(wrong), drill()->answerSmf, drill()->transposition));

    std::unique_ptr<QWidget> widget(drill()->createResultWidget(nullptr));
    auto *page = qobject_cast<TResultForm *>(widget.get());
    QVERIFY(page);
    QCOMPARE(page->messageText()->text(), drill()->assessmentText);
    QVERIFY(!page->playUserAnswerButton()->isHidden());
    QVERIFY(!page->playQuestionButton()->isHidden());
}

KORVEL_TEST_MAIN(TestVForDrill)
#include "tst_vfordrill.moc"

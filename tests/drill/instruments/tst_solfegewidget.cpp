/*
 * Builds solfege ladders from chosen syllable sets and checks the keys, marks and signals they
 * give back. Tests find a key by its text: keyIndex looks it up and keyCentre turns it into a
 * point for real mouse events. A QSignalSpy records solfegeEvent, and eventTexts rewrites the
 * record as strings such as "G4 on", so one list comparison covers pitch, direction and order. The
 * spy has to exist before the input it is to judge. Each test makes its own ladder; what they
 * share is the metatype registration done in initTestCase.
 */
#include "drill/instruments/solfegewidget.h"
#include "support/testregistry.h"

#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>

// Lets a TNoteName travel in a QVariant, which is how QSignalSpy stores it and how eventTexts
// reads it back with value<TNoteName>().
Q_DECLARE_METATYPE(TNoteName)

namespace {

// Fills in the do note, octaves and style before computeNotes(), so the notes are worked out from
// the final choice. Do sits in octave 4: nnG with two octaves gives a ladder from G4 up to G6.
// Input is switched on here, so a test of a silent ladder has to switch it off again.
TSolfegeSyllables syllableSet(TNoteName doNote, int octaves, int doStyle)
{
    TSolfegeSyllables set;
    set.doNote = doNote;
    set.doOctave = 4;
    set.octaveCount = octaves;
    set.doStyle = doStyle;
    set.computeNotes();
    set.windowShown = true;
    set.inputEnabled = true;
    return set;
}

QString pitchText(const TPitch &pitch)
{
    return noteNameCode(pitch.noteName) + QString::number(pitch.octave);
}

// Relies on the signal's argument order: note name, octave, then true for a press and false for a
// release. A press and release of sol with do on C become "G4 on" and "G4 off".
QStringList eventTexts(const QSignalSpy &spy)
{
    QStringList texts;
    for (const QList<QVariant> &arguments : spy)
        texts.append(QStringLiteral("%1%2 %3")
                         .arg(noteNameCode(arguments.at(0).value<TNoteName>()))
                         .arg(arguments.at(1).toInt())
                         .arg(arguments.at(2).toBool() ? QStringLiteral("on")
                                                       : QStringLiteral("off")));
    return texts;
}

// The index of the first key with the text.
int keyIndex(const TSolfegeWidget &ladder, const QString &text)
{
    // The keys run from the highest pitch down, so on two octaves a syllable found twice gives the
    // upper one: "te" with do on G is F6, not F5.
    for (int i = 0; i < ladder.keys().size(); ++i) {
        if (ladder.keys().at(i).text == text)
            return i;
    }
    return -1;
}

// The text must be on the ladder, because the -1 of keyIndex is no valid position for at().
QPoint keyCentre(const TSolfegeWidget &ladder, const QString &text)
{
    return ladder.keys().at(keyIndex(ladder, text)).rect.center();
}

// The event is sent, not posted, so the ladder has handled it when this returns. It reports no
// pressed button, and Qt delivers such a move only to a widget that tracks the mouse.
void moveTo(QWidget *widget, const QPoint &point)
{
    QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace

// The solfege ladder: its keys for one and two octaves, the spelling from
// the do note, both syllable sets, marks, and key events from real mouse
// events.
class TestSolfegeWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void ladderSize_data();
    void ladderSize();
    void doOnGSpellsTheTopOctave();
    void syllableSets_data();
    void syllableSets();
    void everySyllableFitsItsKey();
    void pressAndRelease();
    void releaseOverAnotherKeyEndsThePressedKey();
    void disabledLadderIsSilent();
    void marks();
    void stickyFixedMarkStays();
};

void TestSolfegeWidget::initTestCase()
{
    // QSignalSpy looks up the signal's argument types by name, so the registration has to come
    // before the first spy.
    qRegisterMetaType<TNoteName>("TNoteName");
}

void TestSolfegeWidget::ladderSize_data()
{
    QTest::addColumn<int>("octaves");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("keys");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("bottom");
    // Two octaves end on a closing do, C6, while one octave stops at ti, B4. That is why 35 keys
    // is one more than twice 17.
    QTest::newRow("two octaves") << 2 << QSize(160, 381) << 35 << "C6" << "C4";
    QTest::newRow("one octave") << 1 << QSize(160, 189) << 17 << "B4" << "C4";
}

void TestSolfegeWidget::ladderSize()
{
    QFETCH(int, octaves);
    QFETCH(QSize, size);
    QFETCH(int, keys);
    QFETCH(QString, top);
    QFETCH(QString, bottom);
    TSolfegeWidget ladder;
    ladder.setSyllables(syllableSet(TNoteNameClass::nnC, octaves, 1));
    QCOMPARE(ladder.size(), size);
    QCOMPARE(ladder.keys().size(), keys);
    int naturals = 0;
    for (const TSolfegeWidget::Key &key : ladder.keys())
        naturals += key.natural ? 1 : 0;
    // Seven scale steps an octave, plus the closing do when there are two: 7 * 2 + 1 = 15 of the
    // 35 keys, and 7 of the 17. The other keys are ten to the octave.
    QCOMPARE(naturals, 7 * octaves + (octaves > 1 ? 1 : 0));
    QCOMPARE(pitchText(ladder.keys().first().pitch), top);
    QCOMPARE(pitchText(ladder.keys().last().pitch), bottom);
    QCOMPARE(ladder.keys().last().text, QStringLiteral("do"));
}

void TestSolfegeWidget::doOnGSpellsTheTopOctave()
{
    TSolfegeWidget ladder;
    ladder.setSyllables(syllableSet(TNoteNameClass::nnG, 2, 1));
    QStringList naturals;
    // The natural flag marks the steps of the scale on do, not notes without an accidental: with
    // do on G, F# counts and F does not.
    for (const TSolfegeWidget::Key &key : ladder.keys()) {
        if (key.natural)
            naturals.append(pitchText(key.pitch));
    }
    // Octave numbers change between B and C, not at do, so going down from G6 the list passes C6
    // and then B5.
    QCOMPARE(naturals.mid(0, 9),
             (QStringList{"G6", "F#6", "E6", "D6", "C6", "B5", "A5", "G5", "F#5"}));
    QCOMPARE(naturals.last(), QStringLiteral("G4"));
    // Between ti and la: te a semitone under ti, li a semitone over la.
    QCOMPARE(pitchText(ladder.keys().at(keyIndex(ladder, "te")).pitch), QStringLiteral("F6"));
    QCOMPARE(pitchText(ladder.keys().at(keyIndex(ladder, "li")).pitch), QStringLiteral("E#6"));
}

void TestSolfegeWidget::syllableSets_data()
{
    QTest::addColumn<int>("doStyle");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("fixed") << 0 << QStringList{"Do", "Re", "Sol #", "Si b"};
    QTest::newRow("movable") << 1 << QStringList{"do", "di", "ra", "te"};
}

void TestSolfegeWidget::syllableSets()
{
    QFETCH(int, doStyle);
    QFETCH(QStringList, texts);
    TSolfegeWidget ladder;
    ladder.setSyllables(syllableSet(TNoteNameClass::nnC, 1, doStyle));
    for (const QString &text : texts)
        QVERIFY2(keyIndex(ladder, text) >= 0, qPrintable(text));
}

void TestSolfegeWidget::everySyllableFitsItsKey()
{
    // Uses the fixed syllables, whose sharps and flats have longer texts such as "Sol #", on the
    // two-octave ladder.
    TSolfegeWidget ladder;
    ladder.setSyllables(syllableSet(TNoteNameClass::nnC, 2, 0));
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(true);
    const QFontMetrics metrics(font);
    for (const TSolfegeWidget::Key &key : ladder.keys()) {
        const QRect text = metrics.boundingRect(key.rect, Qt::AlignCenter, key.text);
        QVERIFY2(key.rect.contains(text), qPrintable(key.text));
        QVERIFY(ladder.rect().contains(key.rect));
    }
}

void TestSolfegeWidget::pressAndRelease()
{
    TSolfegeWidget ladder;
    ladder.setSyllables(syllableSet(TNoteNameClass::nnC, 1, 1));
    QSignalSpy events(&ladder, &TSolfegeWidget::solfegeEvent);
    const QPoint sol = keyCentre(ladder, "sol");
    // The move comes before the press so that hoverIndex() names a key when the next line uses it.
    moveTo(&ladder, sol);
    QCOMPARE(ladder.keys().at(ladder.hoverIndex()).state, int(TSolfegeWidget::KeyHovered));
    QTest::mousePress(&ladder, Qt::LeftButton, {}, sol);
    QCOMPARE(ladder.heldKeys().size(), 1);
    QTest::mouseRelease(&ladder, Qt::LeftButton, {}, sol);
    QVERIFY(ladder.heldKeys().isEmpty());
    QCOMPARE(eventTexts(events), (QStringList{"G4 on", "G4 off"}));
}

void TestSolfegeWidget::releaseOverAnotherKeyEndsThePressedKey()
{
    TSolfegeWidget ladder;
    ladder.setSyllables(syllableSet(TNoteNameClass::nnC, 1, 1));
    QSignalSpy events(&ladder, &TSolfegeWidget::solfegeEvent);
    QTest::mousePress(&ladder, Qt::LeftButton, {}, keyCentre(ladder, "sol"));
    // The pointer is over mi at the release, yet the off event must name sol; otherwise the
    // pressed note would never be ended.
    moveTo(&ladder, keyCentre(ladder, "mi"));
    QTest::mouseRelease(&ladder, Qt::LeftButton, {}, keyCentre(ladder, "mi"));
    QCOMPARE(eventTexts(events), (QStringList{"G4 on", "G4 off"}));
    QVERIFY(ladder.heldKeys().isEmpty());
}

void TestSolfegeWidget::disabledLadderIsSilent()
{
    TSolfegeWidget ladder;
    TSolfegeSyllables set = syllableSet(TNoteNameClass::nnC, 1, 1);
    set.inputEnabled = false;
    ladder.setSyllables(set);
    QSignalSpy events(&ladder, &TSolfegeWidget::solfegeEvent);
    const QPoint sol = keyCentre(ladder, "sol");
    moveTo(&ladder, sol);
    QTest::mouseClick(&ladder, Qt::LeftButton, {}, sol);
    QCOMPARE(ladder.hoverIndex(), -1);
    QVERIFY(events.isEmpty());
    QVERIFY(ladder.heldKeys().isEmpty());
}

void TestSolfegeWidget::marks()
{
    TSolfegeWidget ladder;
    ladder.setSyllables(syllableSet(TNoteNameClass::nnC, 2, 1));
    QSignalSpy events(&ladder, &TSolfegeWidget::solfegeEvent);
    // C8 lies above the top key, C6, so the mark finds no key and nothing is held.
    ladder.markNote(TPitch(TNoteNameClass::nnC, 8), true);
    QVERIFY(ladder.heldKeys().isEmpty());

    const QList<TPitch> pitches{TPitch(TNoteNameClass::nnG, 5), TPitch(TNoteNameClass::nnE, 4),
                                TPitch(TNoteNameClass::nnBfl, 5)};
    ladder.markNotes(pitches, false);
    QCOMPARE(ladder.heldKeys().size(), 3);
    // The list starts with a C4 that was never marked, to show that markedNotes() replaces old
    // content. The result keeps the order of marking, G5, E4, B flat 5, not the ladder's order
    // from the top down.
    QList<TPitch> out{TPitch(TNoteNameClass::nnC, 4)};
    ladder.markedNotes(out);
    QCOMPARE(out, pitches);
    ladder.unmarkNote(pitches.at(1));
    QCOMPARE(ladder.heldKeys().size(), 2);
    ladder.clearMarks();
    QVERIFY(ladder.heldKeys().isEmpty());
    // Marks set and removed by the program are not reported as key events.
    QVERIFY(events.isEmpty());
}

void TestSolfegeWidget::stickyFixedMarkStays()
{
    TSolfegeWidget ladder;
    TSolfegeSyllables set = syllableSet(TNoteNameClass::nnC, 1, 1);
    set.sticky = true;
    ladder.setSyllables(set);
    QSignalSpy events(&ladder, &TSolfegeWidget::solfegeEvent);
    // Marked before the click, with false as the second argument, sol stays held when clicked and
    // the click sends no event.
    ladder.markNotes({TPitch(TNoteNameClass::nnG, 4)}, false);
    QTest::mouseClick(&ladder, Qt::LeftButton, {}, keyCentre(ladder, "sol"));
    QCOMPARE(ladder.heldKeys().size(), 1);
    QVERIFY(events.isEmpty());
    // A key of the student's toggles.
    QTest::mouseClick(&ladder, Qt::LeftButton, {}, keyCentre(ladder, "mi"));
    QTest::mouseClick(&ladder, Qt::LeftButton, {}, keyCentre(ladder, "mi"));
    QCOMPARE(eventTexts(events), (QStringList{"E4 on", "E4 off"}));
    // The one key still held is the marked sol; mi went on and off again.
    QCOMPARE(ladder.heldKeys().size(), 1);
}

KORVEL_TEST_MAIN(TestSolfegeWidget)
#include "tst_solfegewidget.moc"

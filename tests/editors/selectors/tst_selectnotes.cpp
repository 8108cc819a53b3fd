/*
 * Checks two note selectors, one with twelve boxes for pitch classes and one with 35 boxes for
 * spelled notes. Selections are loaded, read back and compared, and the buttons for all and none
 * are clicked while some boxes are disabled. Helpers turn arrays and note lists into plain lists
 * that fit data rows. Loading from code sets disabled boxes too, whereas the two buttons pass over
 * them, so the tests disable boxes before both kinds of step.
 */
#include "editors/selectors/selectnotes.h"
#include "editors/selectors/selectnotesgrid.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QTest>

namespace {

using Flags = QList<bool>;
using Names = QList<int>;

Flags storedFlags(const TSelectNotes &selector)
{
    bool notes[TSelectNotes::noteCount];
    // Starts with all true, so a store that wrote only the checked notes would leave true behind
    // for the others.
    std::fill(std::begin(notes), std::end(notes), true);
    selector.store(notes);
    return Flags(std::begin(notes), std::end(notes));
}

void loadFlags(TSelectNotes &selector, const Flags &flags)
{
    bool notes[TSelectNotes::noteCount];
    for (int i = 0; i < TSelectNotes::noteCount; ++i)
        notes[i] = flags.value(i);
    selector.load(notes);
}

Flags flagsOf(const QList<int> &pitchClasses)
{
    Flags flags;
    // The twelve entries are made before any is set, because the indexes below must exist. A pitch
    // class has to lie between 0 and 11.
    for (int i = 0; i < TSelectNotes::noteCount; ++i)
        flags << false;
    for (int pitchClass : pitchClasses)
        flags[pitchClass] = true;
    return flags;
}

Names storedNames(const TSelectNotesGrid &selector)
{
    // The list starts with a C in it, so a store that appended instead of replacing would return a
    // note too many.
    QList<TNoteName> notes{TNoteNameClass::nnC};
    selector.store(notes);
    Names out;
    for (TNoteName note : notes)
        out << int(note);
    return out;
}

void click(QWidget *selector, const char *button)
{
    // Finds the button by its object name and sends it a mouse event, so the tests show the
    // selector before they call this.
    QTest::mouseClick(selector->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
}

} // namespace

// The note selectors: twelve pitch-class flags in and out, 35 spelled
// notes in and out, and "All" and "None", which leave disabled boxes be.
class TestSelectNotes : public QObject
{
    Q_OBJECT

private slots:
    void pitchClassesRoundTrip_data();
    void pitchClassesRoundTrip();
    void allAndNoneSkipDisabledBoxes();
    void notesGridRoundTrip_data();
    void notesGridRoundTrip();
    void notesGridShowsEveryNameInItsPlace();
    void noteFromNumsFallsBackToCAndNatural_data();
    void noteFromNumsFallsBackToCAndNatural();
    void notesGridAllAndNoneSkipDisabledBoxes();
};

void TestSelectNotes::pitchClassesRoundTrip_data()
{
    QTest::addColumn<QList<int>>("pitchClasses");
    QTest::newRow("none") << QList<int>();
    QTest::newRow("C and B") << QList<int>{0, 11};
    QTest::newRow("black keys") << QList<int>{1, 3, 6, 8, 10};
    QTest::newRow("all") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
}

void TestSelectNotes::pitchClassesRoundTrip()
{
    QFETCH(QList<int>, pitchClasses);
    TSelectNotes selector;
    selector.show();
    // A disabled box is set and read like the others.
    selector.noteBox(1)->setEnabled(false);
    loadFlags(selector, flagsOf(pitchClasses));
    QCOMPARE(storedFlags(selector), flagsOf(pitchClasses));
    // Box 1 was disabled before the load. It must be on for the rows that hold 1 and off for the
    // others.
    QCOMPARE(selector.noteBox(1)->isChecked(), pitchClasses.contains(1));
}

void TestSelectNotes::allAndNoneSkipDisabledBoxes()
{
    TSelectNotes selector;
    selector.show();
    QCOMPARE(selector.title(), QStringLiteral("Allowed notes"));
    QCOMPARE(selector.noteBox(6)->text(), QStringLiteral("F#/Gb"));
    QCOMPARE(selector.noteBox(11)->text(), QStringLiteral("B/Cb"));
    loadFlags(selector, flagsOf({}));
    click(&selector, "btnNotesSelect");
    QCOMPARE(storedFlags(selector), flagsOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));

    loadFlags(selector, flagsOf({4, 9}));
    // Box 4 is disabled while checked and box 7 while unchecked. None then clears only 9 and
    // leaves 4; All checks everything but 7, with 4 still on from before.
    selector.noteBox(4)->setEnabled(false);
    selector.noteBox(7)->setEnabled(false);
    click(&selector, "btnNotesClear");
    QCOMPARE(storedFlags(selector), flagsOf({4}));
    click(&selector, "btnNotesSelect");
    QCOMPARE(storedFlags(selector), flagsOf({0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11}));
}

void TestSelectNotes::notesGridRoundTrip_data()
{
    QTest::addColumn<Names>("loaded");
    QTest::addColumn<Names>("stored");
    using N = TNoteNameClass;
    QTest::newRow("none") << Names() << Names();
    // Ascending, once each, whatever the list's order.
    QTest::newRow("G# Cb G#") << Names{N::nnGsh, N::nnCfl, N::nnGsh} << Names{N::nnCfl, N::nnGsh};
    QTest::newRow("ends of the grid") << Names{N::nnBshsh, N::nnCflfl} << Names{N::nnCflfl, N::nnBshsh};
    // nnNone has no box. It is skipped without ending the load, so the E after it still arrives.
    QTest::newRow("no note") << Names{N::nnNone, N::nnE} << Names{N::nnE};
}

void TestSelectNotes::notesGridRoundTrip()
{
    QFETCH(Names, loaded);
    QFETCH(Names, stored);
    TSelectNotesGrid selector;
    selector.show();
    // A is checked first and occurs in none of the rows, so a box left checked would show as an
    // extra note.
    QList<TNoteName> notes{TNoteNameClass::nnA};
    selector.load(notes);
    notes.clear();
    for (int note : loaded)
        notes << TNoteName(note);
    // The load clears what was checked before, disabled boxes too.
    selector.noteBox(TNoteNameClass::nnA)->setEnabled(false);
    selector.load(notes);
    QCOMPARE(storedNames(selector), stored);
}

void TestSelectNotes::notesGridShowsEveryNameInItsPlace()
{
    TSelectNotesGrid selector;
    selector.show();
    auto *grid = qobject_cast<QGridLayout *>(selector.findChild<QFrame *>("noteBox")->layout());
    QVERIFY(grid);
    // Seven letters with five accidentals each, from double flat to double sharp, make 35 boxes.
    QCOMPARE(grid->count(), 35);
    const QList<QPair<int, QString>> samples{{TNoteNameClass::nnCflfl, "Cbb"},
                                             {TNoteNameClass::nnC, "C"},
                                             {TNoteNameClass::nnFsh, "F#"},
                                             {TNoteNameClass::nnAshsh, "A##"},
                                             {TNoteNameClass::nnBfl, "Bb"}};
    for (const auto &sample : samples) {
        QCheckBox *box = selector.noteBox(TNoteName(sample.first));
        QCOMPARE(box->text(), sample.second);
        // Several notes may be selected at once, so checking one box must not release another.
        QVERIFY(!box->autoExclusive());
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(box), &row, &column, &rowSpan, &columnSpan);
        // A note's number fixes its place in rows of five: number 18 belongs in row 3, column 3,
        // as 3 * 5 + 3 = 18. The enum's order and the grid can therefore only change together.
        QCOMPARE(row * 5 + column, sample.first);
    }
}

void TestSelectNotes::noteFromNumsFallsBackToCAndNatural_data()
{
    QTest::addColumn<int>("letter");
    QTest::addColumn<int>("accidental");
    QTest::addColumn<int>("note");
    // Letters run from 0 for C to 6 for B, accidentals from 0 for double flat to 4 for double
    // sharp, with 2 as natural. Each number falls back on its own: letter 7 becomes C but keeps
    // accidental 1, giving C flat, while accidental 9 becomes natural and keeps letter 1, giving
    // D.
    QTest::newRow("C flat from a letter past B") << 7 << 1 << int(TNoteNameClass::nnCfl);
    QTest::newRow("D natural from accidental 9") << 1 << 9 << int(TNoteNameClass::nnD);
    QTest::newRow("negative both") << -1 << -1 << int(TNoteNameClass::nnC);
    QTest::newRow("B double sharp") << 6 << 4 << int(TNoteNameClass::nnBshsh);
    QTest::newRow("E double flat") << 2 << 0 << int(TNoteNameClass::nnEflfl);
}

void TestSelectNotes::noteFromNumsFallsBackToCAndNatural()
{
    QFETCH(int, letter);
    QFETCH(int, accidental);
    QFETCH(int, note);
    TSelectNotesGrid selector;
    int result = -1;
    // The call goes by name through the meta-object, so the method must be invokable with two ints
    // and return an int. Otherwise invokeMethod() returns false and the test stops here.
    QVERIFY(QMetaObject::invokeMethod(&selector, "noteFromNums", Q_RETURN_ARG(int, result),
                                      Q_ARG(int, letter), Q_ARG(int, accidental)));
    QCOMPARE(result, note);
}

void TestSelectNotes::notesGridAllAndNoneSkipDisabledBoxes()
{
    TSelectNotesGrid selector;
    selector.show();
    selector.load({TNoteNameClass::nnD});
    selector.noteBox(TNoteNameClass::nnD)->setEnabled(false);
    selector.noteBox(TNoteNameClass::nnEfl)->setEnabled(false);
    click(&selector, "btnNotesClear");
    QCOMPARE(storedNames(selector), Names{TNoteNameClass::nnD});
    click(&selector, "btnNotesSelect");
    const Names stored = storedNames(selector);
    // 35 boxes less E flat, which is disabled and unchecked. D is disabled too but counts, because
    // it was checked from the start and None left it alone.
    QCOMPARE(stored.size(), 34);
    QVERIFY(!stored.contains(TNoteNameClass::nnEfl));
}

KORVEL_TEST_MAIN(TestSelectNotes)
#include "tst_selectnotes.moc"

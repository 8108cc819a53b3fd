/*
 * Frames are requested through createBarChordFrame() and createChordFrame() and checked for type,
 * size, alignment and how they treat the mouse. Both calls depend on a maker installed for the
 * whole process, so the test that removes it has to stay the last slot: any test after it would
 * get null frames.
 */
#include "drill/instruments/chordframe.h"
#include "drill/instruments/jazzchordframe.h"
#include "notation/model/notationbarchord.h"
#include "notation/model/notationchordwidget.h"
#include "notation/view/chordframefactory.h"
#include "support/testregistry.h"

#include <QTest>

// The chord frames the answer instruments make for the notation widget,
// through the maker they install when the application starts.
class TestChordFrameFactory : public QObject
{
    Q_OBJECT

private slots:
    void barChordFrames_data();
    void barChordFrames();
    void cellFrames();
    void noMakerNoFrames();
};

void TestChordFrameFactory::barChordFrames_data()
{
    QTest::addColumn<bool>("jazz");
    QTest::addColumn<int>("height");
    // Only the height depends on the kind of row; the width is 20 in both.
    QTest::newRow("jazz row") << true << 30;
    QTest::newRow("figured row") << false << 32;
}

void TestChordFrameFactory::barChordFrames()
{
    QFETCH(bool, jazz);
    QFETCH(int, height);
    QWidget view;
    INotationChordWidget *widget = createBarChordFrame(&view, jazz);
    QVERIFY(widget);
    auto *frame = qobject_cast<TChordFrame *>(widget->frame());
    QVERIFY(frame);
    QCOMPARE(frame->parentWidget(), &view);
    QCOMPARE(frame->size(), QSize(20, height));
    // The view is never shown, so isVisible() would be false here. isHidden() tells whether the
    // frame itself was shown and will appear with its parent.
    QVERIFY(!frame->isHidden());
    // The score takes the clicks; the symbol stands centred, unframed.
    QVERIFY(frame->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(!frame->isLeftAligned());
    QCOMPARE(frame->frameShape(), QFrame::NoFrame);
    QVERIFY(!frame->isSelected());
    // A base colour with alpha 0 lets the score show through the frame.
    QCOMPARE(frame->palette().brush(QPalette::Inactive, QPalette::Base).color().alpha(), 0);

    // A bar chord shows its text on it.
    TNotationBarChord chord;
    chord.isJazz = jazz;
    chord.setWidget(widget);
    // The text is set on the chord and read back from the frame, which proves that the chord
    // passes it on.
    chord.setText(QStringLiteral("V"));
    QCOMPARE(frame->chord(), QStringLiteral("V"));
    QCOMPARE(frame->isJazz(), jazz);
}

void TestChordFrameFactory::cellFrames()
{
    QWidget parent;
    auto *figured = qobject_cast<TChordFrame *>(
        createChordFrame(&parent, TChordFrameKind::CellChord));
    QVERIFY(figured);
    QVERIFY(figured->isLeftAligned());
    QVERIFY(!figured->isJazz());
    // Unlike a bar chord's frame, a cell's frame takes its own clicks and is left-aligned.
    QVERIFY(!figured->testAttribute(Qt::WA_TransparentForMouseEvents));
    auto *jazz = qobject_cast<TJazzChordFrame *>(
        createChordFrame(&parent, TChordFrameKind::CellJazzChord));
    QVERIFY(jazz);
    QCOMPARE(jazz->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QVERIFY(!jazz->isSelected());
}

void TestChordFrameFactory::noMakerNoFrames()
{
    // Last: the maker of the answer instruments is not put back.
    installChordFrameMaker(nullptr);
    QWidget parent;
    QCOMPARE(createChordFrame(&parent, TChordFrameKind::CellChord), nullptr);
    QCOMPARE(createBarChordFrame(&parent, true), nullptr);
    // A refused request must not leave a stray child behind in the parent.
    QVERIFY(parent.findChildren<QWidget *>().isEmpty());
}

KORVEL_TEST_MAIN(TestChordFrameFactory)
#include "tst_chordframefactory.moc"

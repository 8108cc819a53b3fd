/*
 * Checks two tempo controls, TToolBarTempo and TTempoInput, against the shared player and the
 * metres loaded from a seed database. Tempo changes travel both ways: setTempoTimeSig on the
 * player must move the slider silently, while dragging the slider must emit userSetTempo and set
 * the player. The tempo field is driven through setTempo or the keyboard and answers with
 * tempoChanged. The player outlives the single tests, so init() puts it back to a known tempo
 * before each one. The metres have to be loaded first, since the beat note shown depends on them.
 */
#include "core/base/taskresult.h"
#include "drill/instruments/tempoinput.h"
#include "drill/instruments/toolbartempo.h"
#include "notation/view/notationduration.h"
#include "sound/audiosystem.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "theory/timesigdata.h"
#include "widgets/combobox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTest>
#include <QThread>

#include <memory>

namespace {

// One player serves the whole process, so a tempo set in one test would still be there in the next
// without init().
TMidiPlay &player()
{
    return TAudioSystem::instance()->midiPlay;
}

// The slider offers no public call for its handle's place, so the style is asked, with an option
// filled in by hand. initFrom() copies only what widgets have in common; the orientation, range
// and position must be added, because the style works out the handle's place from them.
QPoint handleCentre(QSlider *slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.state |= QStyle::State_Horizontal;
    return slider->style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
        .center();
}

// Presses the slider's handle, moves it in steps by dx pixels in all and
// lets it go, as a mouse does.
void dragHandle(QSlider *slider, int dx, int steps)
{
    // Taken once, before the press: the handle moves during the drag, and the steps are measured
    // from where it began.
    const QPoint start = handleCentre(slider);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= steps; ++step) {
        // Multiplying before dividing keeps the steps even in whole pixels: 48 pixels in 8 steps
        // gives 6, 12, 18 and so on to 48, while step / steps alone would be 0 until the last one.
        // The left button is reported as held, so the slider takes the move as a drag.
        QMouseEvent move(QEvent::MouseMove, start + QPoint(dx * step / steps, 0), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
    }
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, start + QPoint(dx, 0));
}

// Works for userSetTempo and tempoChanged alike, as both carry the tempo as their first argument.
QList<int> reportedValues(const QSignalSpy &spy)
{
    QList<int> values;
    for (const QList<QVariant> &report : spy)
        values << report.at(0).toInt();
    return values;
}

// Used both to paint the toolbar and as the background when ink is searched for in its picture, so
// the two cannot drift apart.
const QColor toolBarColour(0x40, 0x40, 0x40);

// A window holding the toolbar's slider on the dark toolbar its white beat
// note is drawn for, and below it, on white, a tempo field.
struct ToolBarWindow
{
    ToolBarWindow()
    {
        window.setObjectName(QStringLiteral("tempoWindow"));
        window.setStyleSheet(QStringLiteral("#tempoWindow { background: white }"
                                            " #toolBar { background: %1 }"
                                            " #toolBar QLabel { color: white }")
                                 .arg(toolBarColour.name()));
        window.resize(400, 90);
        auto *toolBar = new QWidget(&window);
        toolBar->setObjectName(QStringLiteral("toolBar"));
        // A plain QWidget does not paint a style sheet background by itself; without this
        // attribute the white note would stand on the white window.
        toolBar->setAttribute(Qt::WA_StyledBackground);
        toolBar->setGeometry(0, 0, 400, 40);
        tempo = new TToolBarTempo(toolBar);
        tempo->setGeometry(0, 0, 400, 40);
        input = new TTempoInput(&window);
        input->setGeometry(0, 50, 140, input->sizeHint().height());
        // Shown at once, but a test still has to wait for exposure before it sends mouse events or
        // takes a picture.
        window.show();
    }

    QWidget window;
    // Both widgets are children of the window, which deletes them; the pointers hold as long as
    // this struct lives.
    TToolBarTempo *tempo;
    TTempoInput *input;
};

} // namespace

// The tempo controls: the toolbar's slider follows the player without
// reporting and reports, and sets on the player, what the student chooses;
// the tempo field offers 360 down to 20 beside the note of the beat unit.
class TestToolBarTempo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void startsAtNinetyWhateverThePlayer();
    void followsThePlayerWithoutReporting_data();
    void followsThePlayerWithoutReporting();
    void followsThePlayerFromItsTimerThread();
    void draggingReportsEachValueOnce();
    void draggingStopsAtTheEnds_data();
    void draggingStopsAtTheEnds();
    void labelAndBeatCanBeHidden();

    void tempoInputOffersTwentyToThreeSixty();
    void tempoInputShowsTheBeatUnit_data();
    void tempoInputShowsTheBeatUnit();
    void tempoInputReportsTheUsersChoice();

    void pictureShowsBeatAndTempoWhole();
};

void TestToolBarTempo::initTestCase()
{
    // The beat units of the metres come from the reference tables, as
    // after the data load.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
}

void TestToolBarTempo::init()
{
    // Deliberately not 90, so a new slider that copied the player's tempo would be noticed.
    player().setTempoTimeSig(120, TTimeSigClass::ts44, QStringLiteral("S"));
}

void TestToolBarTempo::startsAtNinetyWhateverThePlayer()
{
    TToolBarTempo tempo;
    // The player stands at 120 here, from init(), and the new widget does not take that over until
    // the player announces a change.
    QCOMPARE(tempo.slider()->value(), 90);
    QCOMPARE(tempo.slider()->minimum(), 20);
    QCOMPARE(tempo.slider()->maximum(), 360);
    QCOMPARE(tempo.tempoText(), QStringLiteral("= 90"));
    QCOMPARE(tempo.beat()->duration(), 4);
    QCOMPARE(tempo.beat()->dots(), 0);
    QCOMPARE(tempo.slider()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(tempo.minimumHeight(), 24);

    // The row reads "Tempo:", slider, beat note, "= n".
    auto *row = qobject_cast<QHBoxLayout *>(tempo.layout());
    QVERIFY(row);
    QCOMPARE(row->count(), 4);
    QCOMPARE(row->itemAt(0)->widget()->objectName(), QStringLiteral("label"));
    QCOMPARE(row->itemAt(1)->widget(), tempo.slider());
    QCOMPARE(row->itemAt(2)->widget(), tempo.beat());
    QCOMPARE(row->itemAt(3)->widget()->objectName(), QStringLiteral("tempoText"));
}

void TestToolBarTempo::followsThePlayerWithoutReporting_data()
{
    QTest::addColumn<int>("tempo");
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("dots");
    QTest::newRow("4/4") << 132 << int(TTimeSigClass::ts44) << 132 << 4 << 0;
    QTest::newRow("6/8: a dotted crotchet") << 66 << int(TTimeSigClass::ts68) << 66 << 4 << 1;
    QTest::newRow("2/2: a minim") << 80 << int(TTimeSigClass::ts22) << 80 << 2 << 0;
    // The slider column is also the tempo the player must end with: after 500 both stand at 360,
    // after 5 both at 20.
    QTest::newRow("beyond the top") << 500 << int(TTimeSigClass::ts44) << 360 << 4 << 0;
    QTest::newRow("below the bottom") << 5 << int(TTimeSigClass::ts44) << 20 << 4 << 0;
}

void TestToolBarTempo::followsThePlayerWithoutReporting()
{
    QFETCH(int, tempo);
    QFETCH(int, timeSig);
    QFETCH(int, slider);
    QFETCH(int, duration);
    QFETCH(int, dots);

    TToolBarTempo widget;
    QSignalSpy reports(&widget, &TToolBarTempo::userSetTempo);
    player().setTempoTimeSig(tempo, timeSig, QStringLiteral("S"));
    // Read straight after the call, with no event loop in between: a change made on the widget's
    // own thread has to show at once.
    QCOMPARE(widget.slider()->value(), slider);
    QCOMPARE(widget.tempoText(), QStringLiteral("= %1").arg(slider));
    QCOMPARE(widget.beat()->duration(), duration);
    QCOMPARE(widget.beat()->dots(), dots);
    // Moving the slider to follow the player must not count as the student's choice, even when the
    // tempo was limited to the range.
    QCOMPARE(reports.count(), 0);
    QCOMPARE(player().tempo(), slider);
}

// A tempo change met while playing is announced on the player's timer
// thread: it reaches the widget queued, on the widget's own thread.
void TestToolBarTempo::followsThePlayerFromItsTimerThread()
{
    TToolBarTempo widget;
    QSignalSpy reports(&widget, &TToolBarTempo::userSetTempo);
    std::unique_ptr<QThread> timerThread(QThread::create(
        [] { player().setTempoTimeSig(150, TTimeSigClass::ts68, QStringLiteral("S")); }));
    timerThread->start();
    // Waiting blocks this thread without running its event loop, so the queued change stays
    // undelivered and the slider can still be seen at 90.
    QVERIFY(timerThread->wait(5000));

    // Nothing has run on this thread yet.
    QCOMPARE(widget.slider()->value(), 90);
    // QTRY_COMPARE runs the event loop while it waits, which is what delivers the change.
    QTRY_COMPARE(widget.slider()->value(), 150);
    QCOMPARE(widget.tempoText(), QStringLiteral("= 150"));
    QCOMPARE(widget.beat()->duration(), 4);
    QCOMPARE(widget.beat()->dots(), 1);
    QCOMPARE(reports.count(), 0);
    QCOMPARE(player().tempo(), 150);
}

void TestToolBarTempo::draggingReportsEachValueOnce()
{
    ToolBarWindow window;
    QVERIFY(QTest::qWaitForWindowExposed(&window.window));
    QSignalSpy reports(window.tempo, &TToolBarTempo::userSetTempo);

    QSlider *slider = window.tempo->slider();
    // Eight moves of 6 pixels to the right, so several values are passed on the way.
    dragHandle(slider, 48, 8);

    QVERIFY(reports.count() > 1);
    const QList<int> values = reportedValues(reports);
    QList<int> distinct = values;
    // std::unique drops only equal neighbours. Reports of 95, 95, 100 would shrink to 95, 100 and
    // fail the comparison, while a value met again later would pass.
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    QCOMPARE(values, distinct);
    QCOMPARE(values.last(), slider->value());
    QVERIFY(slider->value() > 90);
    QCOMPARE(player().tempo(), slider->value());
    QCOMPARE(window.tempo->tempoText(), QStringLiteral("= %1").arg(slider->value()));
}

void TestToolBarTempo::draggingStopsAtTheEnds_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("end");
    // The window is 400 pixels wide, so 600 pixels leads past the end of the slider wherever the
    // handle starts.
    QTest::newRow("far left") << -600 << 20;
    QTest::newRow("far right") << 600 << 360;
}

void TestToolBarTempo::draggingStopsAtTheEnds()
{
    QFETCH(int, dx);
    QFETCH(int, end);

    ToolBarWindow window;
    QVERIFY(QTest::qWaitForWindowExposed(&window.window));
    QSignalSpy reports(window.tempo, &TToolBarTempo::userSetTempo);
    dragHandle(window.tempo->slider(), dx, 4);

    QCOMPARE(window.tempo->slider()->value(), end);
    QVERIFY(!reports.isEmpty());
    QCOMPARE(reports.last().at(0).toInt(), end);
    // The moves go 150, 300, 450 and 600 pixels, so at least the last two are beyond the end. The
    // slider stays where it is for them, and the end value must be reported just once.
    QCOMPARE(reportedValues(reports).count(end), 1);
    QCOMPARE(player().tempo(), end);
    QCOMPARE(window.tempo->tempoText(), QStringLiteral("= %1").arg(end));
}

void TestToolBarTempo::labelAndBeatCanBeHidden()
{
    TToolBarTempo tempo;
    QVERIFY(tempo.labelVisible());
    QVERIFY(tempo.beatVisible());
    // setProperty() returns true only for a declared property, so this also checks that both can
    // be set by name, as a form does.
    QVERIFY(tempo.setProperty("labelVisible", false));
    QVERIFY(tempo.setProperty("beatVisible", false));
    QVERIFY(!tempo.labelVisible());
    QVERIFY(!tempo.beatVisible());
    // isHidden() is asked because the toolbar itself was never shown: isVisible() would be false
    // for its children in any case.
    QVERIFY(tempo.findChild<QLabel *>(QStringLiteral("label"))->isHidden());
    QVERIFY(tempo.beat()->isHidden());
}

void TestToolBarTempo::tempoInputOffersTwentyToThreeSixty()
{
    TTempoInput input;
    const TComboBox *list = input.tempoList();
    // Both ends count: 360 - 20 + 1 = 341 items. The list runs downwards, so item 0 is 360, item
    // 340 is 20, and a new field shows 360.
    QCOMPARE(list->count(), 341);
    QCOMPARE(list->itemText(0), QStringLiteral("360"));
    QCOMPARE(list->valueAt(0, 0), 360);
    QCOMPARE(list->itemText(340), QStringLiteral("20"));
    QCOMPARE(list->valueAt(340, 0), 20);
    for (int index = 0; index < list->count(); ++index)
        QCOMPARE(list->valueAt(index, 0), 360 - index);
    QCOMPARE(input.tempo(), 360);
    QCOMPARE(input.beat()->duration(), 4);
    QCOMPARE(input.beat()->dots(), 0);
    QCOMPARE(input.beat()->zoom(), 60);
    // The note comes first: note, "=", list.
    auto *row = qobject_cast<QHBoxLayout *>(input.layout());
    QVERIFY(row);
    QCOMPARE(row->itemAt(0)->widget(), input.beat());
    QCOMPARE(row->itemAt(1)->widget()->objectName(), QStringLiteral("tempoEquals"));
    QCOMPARE(row->itemAt(2)->widget(), list);
}

void TestToolBarTempo::tempoInputShowsTheBeatUnit_data()
{
    // A firstTempo of 0 leaves the field as built, at 360; another value is set before the spy
    // listens. The emitted column lists the reports expected from the second setTempo.
    QTest::addColumn<int>("firstTempo");
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<int>("tempo");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QList<int>>("emitted");
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("dots");
    const QList<int> none;
    QTest::newRow("4/4 a crotchet")
        << 0 << int(TTimeSigClass::ts44) << 120 << 120 << QList<int>{120} << 4 << 0;
    QTest::newRow("2/2 a minim") << 0 << int(TTimeSigClass::ts22) << 80 << 80 << QList<int>{80}
                                 << 2 << 0;
    QTest::newRow("3/8 a quaver") << 0 << int(TTimeSigClass::ts38) << 200 << 200
                                  << QList<int>{200} << 8 << 0;
    QTest::newRow("5/4 a crotchet") << 0 << int(TTimeSigClass::ts54) << 100 << 100
                                    << QList<int>{100} << 4 << 0;
    QTest::newRow("6/8 a dotted crotchet")
        << 0 << int(TTimeSigClass::ts68) << 60 << 60 << QList<int>{60} << 4 << 1;
    QTest::newRow("12/8 a dotted crotchet")
        << 0 << int(TTimeSigClass::ts128) << 50 << 50 << QList<int>{50} << 4 << 1;
    QTest::newRow("6/4 a dotted minim")
        << 0 << int(TTimeSigClass::ts64) << 40 << 40 << QList<int>{40} << 2 << 1;
    // The field already shows 90, so the list does not change and nothing is reported, yet the
    // note must still gain its dot.
    QTest::newRow("the tempo shown: only the note changes")
        << 90 << int(TTimeSigClass::ts68) << 90 << 90 << none << 4 << 1;
    // A tempo outside the list is not limited to the nearest end as on the slider: the field
    // reports -1 and then reads 0. The beat note is set all the same.
    QTest::newRow("500: no item") << 90 << int(TTimeSigClass::ts44) << 500 << 0 << QList<int>{-1}
                                  << 4 << 0;
    QTest::newRow("10: no item") << 90 << int(TTimeSigClass::ts44) << 10 << 0 << QList<int>{-1}
                                 << 4 << 0;
}

void TestToolBarTempo::tempoInputShowsTheBeatUnit()
{
    QFETCH(int, firstTempo);
    QFETCH(int, timeSig);
    QFETCH(int, tempo);
    QFETCH(int, shown);
    QFETCH(QList<int>, emitted);
    QFETCH(int, duration);
    QFETCH(int, dots);

    TTempoInput input;
    if (firstTempo > 0)
        input.setTempo(TTimeSigClass::ts44, firstTempo);
    // Created after the first tempo is set, so that only the second change is recorded.
    QSignalSpy changes(&input, &TTempoInput::tempoChanged);
    input.setTempo(timeSig, tempo);
    QCOMPARE(input.tempo(), shown);
    QCOMPARE(reportedValues(changes), emitted);
    QCOMPARE(input.beat()->duration(), duration);
    QCOMPARE(input.beat()->dots(), dots);
}

void TestToolBarTempo::tempoInputReportsTheUsersChoice()
{
    QWidget window;
    auto *input = new TTempoInput(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    input->setTempo(TTimeSigClass::ts44, 100);
    // Starts listening after 100 is set, so the reports hold the key presses alone.
    QSignalSpy changes(input, &TTempoInput::tempoChanged);

    input->tempoList()->setFocus();
    // Down moves to the next item, which is a slower tempo: 100 becomes 99, then two presses of Up
    // give 100 and 101.
    QTest::keyClick(input->tempoList(), Qt::Key_Down);
    QTest::keyClick(input->tempoList(), Qt::Key_Up);
    QTest::keyClick(input->tempoList(), Qt::Key_Up);
    QCOMPARE(reportedValues(changes), (QList<int>{99, 100, 101}));
    QCOMPARE(input->tempo(), 101);
}

// Both widgets side by side as a form shows them: each beat note and each
// number is drawn whole, nothing cut by its neighbours.
void TestToolBarTempo::pictureShowsBeatAndTempoWhole()
{
    ToolBarWindow window;
    QVERIFY(QTest::qWaitForWindowExposed(&window.window));
    // Both controls get 66 in 6/8 before the picture is taken. The dotted crotchet has a stem and
    // a dot, the two parts most easily cut off.
    player().setTempoTimeSig(66, TTimeSigClass::ts68, QStringLiteral("S"));
    window.input->setTempo(TTimeSigClass::ts68, 66);

    const WidgetPicture picture(&window.window, QStringLiteral("tempo-controls"));

    // Each note sits whole inside its row at the size of its symbol, the
    // stem and the dot drawn: the ink fills the note's widget.
    const struct
    {
        const TNotationDuration *beat;
        QColor background;
    } notes[] = {{window.tempo->beat(), toolBarColour}, {window.input->beat(), Qt::white}};
    for (const auto &shown : notes) {
        const TNotationDuration *beat = shown.beat;
        // The ink is measured against the widget's size, so a note stretched by its layout would
        // make the shares below meaningless.
        QCOMPARE(beat->size(), beat->minimumSize());
        QVERIFY(beat->parentWidget()->rect().contains(beat->geometry()));
        const QImage note = picture.part(beat);
        const QRect ink = WidgetPicture::inkBounds(note, shown.background);
        QVERIFY(!ink.isNull());
        // Whole-number arithmetic for at least 80 per cent of the height and, below, 70 per cent
        // of the width: a note 30 pixels high needs ink 24 pixels high, as 240 >= 240.
        QVERIFY2(ink.height() * 10 >= note.height() * 8, "the note's stem is cut");
        QVERIFY2(ink.width() * 10 >= note.width() * 7, "the note's dot is cut");
    }
    // The same note is drawn light on the toolbar and dark in the field, so each is checked for
    // the colour that can be read on its background.
    QVERIFY(WidgetPicture::shows(picture.part(window.tempo->beat()), Qt::white));
    QVERIFY(WidgetPicture::darkest(picture.part(window.input->beat())) < 80);

    // "= 66" in full: the label is as wide as its text asks and its ink
    // ends before its right edge.
    auto *text = window.tempo->findChild<QLabel *>(QStringLiteral("tempoText"));
    QCOMPARE(text->text(), QStringLiteral("= 66"));
    QVERIFY(text->width() >= text->sizeHint().width());
    QVERIFY(window.tempo->rect().contains(text->geometry()));
    const QImage number = picture.part(text);
    const QRect numberInk = WidgetPicture::inkBounds(number, toolBarColour);
    QVERIFY(!numberInk.isNull());
    // QRect::right() is the last column inside the rectangle, so this asks for at least one empty
    // column at the label's right edge.
    QVERIFY(numberInk.right() < number.width() - 1);
    // Ink is narrower than the text's advance, which includes the space around the characters, so
    // three quarters is enough: an advance of 40 pixels asks for 30.
    QVERIFY(numberInk.width() >= text->fontMetrics().horizontalAdvance(text->text()) * 3 / 4);

    // The tempo field: note, then "=", then the list showing 66.
    const auto *equals = window.input->findChild<QLabel *>(QStringLiteral("tempoEquals"));
    // The three widgets lie in the same parent, so their geometries can be compared directly;
    // strict comparison means that they do not share a column.
    QVERIFY(window.input->beat()->geometry().right() < equals->geometry().left());
    QVERIFY(equals->geometry().right() < window.input->tempoList()->geometry().left());
    QCOMPARE(window.input->tempoList()->currentText(), QStringLiteral("66"));
    QVERIFY(!WidgetPicture::inkBounds(picture.part(equals), Qt::white).isNull());
}

KORVEL_TEST_MAIN(TestToolBarTempo)
#include "tst_toolbartempo.moc"

/*
 * Drives the tempo pop-up through its slider, signals and hooks, and checks that the pop-up, the
 * beat-unit note and the shared player agree. A tempo travels two ways: the player's TempoChanged
 * report sets slider, text and note, while a slider movement emits userSetTempo and then changes
 * the player. The player belongs to the audio singleton and outlives each test, so init gives it a
 * known tempo first. The pop-up does not read that tempo when built, so tests that need a start
 * value set it after construction.
 */
#include "notation/view/notationduration.h"
#include "sound/audiosystem.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/popuptempo.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

TMidiPlay &player()
{
    return TAudioSystem::instance()->midiPlay;
}

// The note that the notation view installed as the pop-up's beat unit.
const TNotationDuration *beatUnitOf(const TPopUpTempo &popup)
{
    // The cast yields null both when no beat unit exists and when the widget is of another type,
    // so a non-null result also proves the type.
    return dynamic_cast<const TNotationDuration *>(popup.beatUnit());
}

// The centre of the slider's handle, in the window's coordinates.
QPoint handleCentre(QSlider *slider, QWidget *window)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    // initFrom does not set this flag, and it is set here without a test of the orientation, so
    // the helper fits horizontal sliders.
    option.state |= QStyle::State_Horizontal;
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                         QStyle::SC_SliderHandle, slider);
    return slider->mapTo(window, handle.center());
}

} // namespace

class TestPopUpTempo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void constructionShowsTheDefaults();
    void reportWhileHiddenUpdatesEverything();
    void draggingSetsEveryTempoPassed();
    void keyboardSetsTheTempo();
    void beatUnitCanBeHidden();
    void alwaysDarkened();
    void withoutHooksOnlyTheSliderAnswers();
    void pictureShowsTheBeatUnitAndTheWholeTempo();

private:
    QWidget *m_window = nullptr;
    QPushButton *m_anchor = nullptr;
};

void TestPopUpTempo::init()
{
    // Undoes what the previous test left in the shared player. 90 differs from both the form's 140
    // and the slider's 20, so a pop-up that read or wrote the tempo on construction would show up.
    player().setTempoTimeSig(90, TTimeSigClass::ts44, QStringLiteral("S"));
    m_window = new QWidget;
    m_window->resize(700, 400);
    m_anchor = new QPushButton(QStringLiteral("Tempo"), m_window);
    m_anchor->setGeometry(40, 20, 90, 30);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestPopUpTempo::cleanup()
{
    // Takes the anchor button with it. The pop-ups are locals of the tests and are already
    // destroyed, so the window does not delete them a second time.
    delete m_window;
    m_window = nullptr;
}

void TestPopUpTempo::constructionShowsTheDefaults()
{
    QSignalSpy tempos(&player(), &TMidiPlay::TempoChanged);
    TPopUpTempo popup(m_window);
    QSignalSpy userTempos(&popup, &TPopUpTempo::userSetTempo);
    QVERIFY(popup.isHidden());
    // The current tempo is not read: the form's text and the slider's
    // lowest value stand until the first report.
    QCOMPARE(popup.tempoText()->text(), QStringLiteral("= 140"));
    QCOMPARE(popup.tempoSlider()->minimum(), 20);
    QCOMPARE(popup.tempoSlider()->maximum(), 360);
    QCOMPARE(popup.tempoSlider()->value(), 20);
    QVERIFY(beatUnitOf(popup));
    QCOMPARE(beatUnitOf(popup)->duration(), 4);
    QCOMPARE(beatUnitOf(popup)->dots(), 0);
    QCOMPARE(popup.beatUnit()->parentWidget(), popup.tempoText()->parentWidget());
    QCOMPARE(tempos.count(), 0);
    QCOMPARE(userTempos.count(), 0);
    QCOMPARE(player().tempo(), 90);
}

void TestPopUpTempo::reportWhileHiddenUpdatesEverything()
{
    TPopUpTempo popup(m_window);
    QSignalSpy userTempos(&popup, &TPopUpTempo::userSetTempo);
    player().setTempo(72);
    QCOMPARE(popup.tempoSlider()->value(), 72);
    QCOMPARE(popup.tempoText()->text(), QStringLiteral("= 72"));
    // A compound metre reports a dotted crotchet as its beat.
    emit player().TempoChanged(60, 4, 1);
    // Emitting the signal by hand bypasses the player, whose own tempo stays at the 72 set above;
    // the last check relies on that.
    QCOMPARE(popup.tempoSlider()->value(), 60);
    QCOMPARE(popup.tempoText()->text(), QStringLiteral("= 60"));
    QCOMPARE(beatUnitOf(popup)->duration(), 4);
    QCOMPARE(beatUnitOf(popup)->dots(), 1);
    // A report beyond the slider's range is clamped by the slider.
    emit player().TempoChanged(400, 2, 0);
    QCOMPARE(popup.tempoSlider()->value(), 360);
    QCOMPARE(popup.tempoText()->text(), QStringLiteral("= 400"));
    QCOMPARE(beatUnitOf(popup)->duration(), 2);
    // Three reports moved the slider, yet none came back as a user's choice. Had the clamped 360
    // been passed on, the player would no longer hold 72.
    QCOMPARE(userTempos.count(), 0);
    QCOMPARE(player().tempo(), 72);
}

void TestPopUpTempo::draggingSetsEveryTempoPassed()
{
    TPopUpTempo popup(m_window);
    player().setTempo(100);
    popup.showPopup(m_anchor, QRect());
    QSlider *slider = popup.tempoSlider();
    // One list for both signals, because two separate spies could not show which came first.
    QStringList sequence;
    // Connected for the life of the pop-up, which ends with this function.
    connect(&popup, &TPopUpTempo::userSetTempo, &popup,
            [&](int tempo) { sequence << QStringLiteral("user %1").arg(tempo); });
    // The player lives on after this test, so without the pop-up as context a later report would
    // write to a destroyed list.
    connect(&player(), &TMidiPlay::TempoChanged, &popup,
            [&](int tempo) { sequence << QStringLiteral("player %1").arg(tempo); });

    QWindow *window = m_window->windowHandle();
    QPoint point = handleCentre(slider, m_window);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, point);
    // Three moves of 12 pixels each. With a new value at every move they give three user entries
    // and three player entries, the six expected below.
    for (int step = 0; step < 3; ++step) {
        point += QPoint(12, 0);
        QTest::mouseMove(window, point);
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, point);

    const int reached = slider->value();
    QVERIFY(reached > 100);
    QCOMPARE(player().tempo(), reached);
    QCOMPARE(popup.tempoText()->text(), QStringLiteral("= %1").arg(reached));
    // Every value the slider passed: the user's choice, then the player's
    // report of it.
    QVERIFY(sequence.size() >= 6);
    QCOMPARE(sequence.size() % 2, 0);
    // Walks the list in pairs, such as "user 112" followed by "player 112"; the even size checked
    // first keeps i + 1 inside the list.
    for (int i = 0; i < sequence.size(); i += 2) {
        QVERIFY(sequence.at(i).startsWith(QLatin1String("user ")));
        QCOMPARE(sequence.at(i + 1), QString(sequence.at(i)).replace(QLatin1String("user"),
                                                                     QLatin1String("player")));
    }
    QCOMPARE(sequence.last(), QStringLiteral("player %1").arg(reached));
}

void TestPopUpTempo::keyboardSetsTheTempo()
{
    TPopUpTempo popup(m_window);
    player().setTempo(120);
    popup.showPopup(m_anchor, QRect());
    QSignalSpy userTempos(&popup, &TPopUpTempo::userSetTempo);
    popup.tempoSlider()->setFocus();
    QTest::keyClick(popup.tempoSlider(), Qt::Key_Right);
    QCOMPARE(userTempos.count(), 1);
    QCOMPARE(userTempos.first().at(0).toInt(), 121);
    QCOMPARE(player().tempo(), 121);
    QTest::keyClick(popup.tempoSlider(), Qt::Key_Home);
    QCOMPARE(player().tempo(), 20);
    QCOMPARE(popup.tempoText()->text(), QStringLiteral("= 20"));
}

void TestPopUpTempo::beatUnitCanBeHidden()
{
    TPopUpTempo popup(m_window);
    // isVisible is true only when all parents are shown as well, so the pop-up has to be open
    // before the note is tested.
    popup.showPopup(m_anchor, QRect());
    QVERIFY(popup.beatUnit()->isVisible());
    popup.setBeatUnitVisible(false);
    QVERIFY(popup.beatUnit()->isHidden());
    popup.setBeatUnitVisible(true);
    QVERIFY(popup.beatUnit()->isVisible());
}

void TestPopUpTempo::alwaysDarkened()
{
    TPopUpTempo popup(m_window);
    popup.showPopup(m_anchor, QRect());
    QVERIFY(popup.isVisible());
    QVERIFY(popup.pointer()->isVisible());
    // The frame overlaps the pointer. bottom() is the last row inside the rectangle, so with a
    // bottom of 69 the frame starts at 61 and shares nine rows.
    QCOMPARE(popup.frame()->y(), popup.pointer()->geometry().bottom() - 8);
    QVERIFY(m_window->grab().toImage().pixelColor(690, 390).value() < 100);
    // A press outside the panel closes it.
    QTest::mouseClick(popup.background(), Qt::LeftButton, Qt::NoModifier, QPoint(690, 390));
    QVERIFY(popup.isHidden());
}

// The notation view and the sound layer install their hooks at start-up.
// A pop-up built without them shows no note and reaches no player.
void TestPopUpTempo::withoutHooksOnlyTheSliderAnswers()
{
    const TPopUpTempo::BeatUnitHooks beatUnit = TPopUpTempo::installBeatUnit({});
    const TPopUpTempo::PlayerHooks playerHooks = TPopUpTempo::installPlayer({});
    // A guard rather than a last line, since a failing QVERIFY returns early. The pop-up is
    // declared after it and so is destroyed before the hooks return.
    const auto restore = qScopeGuard([beatUnit, playerHooks] {
        TPopUpTempo::installBeatUnit(beatUnit);
        TPopUpTempo::installPlayer(playerHooks);
    });
    QVERIFY(beatUnit.create && beatUnit.show);
    QVERIFY(playerHooks.connectReports && playerHooks.setTempo);

    TPopUpTempo popup(m_window);
    QSignalSpy userTempos(&popup, &TPopUpTempo::userSetTempo);
    QVERIFY(!popup.beatUnit());
    popup.setBeatUnitVisible(true);
    player().setTempo(72);
    QCOMPARE(popup.tempoSlider()->value(), 20);
    QCOMPARE(popup.tempoText()->text(), QStringLiteral("= 140"));

    // Called directly, the slot still updates slider and text. It must not count as the user's
    // doing, so the single userSetTempo below comes from setValue(100) alone.
    popup.midi_tempoChanged(60, 4, 1);
    QCOMPARE(popup.tempoSlider()->value(), 60);
    QCOMPARE(popup.tempoText()->text(), QStringLiteral("= 60"));
    popup.tempoSlider()->setValue(100);
    QCOMPARE(userTempos.count(), 1);
    QCOMPARE(player().tempo(), 72);
}

void TestPopUpTempo::pictureShowsTheBeatUnitAndTheWholeTempo()
{
    const StyleSheetInForce sheet;
    TPopUpTempo popup(m_window);
    emit player().TempoChanged(96, 4, 1);
    popup.showPopup(m_anchor, QRect());
    const WidgetPicture picture(m_window, QStringLiteral("popuptempo"));
    QLabel *tempo = popup.tempoText();
    QCOMPARE(tempo->text(), QStringLiteral("= 96"));
    // The text property would read the same on a label too narrow for it, so the width is measured
    // as well.
    QVERIFY(tempo->width() >= tempo->fontMetrics().horizontalAdvance(tempo->text()));
    QVERIFY(WidgetPicture::darkest(picture.part(tempo)) < 100);
    // A dotted crotchet before it.
    QVERIFY(popup.beatUnit()->isVisible());
    QVERIFY(WidgetPicture::darkest(picture.part(popup.beatUnit())) < 100);
    // The panel lies wholly in the window.
    QVERIFY(m_window->rect().contains(QRect(popup.frame()->mapTo(m_window, QPoint(0, 0)), popup.frame()->size())));
}

KORVEL_TEST_MAIN(TestPopUpTempo)
#include "tst_popuptempo.moc"

#include "drill/instruments/toolbartempo.h"
#include "notation/view/notationduration.h"
#include "sound/audiosystem.h"

#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QtTest>

namespace {

TMidiPlay &player()
{
    return TAudioSystem::instance()->midiPlay;
}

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

} // namespace

// The toolbar's tempo slider: it follows the player without reporting and
// reports, and sets on the player, what the student chooses.
class TestToolBarTempo : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void startsAtNinetyWhateverThePlayer();
    void followsThePlayerWithoutReporting_data();
    void followsThePlayerWithoutReporting();
    void showsThePlayersBeatUnit();
    void draggingReportsEachValueOnce();
    void labelAndBeatCanBeHidden();
};

void TestToolBarTempo::init()
{
    player().setTempoTimeSig(120, TTimeSigClass::ts44, QStringLiteral("S"));
}

void TestToolBarTempo::startsAtNinetyWhateverThePlayer()
{
    TToolBarTempo tempo;
    QCOMPARE(tempo.slider()->value(), 90);
    QCOMPARE(tempo.slider()->minimum(), 20);
    QCOMPARE(tempo.slider()->maximum(), 360);
    QCOMPARE(tempo.tempoText(), QStringLiteral("= 90"));
    QCOMPARE(tempo.beat()->duration(), 4);
    QCOMPARE(tempo.beat()->dots(), 0);
    QCOMPARE(tempo.slider()->focusPolicy(), Qt::NoFocus);
}

void TestToolBarTempo::followsThePlayerWithoutReporting_data()
{
    QTest::addColumn<int>("tempo");
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("dots");
    QTest::newRow("4/4") << 132 << int(TTimeSigClass::ts44) << 132 << 4 << 0;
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
    QCOMPARE(widget.slider()->value(), slider);
    QCOMPARE(widget.tempoText(), QStringLiteral("= %1").arg(player().tempo()));
    QCOMPARE(widget.beat()->duration(), duration);
    QCOMPARE(widget.beat()->dots(), dots);
    QCOMPARE(reports.count(), 0);
}

void TestToolBarTempo::showsThePlayersBeatUnit()
{
    TToolBarTempo widget;
    QSignalSpy reports(&widget, &TToolBarTempo::userSetTempo);
    widget.midi_tempoChanged(60, 4, 1);
    QCOMPARE(widget.beat()->duration(), 4);
    QCOMPARE(widget.beat()->dots(), 1);
    QCOMPARE(widget.slider()->value(), 60);
    QCOMPARE(widget.tempoText(), QStringLiteral("= 60"));
    QCOMPARE(reports.count(), 0);
}

void TestToolBarTempo::draggingReportsEachValueOnce()
{
    QWidget window;
    window.resize(400, 60);
    auto *widget = new TToolBarTempo(&window);
    widget->setGeometry(0, 0, 400, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy reports(widget, &TToolBarTempo::userSetTempo);

    QSlider *slider = widget->slider();
    const QPoint start = handleCentre(slider);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 8; ++step) {
        QMouseEvent move(QEvent::MouseMove, start + QPoint(step * 6, 0), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
    }
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, start + QPoint(48, 0));

    QVERIFY(reports.count() > 1);
    QList<int> values;
    for (const QList<QVariant> &report : qAsConst(reports))
        values << report.at(0).toInt();
    QList<int> distinct = values;
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    QCOMPARE(values, distinct);
    QCOMPARE(values.last(), slider->value());
    QVERIFY(slider->value() > 90);
    QCOMPARE(player().tempo(), slider->value());
    QCOMPARE(widget->tempoText(), QStringLiteral("= %1").arg(slider->value()));
}

void TestToolBarTempo::labelAndBeatCanBeHidden()
{
    TToolBarTempo tempo;
    QVERIFY(tempo.labelVisible());
    QVERIFY(tempo.beatVisible());
    QVERIFY(tempo.setProperty("labelVisible", false));
    QVERIFY(tempo.setProperty("beatVisible", false));
    QVERIFY(!tempo.labelVisible());
    QVERIFY(!tempo.beatVisible());
    QVERIFY(tempo.findChild<QLabel *>(QStringLiteral("label"))->isHidden());
    QVERIFY(tempo.beat()->isHidden());
}

QTEST_MAIN(TestToolBarTempo)
#include "tst_toolbartempo.moc"

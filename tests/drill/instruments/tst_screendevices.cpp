#include "core/base/applicationidentity.h"
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "drill/instruments/guitarwidget.h"
#include "drill/instruments/pianowidget.h"
#include "drill/instruments/screendevices.h"
#include "drill/instruments/solfegewidget.h"
#include "drill/runners/drillform.h"
#include "sound/audiosystem.h"
#include "support/sampledrill.h"
#include "support/sampletopic.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace {

class PlainForm : public TDrillForm
{
public:
    explicit PlainForm(TDrill *drill) : TDrillForm(drill, nullptr) {}

protected:
    void showQuestion() override {}
    void retranslate() override {}
};

// Controllers from the enabled flags piano, guitar, solfege, MIDI in, the
// default and whether they are shown.
TLevelControllers controllersOf(const QString &enabled, int defaultController, bool shown = true)
{
    TLevelControllers controllers;
    for (int i = 0; i < TLevelControllers::ControllerCount; ++i)
        controllers.enabled[i] = enabled.at(i) == QLatin1Char('1');
    controllers.defaultController = defaultController;
    controllers.showControllers = shown;
    controllers.inputEnabled = true;
    return controllers;
}

bool shown(const QWidget *window)
{
    return window && window->isVisible();
}

// Which windows are on screen: "p" piano (capital when it takes input),
// "g" guitar, "s" solfege.
QString windowsOnScreen(const TScreenDevices &devices)
{
    QString text;
    if (shown(devices.pianoWindow()))
        text += devices.pianoWindow()->isEnabled() ? QLatin1Char('P') : QLatin1Char('p');
    if (shown(devices.guitarWindow()))
        text += QLatin1Char('g');
    if (shown(devices.solfegeWindow()))
        text += QLatin1Char('s');
    return text;
}

} // namespace

// Which instrument window each question's controllers bring up, how the
// student's choice carries over, and what reaches the toolbar and the hub.
class TestScreenDevices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void choosesTheWindow_data();
    void choosesTheWindow();
    void studentsChoiceCarriesOver();
    void windowsAreToolWindowsMadeOnce();
    void onlyTheShownInstrumentFeedsTheHub();
    void hidingKeepsTheChoice();
    void formIsActiveAgainAfterASelection();
    void formKeepsRoomForTheShownWindow();

private:
    TProgramSettings m_savedSettings;
    QWidget *m_windowParent = nullptr;
    TScreenDevices *m_devices = nullptr;
};

void TestScreenDevices::initTestCase()
{
    qRegisterMetaType<TNoteName>("TNoteName");
    m_savedSettings = *TProgramSettings::instance();
}

void TestScreenDevices::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

void TestScreenDevices::init()
{
    TProgramSettings::instance()->setApplication(TApplicationIdentity::velmoraApplication);
    delete m_windowParent;
    m_windowParent = new QWidget;
    m_devices = new TScreenDevices(m_windowParent, m_windowParent);
}

void TestScreenDevices::choosesTheWindow_data()
{
    QTest::addColumn<int>("application");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<int>("defaultController");
    QTest::addColumn<bool>("controllersShown");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("windows");
    QTest::addColumn<QString>("buttons");

    const int velmora = TApplicationIdentity::velmoraApplication;
    const int dravenix = TApplicationIdentity::dravenixApplication;
    QTest::newRow("controllers not shown")
        << velmora << "1110" << 0 << false << -1 << "" << "true|true|true|-1";
    QTest::newRow("piano by default") << velmora << "1100" << 0 << true << 0 << "P"
                                      << "true|true|false|0";
    QTest::newRow("default not enabled: none") << velmora << "0100" << 0 << true << -1 << ""
                                               << "false|true|false|-1";
    QTest::newRow("only MIDI in: a disabled piano beside it")
        << velmora << "0001" << 3 << true << 3 << "p" << "false|false|false|3";
    QTest::newRow("only MIDI in, sibling product: no piano")
        << dravenix << "0001" << 3 << true << 3 << "" << "false|false|false|3";
    QTest::newRow("solfege and MIDI in: ladder with a disabled piano")
        << velmora << "0011" << 2 << true << 2 << "ps" << "false|false|true|2";
    QTest::newRow("solfege and MIDI in, sibling product: ladder alone")
        << dravenix << "0011" << 2 << true << 2 << "s" << "false|false|true|2";
    QTest::newRow("MIDI in default with piano and guitar: the piano, nothing beside")
        << velmora << "1101" << 3 << true << 0 << "P" << "true|true|false|0";
    QTest::newRow("MIDI in default with the ladder first: ladder and piano")
        << velmora << "0011" << 3 << true << 2 << "ps" << "false|false|true|2";
}

void TestScreenDevices::choosesTheWindow()
{
    QFETCH(int, application);
    QFETCH(QString, enabled);
    QFETCH(int, defaultController);
    QFETCH(bool, controllersShown);
    QFETCH(int, current);
    QFETCH(QString, windows);
    QFETCH(QString, buttons);

    TProgramSettings::instance()->setApplication(application);
    QSignalSpy buttonSignals(m_devices, &TScreenDevices::setControllerButtons);
    m_devices->setControllers(controllersOf(enabled, defaultController, controllersShown),
                              TSolfegeSyllables());
    QCOMPARE(m_devices->currentController(), current);
    QCOMPARE(windowsOnScreen(*m_devices), windows);
    QCOMPARE(buttonSignals.count(), 1);
    const QList<QVariant> &signal = buttonSignals.first();
    QCOMPARE(QStringLiteral("%1|%2|%3|%4")
                 .arg(signal.at(0).toBool() ? "true" : "false",
                      signal.at(1).toBool() ? "true" : "false",
                      signal.at(2).toBool() ? "true" : "false")
                 .arg(signal.at(3).toInt()),
             buttons);
}

void TestScreenDevices::studentsChoiceCarriesOver()
{
    m_devices->setControllers(controllersOf("1100", 0), TSolfegeSyllables());
    m_devices->selectController(TLevelControllers::Guitar);
    QCOMPARE(windowsOnScreen(*m_devices), QStringLiteral("g"));

    // The next level allows the guitar too: it stays.
    m_devices->setControllers(controllersOf("1110", 0), TSolfegeSyllables());
    QCOMPARE(m_devices->currentController(), int(TLevelControllers::Guitar));
    QCOMPARE(windowsOnScreen(*m_devices), QStringLiteral("g"));

    // One without the guitar brings its default back.
    m_devices->setControllers(controllersOf("1010", 2), TSolfegeSyllables());
    QCOMPARE(m_devices->currentController(), int(TLevelControllers::Solfege));
    QCOMPARE(windowsOnScreen(*m_devices), QStringLiteral("s"));
}

void TestScreenDevices::windowsAreToolWindowsMadeOnce()
{
    m_devices->setControllers(controllersOf("1110", 0), TSolfegeSyllables());
    m_devices->selectController(TLevelControllers::Guitar);
    m_devices->selectController(TLevelControllers::Solfege);
    m_devices->selectController(TLevelControllers::Piano);
    m_devices->selectController(TLevelControllers::Guitar);

    const QList<QWidget *> windows{m_devices->pianoWindow(), m_devices->guitarWindow(),
                                   m_devices->solfegeWindow()};
    const QStringList titles{"Piano", "Guitar", "Solfege"};
    for (int i = 0; i < windows.size(); ++i) {
        QWidget *window = windows.at(i);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), titles.at(i));
        QCOMPARE(window->parentWidget(), m_windowParent);
        QCOMPARE(window->windowFlags() & TScreenDevices::windowFlags, TScreenDevices::windowFlags);
        QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
    }
    QCOMPARE(m_windowParent->findChildren<TPianoWidget *>().size(), 1);
    QCOMPARE(m_windowParent->findChildren<TGuitarWidget *>().size(), 1);
    QCOMPARE(m_windowParent->findChildren<TSolfegeWidget *>().size(), 1);
}

void TestScreenDevices::onlyTheShownInstrumentFeedsTheHub()
{
    TMidiHub &hub = TAudioSystem::instance()->midiHub;
    QSignalSpy notes(&hub, &TMidiHub::noteOn);
    m_devices->setControllers(controllersOf("1100", 0), TSolfegeSyllables());
    TPianoWidget *piano = m_devices->pianoWindow();
    emit piano->pianoEvent(TNoteNameClass::nnC, 5, 100);
    QCOMPARE(notes.count(), 1);

    m_devices->selectController(TLevelControllers::Guitar);
    emit piano->pianoEvent(TNoteNameClass::nnC, 5, 100);
    QCOMPARE(notes.count(), 1);
    emit m_devices->guitarWindow()->guitarEvent(TNoteNameClass::nnC, 5, true);
    QCOMPARE(notes.count(), 2);

    // No instrument: nothing attached.
    m_devices->setControllers(controllersOf("1100", 0, false), TSolfegeSyllables());
    emit m_devices->guitarWindow()->guitarEvent(TNoteNameClass::nnC, 5, true);
    QCOMPARE(notes.count(), 2);
}

void TestScreenDevices::hidingKeepsTheChoice()
{
    m_devices->setControllers(controllersOf("0110", 1), TSolfegeSyllables());
    QCOMPARE(windowsOnScreen(*m_devices), QStringLiteral("g"));
    m_devices->hideToolWindows();
    QCOMPARE(windowsOnScreen(*m_devices), QString());
    QCOMPARE(m_devices->currentController(), int(TLevelControllers::Guitar));
    m_devices->reselectController();
    QCOMPARE(windowsOnScreen(*m_devices), QStringLiteral("g"));
}

void TestScreenDevices::formIsActiveAgainAfterASelection()
{
    SampleTopic topic(901, nullptr);
    SampleDrill drill(&topic, nullptr);
    PlainForm form(&drill);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    m_devices->setDrillForm(&form);
    QCOMPARE(m_devices->drillForm(), &form);

    m_devices->setControllers(controllersOf("1100", 0), TSolfegeSyllables());
    m_devices->pianoWindow()->activateWindow();
    m_devices->selectController(TLevelControllers::Guitar);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&form));
}

void TestScreenDevices::formKeepsRoomForTheShownWindow()
{
    SampleTopic topic(902, nullptr);
    SampleDrill drill(&topic, nullptr);
    QWidget anchor;
    anchor.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    anchor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&anchor));
    PlainForm form(&drill);
    // Tall enough to overlap the keyboard unless it makes room for it.
    form.setMinimumSize(200, 400);
    form.setAnchorWidget(&anchor);
    TTaskResult result;
    QVERIFY(form.startQuestion(result));
    QVERIFY(form.isPlaced());

    m_devices->setDrillForm(&form);
    m_devices->setControllers(controllersOf("1110", 0), TSolfegeSyllables());
    // A keyboard of a realistic height, placed anew on the next selection.
    m_devices->pianoWindow()->resize(500, 120);
    m_devices->selectController(TLevelControllers::Guitar);
    m_devices->selectController(TLevelControllers::Piano);
    const QRect piano = m_devices->pianoWindow()->frameGeometry();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(piano.top(), screen.bottom() - 20 - piano.height());
    QVERIFY2(form.frameGeometry().bottom() < piano.top() - 20,
             qPrintable(QStringLiteral("form ends at %1, piano starts at %2")
                            .arg(form.frameGeometry().bottom())
                            .arg(piano.top())));

    // The ladder stands at the form's left, 20 pixels from it, level with the
    // form's top unless that would take it below the anchor's bottom margin.
    m_devices->selectController(TLevelControllers::Solfege);
    m_devices->selectController(TLevelControllers::Guitar);
    m_devices->selectController(TLevelControllers::Solfege);
    const QRect ladder = m_devices->solfegeWindow()->frameGeometry();
    QCOMPARE(form.frameGeometry().left() - ladder.right() - 1, 20);
    const int bottomLimit = anchor.geometry().bottom() - 20;
    QCOMPARE(ladder.top(), qMax(qMin(form.geometry().top(), bottomLimit - ladder.height()),
                                screen.top()));
}

QTEST_MAIN(TestScreenDevices)
#include "tst_screendevices.moc"

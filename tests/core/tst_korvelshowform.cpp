/*
 * Checks TKorvelShowForm, a form that works as a free window or embedded in another widget and
 * ends with a result code, as a dialog does. The tests follow a result from Escape, close(),
 * accept(), reject() or done() to the finished, accepted and rejected signals. Others compare
 * where a form stands after showing, which depends on its parent, its placement rule and whether
 * it is a window at all. Positions are read only after the window is exposed at its first show,
 * because the frame is not known earlier.
 */
#include "core/korvelshowform.h"
#include "support/testregistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

// Records each done() result and counts retranslations. The constructor does not call
// retranslate(), so the count starts at 0, and a test can expect exactly 1 after one change.
class TSampleShowForm : public TKorvelShowForm
{
    Q_OBJECT

public:
    explicit TSampleShowForm(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::Window)
        : TKorvelShowForm(parent, flags)
    {
        auto *row = new QHBoxLayout(this);
        row->addWidget(new QLabel(QStringLiteral("Form"), this));
        defaultButton = new QPushButton(QStringLiteral("Go"), this);
        defaultButton->setDefault(true);
        row->addWidget(defaultButton);
        // A floor of 200 by 120, so the form has a definite size to be centred with.
        setPreferredSize(200, 120);
    }

    QPushButton *defaultButton = nullptr;
    int retranslations = 0;
    QList<int> doneResults;

    void done(int result) override
    {
        // Recorded before the base class acts, so the entry is there even if a handler of the
        // signals looks at the list.
        doneResults << result;
        TKorvelShowForm::done(result);
    }

protected:
    void retranslate() override { ++retranslations; }
};

// Placed over its parent on its first Show only, as the lesson viewer is.
class TFirstShowForm : public TSampleShowForm
{
    Q_OBJECT

public:
    using TSampleShowForm::TSampleShowForm;

protected:
    ShowPlacement showPlacement() const override { return ShowPlacement::FirstShow; }
};

// Never placed, as the note palette, which places itself.
class TSelfPlacedForm : public TSampleShowForm
{
    Q_OBJECT

public:
    using TSampleShowForm::TSampleShowForm;

protected:
    ShowPlacement showPlacement() const override { return ShowPlacement::Never; }
};

} // namespace

// The tests share no state: each builds its own windows, so their order does not matter.
class TestKorvelShowForm : public QObject
{
    Q_OBJECT

private slots:
    void escapeClosesAWindow();
    void returnClicksTheVisibleDefaultButton_data();
    void returnClicksTheVisibleDefaultButton();
    void doneEmitsByResult_data();
    void doneEmitsByResult();
    void closingWithoutDoneRejects();
    void centredOverItsParent();
    void withoutParentCentredOnTheScreen();
    void firstShowPlacementPlacesOnce();
    void selfPlacedFormIsNeverMoved();
    void noAdjustSizeKeepsSizeAndPlace();
    void embeddedFormKeepsItsPlace();
    void followsTheMinimisedMainWindow();
    void languageChangeRetranslatesEmbeddedForms();
};

// Escape closes a window as its close button does, rejecting it; a form
// inside another widget passes no Escape on and stays.
void TestKorvelShowForm::escapeClosesAWindow()
{
    TSampleShowForm form;
    QSignalSpy finished(&form, &TKorvelShowForm::finished);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(!form.isVisible());
    QCOMPARE(finished.count(), 1);
    // The argument of finished is the result, and 0 stands for rejection.
    QCOMPARE(finished.at(0).at(0).toInt(), 0);

    QWidget host;
    // Qt::Widget overrides the default Qt::Window of the constructor and makes the form an
    // ordinary child.
    auto *embedded = new TSampleShowForm(&host, Qt::Widget);
    new QHBoxLayout(&host);
    host.layout()->addWidget(embedded);
    QSignalSpy embeddedFinished(embedded, &TKorvelShowForm::finished);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QTest::keyClick(embedded, Qt::Key_Escape);
    QVERIFY(embedded->isVisible());
    // The host is checked too: the key must not close the window around the form either.
    QVERIFY(host.isVisible());
    QCOMPARE(embeddedFinished.count(), 0);
}

void TestKorvelShowForm::returnClicksTheVisibleDefaultButton_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("clicks");
    // Whether the key event ends up accepted, not whether the form does. An event that is not
    // accepted goes on to the parent widget.
    QTest::addColumn<bool>("accepted");

    QTest::newRow("Return") << true << true << int(Qt::Key_Return) << int(Qt::NoModifier) << 1
                            << true;
    QTest::newRow("keypad Enter") << true << true << int(Qt::Key_Enter)
                                  << int(Qt::KeypadModifier) << 1 << true;
    // The disabled button still uses up the key, while a hidden one lets it through. So 0 clicks
    // can go with either value of accepted.
    QTest::newRow("disabled default: consumed, not clicked")
        << false << true << int(Qt::Key_Return) << int(Qt::NoModifier) << 0 << true;
    QTest::newRow("hidden default: passed on")
        << true << false << int(Qt::Key_Return) << int(Qt::NoModifier) << 0 << false;
    QTest::newRow("Shift+Return: passed on") << true << true << int(Qt::Key_Return)
                                             << int(Qt::ShiftModifier) << 0 << false;
}

void TestKorvelShowForm::returnClicksTheVisibleDefaultButton()
{
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, clicks);
    QFETCH(bool, accepted);

    TSampleShowForm form;
    form.defaultButton->setEnabled(enabled);
    // Hidden explicitly before the form is shown, so showing the form does not bring the button
    // back.
    form.defaultButton->setVisible(visible);
    QSignalSpy clicked(form.defaultButton, &QPushButton::clicked);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Built by hand rather than with keyClick, so that the accepted flag can be read from the
    // event afterwards.
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    QCoreApplication::sendEvent(&form, &press);
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(press.isAccepted(), accepted);
}

void TestKorvelShowForm::doneEmitsByResult_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("accepted");
    QTest::addColumn<int>("rejected");
    QTest::newRow("accept") << 1 << 1 << 0;
    QTest::newRow("reject") << 0 << 0 << 1;
    // Any result but 0 and 1 emits finished alone.
    QTest::newRow("other result") << 2 << 0 << 0;
}

void TestKorvelShowForm::doneEmitsByResult()
{
    QFETCH(int, result);
    QFETCH(int, accepted);
    QFETCH(int, rejected);

    TSampleShowForm form;
    QSignalSpy finishedSpy(&form, &TKorvelShowForm::finished);
    QSignalSpy acceptedSpy(&form, &TKorvelShowForm::accepted);
    QSignalSpy rejectedSpy(&form, &TKorvelShowForm::rejected);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Results 1 and 0 take the public routes, so the override of done() is shown to be reached
    // through them. Other values have no such route and go to done() directly.
    if (result == 1)
        form.accept();
    else if (result == 0)
        form.reject();
    else
        form.done(result);

    // accept() and reject() reach an override of done.
    QCOMPARE(form.doneResults, QList<int>{result});
    QVERIFY(form.isHidden());
    // Exactly once: hiding the window as part of done() must not report a second end.
    QCOMPARE(finishedSpy.count(), 1);
    QCOMPARE(finishedSpy.first().first().toInt(), result);
    QCOMPARE(acceptedSpy.count(), accepted);
    QCOMPARE(rejectedSpy.count(), rejected);
}

void TestKorvelShowForm::closingWithoutDoneRejects()
{
    TSampleShowForm form;
    QSignalSpy finished(&form, &TKorvelShowForm::finished);
    QSignalSpy rejected(&form, &TKorvelShowForm::rejected);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Nothing calls done() here before the close, yet the close must be reported once as result 0.
    form.close();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), 0);
    QCOMPARE(rejected.count(), 1);
}

void TestKorvelShowForm::centredOverItsParent()
{
    QMainWindow window;
    window.setGeometry(100, 100, 800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    TSampleShowForm form(&window);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Centre of the window's inner area, which is 800 by 600. With that area at 100,100 it is the
    // point 500,400.
    const QPoint centre = window.mapToGlobal(QPoint(400, 300));
    // The frame is measured on the visible main window.
    const QPoint frame = window.geometry().topLeft() - window.pos();
    // The sums below need a real frame, so the test stops here if the windows are drawn without
    // one or with an unexpected one.
    QVERIFY(frame.x() > 0 && frame.x() < 10 && frame.y() > 0 && frame.y() < 40);
    // pos() is the corner of the frame, while width() and height() leave the frame out. A form 200
    // by 120 centred on 500,400 has its contents at 400,340, and its frame starts a border further
    // left and a title bar further up.
    QCOMPARE(form.pos(), QPoint(centre.x() - form.width() / 2 - frame.x(),
                                centre.y() - form.height() / 2 - frame.y()));
}

void TestKorvelShowForm::withoutParentCentredOnTheScreen()
{
    TSampleShowForm form;
    // Larger than usual screens, where plain centring would give negative offsets. The top left
    // corner must stay in the area so that the title bar can be reached.
    form.setPreferredSize(5000, 5000);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect area = form.screen()->availableGeometry();
    QVERIFY(form.x() >= area.x());
    QVERIFY(form.y() >= area.y());

    TSampleShowForm small;
    small.show();
    QVERIFY(QTest::qWaitForWindowExposed(&small));
    // The left border, taken from the first form: its contents start that far right of its frame.
    const int frameWidth = form.geometry().x() - form.x();
    // The halves are rounded separately, and the order matters for odd sizes: 1366 / 2 - 201 / 2
    // is 583, while (1366 - 201) / 2 is 582.
    QCOMPARE(small.x(), area.x() + area.width() / 2 - small.width() / 2 - frameWidth);
}

void TestKorvelShowForm::firstShowPlacementPlacesOnce()
{
    QMainWindow window;
    window.setGeometry(100, 100, 800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    TFirstShowForm viewer(&window);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    const QPoint first = viewer.pos();
    viewer.hide();
    // An uneven offset that centring would not produce by chance. The second show must leave the
    // form there.
    viewer.move(first + QPoint(37, 21));
    viewer.show();
    QCOMPARE(viewer.pos(), first + QPoint(37, 21));

    // The same steps with the default rule, for contrast: this form is put back in its centred
    // place at every show.
    TSampleShowForm other(&window);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    const QPoint placed = other.pos();
    other.hide();
    other.move(placed + QPoint(37, 21));
    other.show();
    QCOMPARE(other.pos(), placed);
}

void TestKorvelShowForm::selfPlacedFormIsNeverMoved()
{
    QMainWindow window;
    window.setGeometry(100, 100, 800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Without "no-adjust-size", yet it keeps the place it was given on
    // every show.
    TSelfPlacedForm form(&window);
    form.setGeometry(150, 170, 333, 222);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Only the corner is compared, because without "no-adjust-size" the size is free to change.
    // For the same reason the second placement below uses the form's current size.
    QCOMPARE(form.geometry().topLeft(), QPoint(150, 170));
    form.hide();
    form.setGeometry(QRect(QPoint(190, 200), form.size()));
    form.show();
    QCOMPARE(form.geometry().topLeft(), QPoint(190, 200));
}

void TestKorvelShowForm::noAdjustSizeKeepsSizeAndPlace()
{
    QMainWindow window;
    window.setGeometry(100, 100, 800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    TSampleShowForm form(&window);
    // Must come before the show. It switches off both the fitting of the size and the centring, so
    // the whole rectangle is compared below.
    form.setNoAdjustSize();
    form.setGeometry(150, 170, 333, 222);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.geometry(), QRect(150, 170, 333, 222));
}

void TestKorvelShowForm::embeddedFormKeepsItsPlace()
{
    // Without "no-adjust-size", so that only its being no window keeps it
    // from being centred like one.
    QWidget host;
    host.resize(400, 300);
    // The host has no layout, so nothing but the form itself could move it from 5,6. Declared
    // after the host, it is also destroyed before it.
    TSampleShowForm embedded(&host, Qt::Widget);
    embedded.setGeometry(5, 6, 100, 50);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QCOMPARE(embedded.pos(), QPoint(5, 6));
}

void TestKorvelShowForm::followsTheMinimisedMainWindow()
{
    TSampleShowForm shown;
    TSampleShowForm hidden;
    shown.show();

    // Minimising hides the visible form and leaves the hidden one alone. On restoring, only the
    // form that was hidden this way returns, so each form has to remember whether it was showing.
    // isHidden() changes at once, so no waiting is needed.
    shown.followMinimised(true);
    hidden.followMinimised(true);
    QVERIFY(shown.isHidden());
    QVERIFY(hidden.isHidden());

    shown.followMinimised(false);
    hidden.followMinimised(false);
    QVERIFY(!shown.isHidden());
    QVERIFY(hidden.isHidden());
}

void TestKorvelShowForm::languageChangeRetranslatesEmbeddedForms()
{
    QWidget host;
    // Not a window, so the application does not address it directly: the change reaches it through
    // its host, which passes it on to its children.
    auto *embedded = new TSampleShowForm(&host, Qt::Widget);
    TSampleShowForm window;
    host.show();
    window.show();
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(qApp, &change);
    QCoreApplication::processEvents();
    // Exactly 1 for both forms: neither route may skip a form or retranslate it twice.
    QCOMPARE(embedded->retranslations, 1);
    QCOMPARE(window.retranslations, 1);
}

// As classes with Q_OBJECT are defined in this source file, their generated code is included after
// them.
KORVEL_TEST_MAIN(TestKorvelShowForm)
#include "tst_korvelshowform.moc"

/*
 * Exercises administration windows through two small helpers: one form that remembers the
 * arguments it was built with, and one registration that builds such a form on request. Both
 * registrations share a key and exist before the application starts, so the creation test can tell
 * from the recorded number which of them was used. The other tests construct the form directly and
 * drive it through showing, closing and repositioning. Expected geometry is derived from the
 * primary screen's work area, so no screen size is assumed.
 */
#include "admin/adminform.h"
#include "admin/adminmanager.h"
#include "admin/registeredadmin.h"
#include "support/testglobal.h"
#include "support/testregistry.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

// The administration window base and the creation of forms by admin key
// through the form registrations.
class TestAdminForm : public QObject
{
    Q_OBJECT

private slots:
    void createAdminFormUsesTheFirstRegistration_data();
    void createAdminFormUsesTheFirstRegistration();
    void newFormAwaitsItsShowingWindow();
    void closingCutsTheOwnersConnections_data();
    void closingCutsTheOwnersConnections();
    void repositionFitsTheWorkArea_data();
    void repositionFitsTheWorkArea();
};

namespace {

// The keys of the registrations below; 989 has none.
constexpr int twiceRegisteredKey = 990;
constexpr int unregisteredKey = 989;

// A form whose content asks for the given size but can shrink to nothing,
// as a list does.
class SizedContent : public QWidget
{
public:
    explicit SizedContent(const QSize &size) : m_size(size) {}
    QSize sizeHint() const override { return m_size; }
    // This small hint lets the layout squeeze the content far below its sizeHint. A test that
    // needs a firm floor sets an explicit minimum size, which takes precedence over this hint in a
    // layout.
    QSize minimumSizeHint() const override { return QSize(10, 10); }

private:
    QSize m_size;
};

class TestForm : public TAdminForm
{
public:
    // Owner and parent are separate: the parent is the widget the window belongs to, the owner the
    // object whose connections end with the form. Qt::Window keeps the form a top-level window
    // even when it has a parent.
    TestForm(int adminKey, QObject *owner, QWidget *parent, int subMode, int courseNum,
             int registrationNum)
        : TAdminForm(adminKey, owner, parent, Qt::Window),
          subMode(subMode),
          courseNum(courseNum),
          registrationNum(registrationNum)
    {
    }

    const int subMode;
    const int courseNum;
    const int registrationNum;

protected:
    void retranslate() override {}
};

class TestRegistration : public TRegisteredAdmin
{
public:
    // Both registrations hand the same 0 to the base, so only their order and registrationNum tell
    // them apart.
    TestRegistration(int adminKey, int registrationNum)
        : TRegisteredAdmin(adminKey, 0), registrationNum(registrationNum)
    {
    }

    // The two integers stand apart here but side by side in createAdminForm and in TestForm. A
    // swap would still compile, which is why the test passes the distinct values 3 and 77.
    TAdminForm *create(int subMode, QObject *owner, QWidget *parent, int courseNum) override
    {
        return new TestForm(adminKey, owner, parent, subMode, courseNum, registrationNum);
    }

    const int registrationNum;
};

// Registered before the application starts, as the form classes are.
TTestGlobal<TestRegistration> firstRegistration(__FILE__, twiceRegisteredKey, 1);
// Must stay below firstRegistration: the test expects the form numbered 1, the one registered
// earlier.
TTestGlobal<TestRegistration> secondRegistration(__FILE__, twiceRegisteredKey, 2);

} // namespace

void TestAdminForm::createAdminFormUsesTheFirstRegistration_data()
{
    QTest::addColumn<int>("adminKey");
    // 0 stands for a key that yields no form.
    QTest::addColumn<int>("registrationNum");
    QTest::newRow("registered twice") << twiceRegisteredKey << 1;
    QTest::newRow("not registered") << unregisteredKey << 0;
    QTest::newRow("a page's key only") << 10 << 0;
}

void TestAdminForm::createAdminFormUsesTheFirstRegistration()
{
    QFETCH(int, adminKey);
    QFETCH(int, registrationNum);
    QObject owner;
    QWidget parent;
    // Declared after owner and parent, so the form is destroyed before them. In the opposite order
    // the parent would delete its child first and the pointer would delete it again.
    std::unique_ptr<TAdminForm> form(createAdminForm(adminKey, 3, 77, &owner, &parent));
    if (registrationNum == 0) {
        QVERIFY(form == nullptr);
        return;
    }
    auto *made = dynamic_cast<TestForm *>(form.get());
    QVERIFY(made != nullptr);
    QCOMPARE(made->registrationNum, registrationNum);
    QCOMPARE(made->adminKey(), adminKey);
    QCOMPARE(made->owner(), &owner);
    QCOMPARE(made->parentWidget(), &parent);
    QCOMPARE(made->subMode, 3);
    QCOMPARE(made->courseNum, 77);
}

void TestAdminForm::newFormAwaitsItsShowingWindow()
{
    TestForm form(twiceRegisteredKey, nullptr, nullptr, 0, 0, 0);
    // The flag starts out set, yet other tests here close forms that live on the stack. Closing
    // must therefore not delete the form by itself.
    QVERIFY(form.deleteWhenFinished);
    QVERIFY(!form.reloginRequested);
    QVERIFY(form.copyright().isEmpty());
    QCOMPARE(form.adminKey(), twiceRegisteredKey);
}

void TestAdminForm::closingCutsTheOwnersConnections_data()
{
    QTest::addColumn<bool>("withOwner");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("owner, accepted") << true << true;
    QTest::newRow("owner, rejected") << true << false;
    QTest::newRow("no owner, accepted") << false << true;
    QTest::newRow("no owner, rejected") << false << false;
}

void TestAdminForm::closingCutsTheOwnersConnections()
{
    QFETCH(bool, withOwner);
    QFETCH(bool, accepted);
    QObject owner;
    TestForm form(twiceRegisteredKey, withOwner ? &owner : nullptr, nullptr, 0, 0, 0);
    // The session's signals reach the form while it is open.
    int heard = 0;
    // The form is the context object of this connection, so cutting everything between owner and
    // form silences the lambda too. Without the context the counter would go on rising after the
    // close.
    connect(&owner, &QObject::objectNameChanged, &form, [&heard] { ++heard; });
    owner.setObjectName(QStringLiteral("before"));
    QCOMPARE(heard, 1);

    QSignalSpy finished(&form, &TAdminForm::finished);
    QSignalSpy acceptedSpy(&form, &TAdminForm::accepted);
    QSignalSpy rejectedSpy(&form, &TAdminForm::rejected);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (accepted)
        form.accept();
    else
        form.reject();

    QVERIFY(!form.isVisible());
    QCOMPARE(finished.count(), 1);
    // The result follows QDialog's codes: 1 for accept, 0 for reject.
    QCOMPARE(finished.first().first().toInt(), accepted ? 1 : 0);
    QCOMPARE(acceptedSpy.count(), accepted ? 1 : 0);
    QCOMPARE(rejectedSpy.count(), accepted ? 0 : 1);
    owner.setObjectName(QStringLiteral("after"));
    // With an owner the connection is cut at closing and the second rename goes unheard, so the
    // count stays 1. Without one the form does not know this object, the connection survives and
    // the count reaches 2.
    QCOMPARE(heard, withOwner ? 1 : 2);
}

void TestAdminForm::repositionFitsTheWorkArea_data()
{
    const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<bool>("fits");
    QTest::newRow("small") << QSize(200, 100) << QSize(10, 10) << true;
    QTest::newRow("asks for more than the screen") << area * 2 << QSize(10, 10) << true;
    // On a work area of 1920 by 1040 this asks for 3840 by 2080 and insists on 2880 by 1560, so no
    // amount of shrinking makes it fit.
    QTest::newRow("needs more than the screen") << area * 2 << area * 3 / 2 << false;
}

void TestAdminForm::repositionFitsTheWorkArea()
{
    QFETCH(QSize, wanted);
    QFETCH(QSize, minimum);
    QFETCH(bool, fits);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    TestForm form(twiceRegisteredKey, nullptr, nullptr, 0, 0, 0);
    auto *layout = new QVBoxLayout(&form);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *content = new SizedContent(wanted);
    content->setMinimumSize(minimum);
    layout->addWidget(content);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Starts the form inside the 20-pixel margin checked below, so it passes only if
    // repositionAdmin really moves it.
    form.move(area.topLeft() + QPoint(3, 5));

    form.repositionAdmin();
    const QRect frame = form.frameGeometry();
    if (!fits) {
        // Kept at its least size, it starts at the work area's corner.
        QCOMPARE(frame.topLeft(), area.topLeft());
        QVERIFY(frame.width() >= minimum.width());
        return;
    }
    // The frame, title bar included, has to leave 20 pixels free on each side: a work area 1920
    // wide allows at most 1880.
    QVERIFY(area.adjusted(20, 20, -20, -20).contains(frame));
    // Halving odd sizes in whole pixels can shift a centre by one.
    QVERIFY(qAbs(frame.center().x() - area.center().x()) <= 1);
    QVERIFY(qAbs(frame.center().y() - area.center().y()) <= 1);
    // Only a form that had room to spare keeps its wanted size; the one asking for twice the
    // screen has been shrunk.
    if (wanted.width() < area.width() / 2)
        QCOMPARE(form.size(), wanted);
}

KORVEL_TEST_MAIN(TestAdminForm)
#include "tst_adminform.moc"

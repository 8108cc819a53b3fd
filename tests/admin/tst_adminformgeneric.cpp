/*
 * Checks the two-way traffic between a TAdminFormGeneric and the page it hosts. The test page
 * counts how often it is retranslated or asked to let go, and answers the latter from a switch the
 * test sets. Each test builds a form around a new page, acts on one side and watches the other
 * through signals, counters and geometry. The form adopts the page as its child, so pages are
 * created with new and left to the form. The program settings are shared by all tests and are put
 * back after each one.
 */
#include "admin/adminformgeneric.h"
#include "admin/adminpage.h"
#include "data/settings/programsettings.h"
#include "support/testregistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

// The window that hosts one administration page: what it takes from the
// page, what it passes on for it, and how the page decides its closing.
class TestAdminFormGeneric : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void takesCaptionKeyAndOwnerFromThePage();
    void passesThePagesRequestsOn();
    void buttonsLineUpBeforeHelp();
    void preferredSizeFitsOverTheParent_data();
    void preferredSizeFitsOverTheParent();
    void helpButtonFollowsTheCloudProgram_data();
    void helpButtonFollowsTheCloudProgram();
    void closeAsksThePage_data();
    void closeAsksThePage();
    void closesOnceThePageIsGone();

private:
    // The settings as every test should find them, already with the help collection marked as
    // installed.
    TProgramSettings m_savedSettings;
};

namespace {

constexpr int testPageKey = 990;

class TestPage : public TAdminPage
{
public:
    // The page starts without a parent widget; the form becomes its parent on construction.
    explicit TestPage(QObject *owner) : TAdminPage(testPageKey, owner, nullptr)
    {
        setWindowTitle(QStringLiteral("Test Settings"));
        auto *layout = new QHBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("content"), this));
    }

    void retranslate() override { ++retranslated; }
    // The form asks this when it is about to close. False has to keep the window open, and the
    // counter shows whether the question was put once only.
    bool saveBeforeLeaving() override
    {
        ++leaveAsked;
        return mayLeave;
    }

    bool mayLeave = true;
    int leaveAsked = 0;
    int retranslated = 0;
};

// Lists the title row's object names from left to right. It relies on the caption label's parent
// having a layout whose first item is the row itself, so a change to that nesting breaks this
// helper before any comparison is made.
QStringList titleRowNames(const TAdminFormGeneric &form)
{
    const auto *label = form.findChild<QLabel *>(QStringLiteral("windowCaption"));
    QLayout *row = label->parentWidget()->layout()->itemAt(0)->layout();
    QStringList names;
    for (int i = 0; i < row->count(); ++i) {
        QWidget *widget = row->itemAt(i)->widget();
        // A layout item without a widget, such as a stretch, returns null here.
        names << (widget ? widget->objectName() : QStringLiteral("spacer"));
    }
    return names;
}

} // namespace

void TestAdminFormGeneric::initTestCase()
{
    // As in the program, with the help collection installed.
    TProgramSettings::instance()->helpCollectionInstalled = true;
    // Copied after the flag is set; copied earlier, the first cleanup would switch the flag back
    // to its former value.
    m_savedSettings = *TProgramSettings::instance();
}

void TestAdminFormGeneric::cleanup()
{
    // Runs after each data row as well, so a row that changes the settings does not affect the
    // next.
    TProgramSettings::setInstance(m_savedSettings);
}

void TestAdminFormGeneric::takesCaptionKeyAndOwnerFromThePage()
{
    QObject session;
    QWidget parent;
    auto *page = new TestPage(&session);
    TAdminFormGeneric form(page, &parent, TAdminFormGeneric::fixedWindowFlags);
    QCOMPARE(form.adminKey(), testPageKey);
    QCOMPARE(form.owner(), &session);
    QCOMPARE(form.page(), page);
    QCOMPARE(page->parentWidget(), &form);
    QCOMPARE(form.caption(), QStringLiteral("Test Settings"));
    // The caption is the title too, for the title bar and the task bar.
    QCOMPARE(form.windowTitle(), QStringLiteral("Test Settings"));
    QCOMPARE(page->layout()->contentsMargins(), QMargins());
    // Despite having a parent the form is a window of its own, because of the flags it was given.
    QVERIFY(form.isWindow());

    // Despite its name this is a signal of the page, and the form has to follow it after
    // construction as well.
    emit page->setFormTitle(QStringLiteral("Renamed"));
    QCOMPARE(form.caption(), QStringLiteral("Renamed"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Renamed"));

    page->setCopyright(QStringLiteral("(c) The school"));
    QCOMPARE(form.copyright(), QStringLiteral("(c) The school"));

    // sendEvent delivers at once, so the page's counter can be read right after it. No translation
    // needs to be installed for this.
    QEvent languageChange(QEvent::LanguageChange);
    QApplication::sendEvent(&form, &languageChange);
    QCOMPARE(page->retranslated, 1);
    // A title given at run time has to survive the language change; falling back to the page's
    // first title would show "Test Settings" again.
    QCOMPARE(form.caption(), QStringLiteral("Renamed"));
}

void TestAdminFormGeneric::passesThePagesRequestsOn()
{
    auto *page = new TestPage(nullptr);
    TAdminFormGeneric form(page, nullptr);
    QSignalSpy admin(&form, &TAdminForm::showAdmin);
    QSignalSpy adminForm(&form, &TAdminForm::showAdminForm);
    QSignalSpy copyright(&form, &TAdminForm::showCopyright);

    emit page->showAdmin(13, 2, 44);
    // Has to live until the comparison below, as the spy records only the pointer.
    TAdminFormGeneric handedOver(new TestPage(nullptr), nullptr);
    emit page->showAdminForm(&handedOver, true);
    // The same text again still announces it.
    page->setCopyright(QString());
    page->setCopyright(QString());

    QCOMPARE(admin.count(), 1);
    // The second argument travels as an unsigned 64-bit number, the other two as int.
    QCOMPARE(admin.first(), (QVariantList{13, qulonglong(2), 44}));
    QCOMPARE(adminForm.count(), 1);
    QCOMPARE(adminForm.first().at(0).value<TAdminForm *>(), &handedOver);
    QCOMPARE(adminForm.first().at(1).toBool(), true);
    QCOMPARE(copyright.count(), 2);
}

void TestAdminFormGeneric::buttonsLineUpBeforeHelp()
{
    auto *page = new TestPage(nullptr);
    auto *first = new QPushButton(QStringLiteral("A"), page);
    first->setObjectName(QStringLiteral("first"));
    auto *second = new QPushButton(QStringLiteral("B"), page);
    second->setObjectName(QStringLiteral("second"));
    TAdminFormGeneric form(page, nullptr);
    // The buttons begin as children of the page and end up in the form's title row, in the order
    // of these calls. The help button stays last.
    form.addButton(first);
    form.addButton(second);
    QCOMPARE(titleRowNames(form),
             (QStringList{QStringLiteral("windowCaption"), QStringLiteral("spacer"),
                          QStringLiteral("first"), QStringLiteral("second"),
                          QStringLiteral("btnHelp")}));
}

void TestAdminFormGeneric::preferredSizeFitsOverTheParent_data()
{
    QTest::addColumn<QSize>("preferred");
    // An invalid size means that the form is expected to take its layout's own size.
    QTest::addColumn<QSize>("shown");
    QTest::newRow("none: the layout's size") << QSize(-1, -1) << QSize();
    // The parent's height less the 20-pixel margins, window frame included.
    QTest::newRow("taller than the parent") << QSize(300, 10000) << QSize(300, 460);
}

void TestAdminFormGeneric::preferredSizeFitsOverTheParent()
{
    QFETCH(QSize, preferred);
    QFETCH(QSize, shown);
    QWidget parent;
    parent.setGeometry(50, 50, 700, 500);
    parent.show();
    // The parent has to be on the screen first, since the form is fitted and centred against it.
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    TAdminFormGeneric form(new TestPage(nullptr), &parent, TAdminFormGeneric::fixedWindowFlags);
    form.setPreferredSize(preferred.width(), preferred.height());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (!shown.isValid()) {
        QCOMPARE(form.size(), form.sizeHint());
        return;
    }
    QCOMPARE(form.width(), shown.width());
    // The height limit applies to the window with its frame, the preferred width to the area
    // inside it. Hence the two different measures.
    QCOMPARE(form.frameGeometry().height(), shown.height());
    const QPoint offset = form.geometry().center() - parent.geometry().center();
    // The length is the sum of both distances, so one pixel of rounding on each axis is tolerated.
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
}

void TestAdminFormGeneric::helpButtonFollowsTheCloudProgram_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("offered");
    // The button shows only if the collection is installed and the cloud program offers help;
    // either one missing hides it.
    QTest::addColumn<bool>("showHelp");
    QTest::newRow("help offered") << true << true << true;
    QTest::newRow("help withheld") << true << false << false;
    QTest::newRow("no help collection") << false << true << false;
}

void TestAdminFormGeneric::helpButtonFollowsTheCloudProgram()
{
    QFETCH(bool, installed);
    QFETCH(bool, offered);
    QFETCH(bool, showHelp);
    TProgramSettings *settings = TProgramSettings::instance();
    // The settings are filled in before the form is built, as nothing here would tell an existing
    // form about a change.
    settings->helpCollectionInstalled = installed;
    settings->databaseCloud = true;
    settings->currentCloudProgram.programId = 1;
    settings->currentCloudProgram.show_help = offered;
    TAdminFormGeneric form(new TestPage(nullptr), nullptr);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto *help = form.findChild<QToolButton *>(QStringLiteral("btnHelp"));
    // isVisible() is true only inside a window that is shown, so this check has to come after the
    // wait.
    QCOMPARE(help->isVisible(), showHelp);
    QCOMPARE(titleRowNames(form).first(), QStringLiteral("windowCaption"));
}

void TestAdminFormGeneric::closeAsksThePage_data()
{
    QTest::addColumn<bool>("mayLeave");
    QTest::newRow("page stores its edits") << true;
    QTest::newRow("page refuses") << false;
}

void TestAdminFormGeneric::closeAsksThePage()
{
    QFETCH(bool, mayLeave);
    QObject session;
    auto *page = new TestPage(&session);
    page->mayLeave = mayLeave;
    TAdminFormGeneric form(page, nullptr);
    int heard = 0;
    connect(&session, &QObject::objectNameChanged, &form, [&heard] { ++heard; });
    QSignalSpy finished(&form, &TAdminForm::finished);
    QSignalSpy accepted(&form, &TAdminForm::accepted);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // close() returns false when the window ignores the close event, which is how the page's
    // refusal reaches the caller.
    QVERIFY(form.close() == mayLeave);
    // One question per attempt: a second one would make the page store its edits twice.
    QCOMPARE(page->leaveAsked, 1);
    QCOMPARE(form.isVisible(), !mayLeave);
    QCOMPARE(finished.count(), mayLeave ? 1 : 0);
    QCOMPARE(accepted.count(), mayLeave ? 1 : 0);
    // After a refusal the spy is empty, and first() must not be called on an empty list.
    if (mayLeave)
        QCOMPARE(finished.first().first().toInt(), 1);
    session.setObjectName(QStringLiteral("changed"));
    // A finished close has cut the session's connection, so the rename is not heard. After a
    // refusal the form is still in use and has to hear it.
    QCOMPARE(heard, mayLeave ? 0 : 1);
}

void TestAdminFormGeneric::closesOnceThePageIsGone()
{
    auto *page = new TestPage(nullptr);
    // The page would refuse, so the successful close below shows that a deleted page is no longer
    // asked.
    page->mayLeave = false;
    TAdminFormGeneric form(page, nullptr);
    QSignalSpy finished(&form, &TAdminForm::finished);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Deleting a child widget also removes it from its parent, so the form does not delete it a
    // second time. The form's own pointer to the page has to become null as well.
    delete page;
    QVERIFY(form.page() == nullptr);
    QVERIFY(form.copyright().isEmpty());
    QVERIFY(form.close());
    QCOMPARE(finished.count(), 1);
}

KORVEL_TEST_MAIN(TestAdminFormGeneric)
#include "tst_adminformgeneric.moc"

#include "data/topics/drill.h"
#include "student/resultpagemobile.h"
#include "support/testregistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The result page keeps a tapped space bar from pressing its buttons, as
// the drill that made it asks.
class TestResultPageMobile : public QObject
{
    Q_OBJECT

private slots:
    void spaceBarInput_data();
    void spaceBarInput();
};

namespace {

// A drill whose result page holds a button and a text field.
class PagedDrill : public TDrill
{
public:
    PagedDrill() : TDrill(nullptr, nullptr) {}

    QWidget *createResultWidget(QWidget *parent) override
    {
        auto *page = new TResultPageMobile(parent);
        new QPushButton(QStringLiteral("Continue"), page);
        new QLineEdit(page);
        return page;
    }
};

} // namespace

void TestResultPageMobile::spaceBarInput_data()
{
    QTest::addColumn<bool>("usesSpaceBar");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("typed");

    // Space on the button, then "a b" typed into the field.
    QTest::newRow("tapping") << true << 0 << "ab";
    QTest::newRow("not tapping") << false << 1 << "a b";
}

void TestResultPageMobile::spaceBarInput()
{
    QFETCH(bool, usesSpaceBar);
    QFETCH(int, clicks);
    QFETCH(QString, typed);

    PagedDrill drill;
    drill.usesSpaceBar = usesSpaceBar;
    const std::unique_ptr<QWidget> page(drill.resultWidget(nullptr));
    auto *resultPage = qobject_cast<TResultPageMobile *>(page.get());
    QVERIFY(resultPage);
    QCOMPARE(resultPage->spaceBarReserved(), usesSpaceBar);

    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    auto *button = page->findChild<QPushButton *>();
    auto *field = page->findChild<QLineEdit *>();
    QVERIFY(button && field);
    QSignalSpy clicked(button, &QPushButton::clicked);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(clicked.count(), clicks);
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("a b"));
    QCOMPARE(field->text(), typed);
}

KORVEL_TEST_MAIN(TestResultPageMobile)
#include "tst_resultpagemobile.moc"

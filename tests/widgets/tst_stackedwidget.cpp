/*
 * Checks how a stacked widget sizes itself: by its largest page as a default, or by the current
 * page once adjustSizeToCurrent is on. Each test starts from a fresh window whose stack holds a
 * 400x300 page and a 100x50 page, so the expected numbers show which page decided the size. One
 * test compares real heights in a shown window, the others read hints and size policies directly.
 */
#include "support/testregistry.h"
#include "widgets/stackedwidget.h"

#include <QLayout>
#include <QTest>

namespace {

// A page with a fixed size hint.
class TPage : public QWidget
{
public:
    TPage(const QSize &hint, QWidget *parent) : QWidget(parent), m_hint(hint) {}
    QSize sizeHint() const override { return m_hint; }
    // Half the hint, so a minimum taken from the 100x50 page reads 50x25 and can't be confused
    // with its size hint.
    QSize minimumSizeHint() const override { return m_hint / 2; }

private:
    QSize m_hint;
};

} // namespace

class TestStackedWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void largestPageByDefault();
    void currentPageWhenAdjusting();
    void switchingAsksForNewGeometry();
    void pagesSizePolicy();

private:
    QWidget *m_window = nullptr;
    TStackedWidget *m_stack = nullptr;
};

void TestStackedWidget::init()
{
    m_window = new QWidget;
    auto *layout = new QVBoxLayout(m_window);
    m_stack = new TStackedWidget(m_window);
    // The first page added becomes the current one, so tests start on the 400x300 page.
    m_stack->addWidget(new TPage(QSize(400, 300), m_stack));
    m_stack->addWidget(new TPage(QSize(100, 50), m_stack));
    layout->addWidget(m_stack);
    // The window follows its contents' size hints.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TestStackedWidget::cleanup()
{
    delete m_window;
}

void TestStackedWidget::largestPageByDefault()
{
    QVERIFY(!m_stack->adjustSizeToCurrent());
    m_stack->setCurrentIndex(1);
    QCOMPARE(m_stack->sizeHint(), QSize(400, 300));
}

void TestStackedWidget::currentPageWhenAdjusting()
{
    m_stack->setProperty("adjustSizeToCurrent", true);
    // Page 0 is still current, so the hint changes only after the switch below.
    QCOMPARE(m_stack->sizeHint(), QSize(400, 300));
    m_stack->setCurrentIndex(1);
    QCOMPARE(m_stack->sizeHint(), QSize(100, 50));
    QCOMPARE(m_stack->minimumSizeHint(), QSize(50, 25));
    // With no current page to ask, the hint falls back to that of a plain QStackedWidget.
    TStackedWidget empty;
    empty.setAdjustSizeToCurrent(true);
    QCOMPARE(empty.sizeHint(), QStackedWidget().sizeHint());
}

void TestStackedWidget::switchingAsksForNewGeometry()
{
    m_stack->setAdjustSizeToCurrent(true);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QCOMPARE(m_stack->height(), 300);
    m_stack->setCurrentIndex(1);
    // The new height arrives through the event loop, so the comparison is retried.
    QTRY_COMPARE(m_stack->height(), 50);
    m_stack->setCurrentIndex(0);
    QTRY_COMPARE(m_stack->height(), 300);

    // Without the property the stack keeps the largest page's height.
    m_stack->setAdjustSizeToCurrent(false);
    m_stack->setCurrentIndex(1);
    // A retrying comparison would pass at once here, because 300 is already the height; the wait
    // gives an unwanted resize time to happen.
    QTest::qWait(20);
    QCOMPARE(m_stack->height(), 300);
}

void TestStackedWidget::pagesSizePolicy()
{
    QWidget *current = m_stack->widget(0);
    QWidget *other = m_stack->widget(1);
    // A vertical policy unlike the default, so an overwrite would show.
    other->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_stack->setPagesSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    QCOMPARE(current->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(other->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    // Vertical passed as Ignored: left as it was.
    QCOMPARE(other->sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
    QCOMPARE(current->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);

    // The roles swap: page 1 now takes the given policies, and page 0, no longer current, becomes
    // Ignored both ways.
    m_stack->setCurrentIndex(1);
    m_stack->setPagesSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    QCOMPARE(other->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(other->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(current->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    QCOMPARE(current->sizePolicy().verticalPolicy(), QSizePolicy::Ignored);
}

KORVEL_TEST_MAIN(TestStackedWidget)
#include "tst_stackedwidget.moc"

#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "widgets/wrappingcheckbox.h"

#include <QCheckBox>
#include <QVBoxLayout>
#include <QTest>

#include <memory>

namespace {

const char *const longText = "Must change the password at the next login to the program";
// Narrower than the text's one line, wider than its longest word.
constexpr int narrowWidth = 150;
// Room below for more lines.
constexpr int windowHeight = 300;

} // namespace

// The check box whose text wraps, in a column narrower than its line and in
// one wide enough: shown whole either way, clicked on any line, and drawn as
// a plain check box where the line fits.
class TestWrappingCheckBox : public QObject
{
    Q_OBJECT

private slots:
    void narrowColumnWrapsTheText_data();
    void narrowColumnWrapsTheText();
    void wideRowDrawsThePlainBox();
};

void TestWrappingCheckBox::narrowColumnWrapsTheText_data()
{
    QTest::addColumn<bool>("tristate");
    QTest::newRow("two states") << false;
    QTest::newRow("three states") << true;
}

// In a column of a window narrower than its line the box takes the lines
// it needs, and a click on the last line cycles its states.
void TestWrappingCheckBox::narrowColumnWrapsTheText()
{
    QFETCH(bool, tristate);
    const StyleSheetInForce sheet;
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *box = new TWrappingCheckBox(&window);
    box->setObjectName(QStringLiteral("box"));
    box->setText(QString::fromLatin1(longText));
    box->setTristate(tristate);
    column->addWidget(box);
    column->addStretch();
    const int oneLineHeight = box->sizeHint().height();
    QVERIFY(box->minimumSizeHint().width() < narrowWidth);
    QVERIFY(box->sizeHint().width() > narrowWidth);
    window.resize(narrowWidth, windowHeight);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    QVERIFY(box->width() <= narrowWidth);
    QVERIFY2(box->height() > 2 * oneLineHeight, qPrintable(QString::number(box->height())));
    QCOMPARE(widgetNotShownWhole({box}), QString());

    const QPoint lastLine(box->width() / 2, box->height() - oneLineHeight / 2);
    QTest::mouseClick(box, Qt::LeftButton, {}, lastLine);
    QCOMPARE(box->checkState(), tristate ? Qt::PartiallyChecked : Qt::Checked);
    QTest::mouseClick(box, Qt::LeftButton, {}, lastLine);
    QCOMPARE(box->checkState(), tristate ? Qt::Checked : Qt::Unchecked);
}

// Where its line fits, the box keeps that line and looks as a plain check
// box of the same text does.
void TestWrappingCheckBox::wideRowDrawsThePlainBox()
{
    const StyleSheetInForce sheet;
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *wrapping = new TWrappingCheckBox(&window);
    auto *plain = new QCheckBox(&window);
    for (QCheckBox *box : {static_cast<QCheckBox *>(wrapping), plain}) {
        box->setText(QString::fromLatin1(longText));
        box->setChecked(true);
        column->addWidget(box);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    QCOMPARE(wrapping->size(), plain->size());
    QCOMPARE(wrapping->height(), wrapping->sizeHint().height());
    QCOMPARE(wrapping->grab().toImage(), plain->grab().toImage());
}

KORVEL_TEST_MAIN(TestWrappingCheckBox)
#include "tst_wrappingcheckbox.moc"

#include "data/content/contentextract.h"
#include "notation/view/notation.h"
#include "student/generictopicresultgroup.h"
#include "student/playcontrols.h"
#include "support/notationscores.h"
#include "support/shownwhole.h"
#include "support/solidpng.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/labelwidget.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

// The result section's parts and the share of the page they ask for.
class TestGenericTopicResultGroup : public QObject
{
    Q_OBJECT

private slots:
    void aNewGroupShowsNothing();
    void stretchFollowsTheParts_data();
    void stretchFollowsTheParts();
    void unreadableImageChangesNothing();
    void wideImageKeepsItsAspectAtTheMaximumHeight();
    void notationAsksForItsHeight();
    void pictureOnScreen();
};

void TestGenericTopicResultGroup::aNewGroupShowsNothing()
{
    TGenericTopicResultGroup group;
    QCOMPARE(group.stretchTotal(), 0);
    QVERIFY(group.label()->isHidden());
    QVERIFY(group.image()->isHidden());
    QVERIFY(group.play()->isHidden());
    group.setText(QString());
    group.setExtract(nullptr);
    QCOMPARE(group.stretchTotal(), 0);
    QVERIFY(group.label()->isHidden());
}

void TestGenericTopicResultGroup::stretchFollowsTheParts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("withExtract");
    QTest::addColumn<int>("imageHeight");
    QTest::addColumn<int>("stretch");
    QTest::newRow("extract only") << QString() << true << 0 << 20;
    QTest::newRow("text") << QStringLiteral("Major third") << false << 0 << 40;
    QTest::newRow("text and extract") << QStringLiteral("Major third") << true << 0 << 40;
    QTest::newRow("tall image") << QString() << false << 600 << 600;
    QTest::newRow("text and image") << QStringLiteral("Answer") << true << 120 << 160;
    QTest::newRow("image at its maximum height") << QString() << false << 300 << 300;
}

void TestGenericTopicResultGroup::stretchFollowsTheParts()
{
    QFETCH(QString, text);
    QFETCH(bool, withExtract);
    QFETCH(int, imageHeight);
    QFETCH(int, stretch);
    TGenericTopicResultGroup group;
    TContentExtract extract;
    group.setText(text);
    if (withExtract)
        group.setExtract(&extract);
    if (imageHeight > 0)
        group.setImage(solidPng(imageHeight / 2, imageHeight, Qt::darkBlue), 300);
    QCOMPARE(group.stretchTotal(), stretch);
    QCOMPARE(group.play()->isHidden(), !withExtract);
    if (withExtract)
        QCOMPARE(group.play()->extract(), &extract);
    QCOMPARE(group.label()->isHidden(), text.isEmpty());
    if (imageHeight > 0) {
        QVERIFY(!group.image()->isHidden());
        QCOMPARE(group.image()->minimumHeight(), qMin(300, imageHeight));
        QCOMPARE(group.image()->minimumWidth(), qMin(300, imageHeight) / 2);
    }
}

void TestGenericTopicResultGroup::unreadableImageChangesNothing()
{
    TGenericTopicResultGroup group;
    group.setImage(QByteArrayLiteral("not a picture"), 300);
    group.setImage(QByteArray(), 300);
    // A picture whose header claims more than a picture from outside may
    // have is refused before it is decoded.
    group.setImage(largeBlankPng(12000), 300);
    QVERIFY(group.image()->isHidden());
    QCOMPARE(group.image()->minimumHeight(), 100);
    QCOMPARE(group.stretchTotal(), 0);
}

void TestGenericTopicResultGroup::wideImageKeepsItsAspectAtTheMaximumHeight()
{
    TGenericTopicResultGroup group;
    group.setImage(solidPng(900, 450, Qt::darkGreen), 150);
    QCOMPARE(group.image()->minimumHeight(), 150);
    QCOMPARE(group.image()->minimumWidth(), 300);
    QCOMPARE(group.stretchTotal(), 450);
}

void TestGenericTopicResultGroup::notationAsksForItsHeight()
{
    TGenericTopicResultGroup group;
    fillScore(*group.notation(), {{QStringLiteral("L4 CDEF"), QStringLiteral("L2 GG")}});
    group.notation()->relayout();
    group.showNotation();
    QVERIFY(!group.notation()->isHidden());
    const int height = group.notation()->minimumSizeHint().height();
    QVERIFY(height > 0);
    QCOMPARE(group.stretchTotal(), height);
    // The play controls beside it add nothing.
    TContentExtract extract;
    group.setExtract(&extract);
    QCOMPARE(group.stretchTotal(), height);
}

void TestGenericTopicResultGroup::pictureOnScreen()
{
    StyleSheetInForce style;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *group = new TGenericTopicResultGroup(&window);
    layout->addWidget(group);
    TContentExtract extract;
    group->setText(QStringLiteral("Two crotchets, then a minim: the rhythm of the second bar."));
    const QColor imageColour(0x2a, 0x6f, 0xb0);
    group->setImage(solidPng(240, 360, imageColour), 120);
    fillScore(*group->notation(), {{QStringLiteral("L4 CD L2 E"), QStringLiteral("L4 GF L2 E")}});
    group->notation()->relayout();
    group->showNotation();
    group->setExtract(&extract);
    window.resize(window.sizeHint().expandedTo(QSize(520, 360)));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const WidgetPicture picture(&window, QStringLiteral("resultgroup"));

    const QString cut = widgetNotShownWhole({group->label(), group->image(), group->notation(),
                                             group->play(), group->play()->playButton()});
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    // The label's own size; the image at its maximum height, its aspect kept.
    QCOMPARE(group->label()->font().pixelSize(), 16);
    QVERIFY(group->image()->height() >= 120);
    QCOMPARE(group->image()->minimumWidth(), 80);
    QVERIFY(WidgetPicture::shows(picture.part(group->image()), imageColour));
    // Play stands left of the text, at the top.
    QVERIFY(group->play()->geometry().right() < group->label()->geometry().left());
    QVERIFY(!group->play()->playButton()->icon().isNull());
    QVERIFY(!group->play()->stopButton()->isVisible());
}

KORVEL_TEST_MAIN(TestGenericTopicResultGroup)
#include "tst_generictopicresultgroup.moc"

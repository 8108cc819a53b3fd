#include "data/content/contentextract.h"
#include "student/generictopicresultgroup.h"
#include "student/playcontrols.h"
#include "support/solidpng.h"
#include "support/testregistry.h"
#include "widgets/labelwidget.h"

#include <QLabel>
#include <QTest>

// The result section's parts and the share of the page they ask for.
class TestGenericTopicResultGroup : public QObject
{
    Q_OBJECT

private slots:
    void aNewGroupShowsNothing();
    void stretchFollowsTheParts_data();
    void stretchFollowsTheParts();
    void unreadableImageChangesNothing();
};

void TestGenericTopicResultGroup::aNewGroupShowsNothing()
{
    TGenericTopicResultGroup group;
    QCOMPARE(group.stretch(), 0);
    QVERIFY(group.label()->isHidden());
    QVERIFY(group.image()->isHidden());
    QVERIFY(group.play()->isHidden());
    group.setText(QString());
    group.setPlayExtract(nullptr);
    QCOMPARE(group.stretch(), 0);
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
        group.setPlayExtract(&extract);
    if (imageHeight > 0)
        group.setImage(solidPng(imageHeight / 2, imageHeight, Qt::darkBlue), 300);
    QCOMPARE(group.stretch(), stretch);
    QCOMPARE(group.play()->isHidden(), !withExtract);
    QCOMPARE(group.play()->isEnabled(), withExtract);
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
    QVERIFY(group.image()->isHidden());
    QCOMPARE(group.image()->minimumHeight(), 100);
    QCOMPARE(group.stretch(), 0);
}

KORVEL_TEST_MAIN(TestGenericTopicResultGroup)
#include "tst_generictopicresultgroup.moc"

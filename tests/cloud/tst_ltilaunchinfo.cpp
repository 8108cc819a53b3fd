/*
 * Checks how TLtiLaunchInfo turns the attributes of an lti element into the values of its getters,
 * with a fresh object in each test function. Qt Test runs a slot once per row of the slot with the
 * same name plus _data. Validity and values are checked apart: a text can leave the object invalid
 * while its flags or strings keep a usable value.
 */
#include "cloud/ltilaunchinfo.h"
#include "support/testregistry.h"

#include <QTest>

class TestLtiLaunchInfo : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void readsEveryAttribute();
    void flags_data();
    void flags();
    void otherTextOnlyInvalidates_data();
    void otherTextOnlyInvalidates();
};

void TestLtiLaunchInfo::defaults()
{
    const TLtiLaunchInfo launch;
    QVERIFY(!launch.isValid());
    // This flag and attemptLimits() start true, so readsEveryAttribute() sends "0" for them; a "1"
    // would look the same as an attribute that was not read.
    QVERIFY(launch.resourceGlobal());
    QVERIFY(!launch.resourceTask());
    QVERIFY(!launch.resourceAssessment());
    QVERIFY(!launch.hasResultSourcedId());
    QVERIFY(!launch.editClasses());
    QVERIFY(!launch.partnerLaunch());
    QVERIFY(launch.attemptLimits());
    QVERIFY(launch.resourceLinkId().isEmpty());
}

void TestLtiLaunchInfo::readsEveryAttribute()
{
    TLtiLaunchInfo launch;
    launch.readXml(QStringLiteral(
        "<lti resource_link_id=\"r1\" resource_link_title=\"Week 3\" custom_resource_global=\"0\" "
        "custom_resource_task=\"1\" custom_resource_assessment=\"1\" custom_lms_name=\"Platform\" "
        "lis_result_sourcedid=\"\" custom_edit_classes=\"1\" custom_harborline=\"1\" "
        "custom_attempt_limits=\"0\"><child/>text</lti>"));
    QVERIFY(launch.isValid());
    QCOMPARE(launch.resourceLinkId(), QStringLiteral("r1"));
    QCOMPARE(launch.resourceLinkTitle(), QStringLiteral("Week 3"));
    QVERIFY(!launch.resourceGlobal());
    QVERIFY(launch.resourceTask());
    QVERIFY(launch.resourceAssessment());
    QCOMPARE(launch.lmsName(), QStringLiteral("Platform"));
    // The attribute was sent empty, so its presence counts here and not its text.
    QVERIFY(launch.hasResultSourcedId());
    QVERIFY(launch.editClasses());
    QVERIFY(launch.partnerLaunch());
    QVERIFY(!launch.attemptLimits());
}

void TestLtiLaunchInfo::flags_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<bool>("global");

    QTest::newRow("0") << "custom_resource_global=\"0\"" << false;
    // Text that is no number reads as 0, as does the empty value in the next row; neither falls
    // back to the default true.
    QTest::newRow("not a number") << "custom_resource_global=\"abc\"" << false;
    QTest::newRow("empty") << "custom_resource_global=\"\"" << false;
    QTest::newRow("2") << "custom_resource_global=\"2\"" << true;
    QTest::newRow("missing") << "" << true;
}

void TestLtiLaunchInfo::flags()
{
    QFETCH(QString, attribute);
    QFETCH(bool, global);

    TLtiLaunchInfo launch;
    launch.readXml(QStringLiteral("<lti %1/>").arg(attribute));
    QCOMPARE(launch.resourceGlobal(), global);
    // The rows carry no resource_link_id, so the launch stays invalid although the flag was read.
    QVERIFY(!launch.isValid());
}

void TestLtiLaunchInfo::otherTextOnlyInvalidates_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("upper-case root") << "<LTI resource_link_id=\"r2\" custom_lms_name=\"X\"/>";
    QTest::newRow("other root") << "<launch resource_link_id=\"r2\"/>";
    QTest::newRow("not XML") << "<lti resource_link_id=\"r2\"";
}

void TestLtiLaunchInfo::otherTextOnlyInvalidates()
{
    QFETCH(QString, text);

    TLtiLaunchInfo launch;
    launch.readXml(QStringLiteral("<lti resource_link_id=\"r1\" custom_lms_name=\"Platform\"/>"));
    QVERIFY(launch.isValid());
    // The second read goes into the filled object. It must clear the validity but leave "r1" and
    // "Platform" in place, and take neither "r2" nor "X" from the rejected text.
    launch.readXml(text);
    QVERIFY(!launch.isValid());
    QCOMPARE(launch.resourceLinkId(), QStringLiteral("r1"));
    QCOMPARE(launch.lmsName(), QStringLiteral("Platform"));
}

KORVEL_TEST_GUILESS_MAIN(TestLtiLaunchInfo)
#include "tst_ltilaunchinfo.moc"

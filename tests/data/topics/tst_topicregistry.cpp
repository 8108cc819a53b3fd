#include "data/topics/registeredtopic.h"
#include "drill/kit/generictopic.h"
#include "support/sampletopic.h"
#include "support/testglobal.h"
#include "support/testregistry.h"

#include <QTest>

// The topic registry that every topic class joins before main runs, with
// the topic classes of this executable.
class TestTopicRegistry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void staticTopicsRegisterInOrder();
    void secondTopicUnderOneNumberIsLeftOut();
    void sameObjectAgainChangesNothing();
    void genericTopicStaysOutOfTheRegistry();

private:
    static void recordMessage(QtMsgType type, const QMessageLogContext &context,
                              const QString &message);
    static QStringList s_messages;
    QtMessageHandler m_previousHandler = nullptr;
};

QStringList TestTopicRegistry::s_messages;

namespace {

// Numbers of no product topic: the program's own topics register before
// the test's and are left out of the comparisons.
constexpr int firstTestTopicNum = 900;

TTestGlobal<SampleTopic> intervalComparison(__FILE__, 901, "V_INTCOM");
TTestGlobal<SampleTopic> unregistered(__FILE__, 909, nullptr);
TTestGlobal<SampleTopic> scaleRecognition(__FILE__, 904, "V_SCA");

// The numbers of this executable's topics in the registry, in order; the
// program's own topics, registered when the library loads, come first and
// are left out.
QList<int> registeredNumbers()
{
    QList<int> numbers;
    for (const QSharedPointer<TTopic> &topic : TRegisteredTopic::registry())
        if (topic->topicNum >= firstTestTopicNum)
            numbers << topic->topicNum;
    return numbers;
}

} // namespace

void TestTopicRegistry::recordMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg)
        s_messages << message;
}

void TestTopicRegistry::init()
{
    s_messages.clear();
    m_previousHandler = qInstallMessageHandler(recordMessage);
}

void TestTopicRegistry::cleanup()
{
    qInstallMessageHandler(m_previousHandler);
}

void TestTopicRegistry::staticTopicsRegisterInOrder()
{
    QCOMPARE(registeredNumbers(), QList<int>({901, 904}));
    QCOMPARE(intervalComparison->registeredTable, QStringLiteral("V_INTCOM"));
    QVERIFY(intervalComparison->isRegistered());
    QVERIFY(!unregistered->isRegistered());
    QCOMPARE(intervalComparison->featureMask(), 0);
    QCOMPARE(intervalComparison->featureLevel(), 0);
}

void TestTopicRegistry::secondTopicUnderOneNumberIsLeftOut()
{
    {
        const SampleTopic duplicate(904, "V_OTHER");
        QCOMPARE(s_messages, QStringList{"Topic 904 \"V_OTHER\" already registered."});
        QCOMPARE(registeredNumbers(), QList<int>({901, 904}));
        QVERIFY(TRegisteredTopic::registry().last() == &*scaleRecognition);
    }
    QVERIFY(TRegisteredTopic::registry().last() == &*scaleRecognition);
}

void TestTopicRegistry::sameObjectAgainChangesNothing()
{
    registerTopic(TRegisteredTopic::registry(),
                  QSharedPointer<TTopic>(&*scaleRecognition, [](TTopic *) {}));
    QCOMPARE(registeredNumbers(), QList<int>({901, 904}));
    QVERIFY(s_messages.isEmpty());
}

void TestTopicRegistry::genericTopicStaysOutOfTheRegistry()
{
    const TGenericTopic generic(1000005);
    QCOMPARE(generic.topicNum, 1000005);
    QVERIFY(!generic.isRegistered());
    QCOMPARE(registeredNumbers(), QList<int>({901, 904}));
    QCOMPARE(generic.featureMask(), 3);
    QCOMPARE(generic.featureLevel(), 0);
    QVERIFY(s_messages.isEmpty());
}

KORVEL_TEST_GUILESS_MAIN(TestTopicRegistry)
#include "tst_topicregistry.moc"

#ifndef TESTS_SUPPORT_TESTREGISTRY_H
#define TESTS_SUPPORT_TESTREGISTRY_H

#include <QApplication>
#include <QStringList>
#include <QTest>

#include <functional>

// One test program holds the test classes of one test folder and runs the
// one named first on its command line, in a process of its own: singletons
// and the embedded database engine stay with that one class. Each test file
// registers its class in place of a main function of its own, under the
// file's name without "tst_" and ".cpp":
//
//     KORVEL_TEST_MAIN(TestInterval)          // tests/theory/tst_interval.cpp
//     $ tst_theory interval [QtTest arguments]
//
// The test sees the program's name with its own appended
// ("tst_theory_interval") and the remaining arguments, as if it were a
// program of its own.
using TTestMain = int (*)(int argc, char *argv[]);

class TTestRegistry
{
public:
    static bool add(const char *sourceFile, TTestMain runner);
    // An object of the test of sourceFile, built only when that test is the
    // one chosen, before its application, and destroyed at the process's
    // end before what its construction made (support/testglobal.h).
    static void addGlobal(const char *sourceFile, std::function<void()> construct,
                          std::function<void()> destroy);
    static int run(int argc, char *argv[]);
    // The arguments that start the chosen test again, in a child process of
    // QCoreApplication::applicationFilePath(), with its own arguments.
    static QStringList childArguments(const QStringList &arguments = {});
};

namespace KorvelTest {

// QtTest's own main functions: with an application of the given kind, or
// with none.
template <class Application, class T>
int runWithApplication(int argc, char *argv[])
{
    QTest::Internal::callInitMain<T>();
    Application application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    T test;
    return QTest::qExec(&test, argc, argv);
}

template <class T>
int runWithoutApplication(int argc, char *argv[])
{
    T test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace KorvelTest

#define KORVEL_TEST_REGISTER(runner) \
    static const bool korvelTestRegistered = TTestRegistry::add(__FILE__, runner);

#define KORVEL_TEST_MAIN(TestObject) \
    KORVEL_TEST_REGISTER((&KorvelTest::runWithApplication<QApplication, TestObject>))
#define KORVEL_TEST_GUILESS_MAIN(TestObject) \
    KORVEL_TEST_REGISTER((&KorvelTest::runWithApplication<QCoreApplication, TestObject>))
#define KORVEL_TEST_APPLESS_MAIN(TestObject) \
    KORVEL_TEST_REGISTER(&KorvelTest::runWithoutApplication<TestObject>)
// For a test that builds its application itself: function is
// int (int argc, char *argv[]).
#define KORVEL_TEST_MAIN_FUNCTION(function) KORVEL_TEST_REGISTER(&function)

#endif // TESTS_SUPPORT_TESTREGISTRY_H

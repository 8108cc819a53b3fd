#include "support/testregistry.h"

#include "sound/alsa/alsasoundsystems.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

std::map<std::string, TTestMain> &tests()
{
    static std::map<std::string, TTestMain> registered;
    return registered;
}

struct TestGlobal
{
    std::function<void()> construct;
    std::function<void()> destroy;
};

std::multimap<std::string, TestGlobal> &globals()
{
    static std::multimap<std::string, TestGlobal> registered;
    return registered;
}

// The chosen test's globals, in the order they were built.
std::vector<TestGlobal *> &builtGlobals()
{
    static std::vector<TestGlobal *> built;
    return built;
}

void destroyGlobals()
{
    auto &built = builtGlobals();
    for (auto global = built.rbegin(); global != built.rend(); ++global)
        (*global)->destroy();
    built.clear();
}

std::string &chosenTest()
{
    static std::string name;
    return name;
}

// ".../tst_interval.cpp" gives "interval".
std::string testName(const char *sourceFile)
{
    std::string name = sourceFile;
    const auto slash = name.find_last_of('/');
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    if (name.compare(0, 4, "tst_") == 0)
        name.erase(0, 4);
    const auto dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

int usage(const char *program)
{
    std::fprintf(stderr, "Usage: %s <test> [test function...] [QtTest options]\nTests:\n",
                 program);
    for (const auto &test : tests())
        std::fprintf(stderr, "  %s\n", test.first.c_str());
    return 2;
}

} // namespace

bool TTestRegistry::add(const char *sourceFile, TTestMain runner)
{
    if (!tests().emplace(testName(sourceFile), runner).second) {
        std::fprintf(stderr, "Two tests are named after %s\n", sourceFile);
        std::abort();
    }
    return true;
}

void TTestRegistry::addGlobal(const char *sourceFile, std::function<void()> construct,
                              std::function<void()> destroy)
{
    globals().emplace(testName(sourceFile), TestGlobal{std::move(construct), std::move(destroy)});
}

int TTestRegistry::run(int argc, char *argv[])
{
    if (argc < 2)
        return usage(argv[0]);
    const auto test = tests().find(argv[1]);
    if (test == tests().end())
        return usage(argv[0]);
    chosenTest() = test->first;
    // The sound back ends the program's start-up installs, in place before
    // a test's globals are built.
    TAlsaSoundSystems::install();
    // The test's own program name: the application's name, and so the
    // folders and settings named after it, stay what they were when each
    // test was a program of its own.
    std::string program = std::string(argv[0]) + '_' + test->first;
    argv[1] = program.data();
    // Globals of a test file used to be built before main: at the end they
    // went after every static the test made and before the statics their
    // own construction made, such as the registry they joined. The exit
    // handler, registered between the two, keeps that order.
    const auto range = globals().equal_range(test->first);
    for (auto global = range.first; global != range.second; ++global) {
        global->second.construct();
        builtGlobals().push_back(&global->second);
    }
    std::atexit(destroyGlobals);
    return test->second(argc - 1, argv + 1);
}

QStringList TTestRegistry::childArguments(const QStringList &arguments)
{
    return QStringList{QString::fromStdString(chosenTest())} + arguments;
}

#ifndef TESTS_SUPPORT_TESTGLOBAL_H
#define TESTS_SUPPORT_TESTGLOBAL_H

#include "support/testregistry.h"

#include <optional>

// An object at namespace scope of a test file whose construction registers
// something for the test: a sample topic standing in for a topic of the
// program, a form or page registration. The program of a test folder holds
// every test file of the folder, so a plain global would register for every
// test the program runs. This one is built only when its file's test is the
// one chosen, before the application starts, and lives to the end.
//
//     TTestGlobal<SampleTopic> intervalTopic(__FILE__, 201, "V_INTCOM");
//     intervalTopic->makesForms = true;
template <class T>
class TTestGlobal
{
public:
    template <class... Args>
    explicit TTestGlobal(const char *sourceFile, Args... arguments)
    {
        TTestRegistry::addGlobal(
            sourceFile, [this, arguments...] { object.emplace(arguments...); },
            [this] { object.reset(); });
    }
    TTestGlobal(const TTestGlobal &) = delete;
    TTestGlobal &operator=(const TTestGlobal &) = delete;

    T *operator->() { return &*object; }
    T &operator*() { return *object; }
    operator T &() { return *object; }

private:
    std::optional<T> object;
};

#endif // TESTS_SUPPORT_TESTGLOBAL_H

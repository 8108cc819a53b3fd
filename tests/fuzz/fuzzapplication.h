#ifndef TESTS_FUZZ_FUZZAPPLICATION_H
#define TESTS_FUZZ_FUZZAPPLICATION_H

#include <QByteArray>
#include <QGuiApplication>

// Pixmaps and font metrics need the application object; an offscreen one,
// made at the first call, serves every run of a target.
inline void startFuzzApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication application(argc, argv);
    }
}

#endif // TESTS_FUZZ_FUZZAPPLICATION_H

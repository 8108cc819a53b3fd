#ifndef TESTS_FUZZ_FUZZAPPLICATION_H
#define TESTS_FUZZ_FUZZAPPLICATION_H

#include <QByteArray>
#include <QApplication>

// Pixmaps, font metrics and the progress windows of long work need the
// application object; an offscreen one, made at the first call, serves
// every run of a target.
inline void startFuzzApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication application(argc, argv);
    }
}

#endif // TESTS_FUZZ_FUZZAPPLICATION_H

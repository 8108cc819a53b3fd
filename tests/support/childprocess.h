#ifndef TESTS_SUPPORT_CHILDPROCESS_H
#define TESTS_SUPPORT_CHILDPROCESS_H

#include <QProcess>

// A child that the system ends when the test process dies, so that a
// crashed test leaves no server or service behind.
class ChildProcess : public QProcess
{
protected:
    void setupChildProcess() override;
};

#endif // TESTS_SUPPORT_CHILDPROCESS_H

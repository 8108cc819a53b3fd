#ifndef TESTS_SUPPORT_HELPVIEWERSTANDIN_H
#define TESTS_SUPPORT_HELPVIEWERSTANDIN_H

#include <QByteArray>
#include <QList>
#include <QTemporaryDir>

// A stand-in for the help viewer program: a script in a folder of its own
// that keeps every command the help system sends it. install() makes it the
// help system's viewer.
class HelpViewerStandIn
{
public:
    bool install();
    // The commands received so far, each without its terminating zero.
    QList<QByteArray> commands() const;
    // Whether a command received so far names the page.
    bool received(const QByteArray &page) const;

private:
    QTemporaryDir m_folder;
};

#endif // TESTS_SUPPORT_HELPVIEWERSTANDIN_H

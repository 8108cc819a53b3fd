#ifndef TESTS_SUPPORT_XPOINTER_H
#define TESTS_SUPPORT_XPOINTER_H

#include <QPoint>
#include <QString>
#include <QStringList>

// The X server's own pointer and keyboard, driven through xdotool, so that
// the program gets the crossing, motion and button events a hand would
// give it, popups and grabs and all. Each call returns once the server has
// taken the input; the program sees it when its event loop next runs.
class XPointer
{
public:
    // False, with a reason, when xdotool cannot be run.
    static bool isAvailable(QString *reason);

    bool moveTo(const QPoint &global) const;
    bool click() const;
    // A key by its X name, such as "Escape".
    bool pressKey(const QString &key) const;

private:
    bool run(const QStringList &arguments) const;
};

#endif // TESTS_SUPPORT_XPOINTER_H

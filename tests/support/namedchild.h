#ifndef TESTS_SUPPORT_NAMEDCHILD_H
#define TESTS_SUPPORT_NAMEDCHILD_H

#include <QObject>
#include <QString>
#include <QtGlobal>

// The child of that object name and class; a test that names a widget its
// window lacks stops at once, naming it.
template <typename T>
T *child(const QObject &parent, const char *name)
{
    auto *found = parent.findChild<T *>(QString::fromLatin1(name));
    if (found == nullptr)
        qFatal("no child %s", name);
    return found;
}

#endif // TESTS_SUPPORT_NAMEDCHILD_H

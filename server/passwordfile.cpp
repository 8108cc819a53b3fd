#include "server/passwordfile.h"

#include <QFile>

#include <cstdio>

bool TPasswordFile::read(const QString &path, QString &password)
{
    password.clear();
    QFile file(path);
    const bool opened = path.isEmpty() ? file.open(stdin, QIODevice::ReadOnly)
                                       : file.open(QIODevice::ReadOnly);
    if (!opened)
        return false;
    QByteArray text = file.read(maximumBytes + 1);
    // A NUL would end the password early without a word: no text holds one.
    if (text.size() > maximumBytes || text.contains('\0'))
        return false;
    // The line's end is not part of the password.
    while (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    password = QString::fromUtf8(text);
    return !password.isEmpty();
}

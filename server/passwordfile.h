#ifndef SERVER_PASSWORDFILE_H
#define SERVER_PASSWORDFILE_H

#include <QString>

// A password the operator hands a command in a file (or on standard input):
// its first bytes up to the line's end. A file longer than any password is
// refused unread, so that naming a device or a large file cannot make the
// command read without end.
class TPasswordFile
{
public:
    static constexpr qint64 maximumBytes = 4096;

    TPasswordFile() = delete;

    // The password of the file, or of standard input when path is empty;
    // false when it cannot be read, is empty, holds a NUL byte or is longer
    // than maximumBytes.
    static bool read(const QString &path, QString &password);
};

#endif // SERVER_PASSWORDFILE_H

/*
 * Turns the fuzzer's bytes into arrays and files and aborts the process at the first check that
 * fails. The file steps are checked the same way, so a full disk ends the run like a broken
 * promise of the reader.
 */
#include "fuzzinput.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

TFuzzInput::TFuzzInput(const uint8_t *data, size_t size)
    : m_bytes(reinterpret_cast<const char *>(data), int(size))
{}

TFuzzFolder::TFuzzFolder()
{
    if (!m_folder.isValid())
        fuzzCheck(false, "a temporary folder can be made");
}

QString TFuzzFolder::filePath(const QString &name) const
{
    return m_folder.filePath(name);
}

QString TFuzzFolder::write(const QString &name, const QByteArray &bytes)
{
    const QString path = filePath(name);
    writeFuzzFile(path, bytes);
    return path;
}

void writeFuzzFile(const QString &path, const QByteArray &bytes)
{
    // Shared by all folders and paths: the first file is dated one second after the base, the next
    // two seconds, however quickly they are written.
    static qint64 writes = 0;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    fuzzCheck(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the input file can be written");
    fuzzCheck(file.write(bytes) == bytes.size(), "the whole input is written");
    const QDateTime base(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC);
    fuzzCheck(file.setFileTime(base.addSecs(++writes), QFileDevice::FileModificationTime),
              "the input file's time can be set");
}

void fuzzCheck(bool holds, const char *promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    // Raises SIGABRT, at which the fuzz driver saves the running input.
    std::abort();
}

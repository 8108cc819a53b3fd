#ifndef TESTS_FUZZ_FUZZINPUT_H
#define TESTS_FUZZ_FUZZINPUT_H

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

// The bytes the fuzzer gives a target, in the forms in which the program
// meets outside data: a blob, a text read as UTF-8, or a file on disk.
class TFuzzInput
{
public:
    TFuzzInput(const uint8_t *data, size_t size);

    const QByteArray &bytes() const { return m_bytes; }
    QString text() const { return QString::fromUtf8(m_bytes); }

private:
    QByteArray m_bytes;
};

// Writes the bytes to the file (its folders are made) with a later
// modification time than any file written before, so that the toolkit never
// takes a new content for a cached old one.
void writeFuzzFile(const QString &path, const QByteArray &bytes);

// A folder for the files a target writes, removed when the run ends.
class TFuzzFolder
{
    Q_DISABLE_COPY(TFuzzFolder)

public:
    TFuzzFolder();

    QString path() const { return m_folder.path(); }
    QString filePath(const QString &name) const;
    // Writes the bytes to the named file and gives its path.
    QString write(const QString &name, const QByteArray &bytes);

private:
    QTemporaryDir m_folder;
};

// Ends the run with the message when a promise of the reader fails; the
// fuzzer keeps the input as a crash.
void fuzzCheck(bool holds, const char *promise);

#endif // TESTS_FUZZ_FUZZINPUT_H

#ifndef TESTS_SUPPORT_QTTOOL_H
#define TESTS_SUPPORT_QTTOOL_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// Writes content to path; false with the reason in error.
bool writeTestFile(const QString &path, const QByteArray &content, QString *error);

// Runs one of the toolkit's own build tools (rcc, lrelease ...) and waits for
// it; false with its output in error when it fails. Its output is also
// given in output when asked for.
bool runQtTool(const QString &tool, const QStringList &arguments, QString *error,
               QString *output = nullptr);

#endif // TESTS_SUPPORT_QTTOOL_H

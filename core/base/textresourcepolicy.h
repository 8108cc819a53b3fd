#ifndef CORE_BASE_TEXTRESOURCEPOLICY_H
#define CORE_BASE_TEXTRESOURCEPOLICY_H

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <QUrl>
#include <QVariant>

// What rich text from outside (a notation label, a lesson page, a report's
// rich text, a list's line, a pasted fragment) may load: the program's own
// resources, the regular files under one folder (a lesson's), and pictures
// written into the text as data: addresses. Every picture decodes through
// the bounded picture reader. Any other file, device or address is refused:
// a few bytes naming /dev/zero or a server would make the toolkit read
// without end or reach the network.
class TTextResourcePolicy
{
public:
    // The scheme of the program's own resources.
    static constexpr QLatin1String resourceScheme{"qrc", 3};
    // The most bytes of one file a text loads.
    static constexpr qint64 maximumFileBytes = 16 * 1024 * 1024;

    // The program's own resources and data: pictures only.
    TTextResourcePolicy() = default;
    // These and the regular files under folder.
    explicit TTextResourcePolicy(const QString &folder);

    // The resource of a QTextDocument::ResourceType at the address, already
    // resolved against the text's own: a picture as a QImage, any other
    // type as bytes. A refused or broken picture is a blank picture of one
    // pixel, since for a null one the toolkit opens the address itself; any
    // other refused resource is empty bytes.
    QVariant load(int type, const QUrl &address) const;
    // The bytes of a file at the address (a resource or a file under the
    // folder), or none when refused.
    QByteArray readFile(const QUrl &address) const;

private:
    // The local path of the address when the policy allows it, else empty.
    QString allowedPath(const QUrl &address) const;

    QString m_folder;
};

#endif // CORE_BASE_TEXTRESOURCEPOLICY_H

/*
 * Reads the version catalogue, an XML document whose entries are direct children of the root,
 * found by tag and one identifying attribute. The lookups work on the document passed to them and
 * leave the global programInfoDocument alone. A missing entry becomes a null element, whose texts
 * and attributes read as empty, so most lookups need no separate check.
 */
#include "data/db/programinfo.h"

#include "data/settings/programsettings.h"

QDomDocument programInfoDocument;

namespace {

const QString rootName = QStringLiteral("program_info");

QString childText(const QDomElement &parent, const QString &tag)
{
    return parent.firstChildElement(tag).text();
}

} // namespace

// The document is overwritten even when the answer is false: well-formed XML with another root is
// loaded and then rejected.
bool parseProgramInfo(QDomDocument &document, const QByteArray &data)
{
    return document.setContent(data, false) && isProgramInfo(document);
}

bool isProgramInfo(const QDomDocument &document)
{
    return document.documentElement().tagName() == rootName;
}

// The first match in document order wins. Values are compared as text, so the overload for numbers
// looks for "7" and does not find "07".
QDomElement childElementWithAttribute(const QDomElement &parent, const QString &tag,
                                      const QString &attribute, const QString &value)
{
    for (QDomElement child = parent.firstChildElement(tag); !child.isNull();
         child = child.nextSiblingElement(tag)) {
        if (child.attribute(attribute) == value)
            return child;
    }
    return QDomElement();
}

QDomElement childElementWithAttribute(const QDomElement &parent, const QString &tag,
                                      const QString &attribute, int value)
{
    return childElementWithAttribute(parent, tag, attribute, QString::number(value));
}

// A missing or non-numeric attribute leaves value untouched, so a default set by the caller
// survives.
bool intAttribute(const QDomElement &element, const QString &name, int &value)
{
    bool ok = false;
    const int number = element.attribute(name).toInt(&ok, 10);
    if (ok)
        value = number;
    return ok;
}

// The content attribute is required, but content_upg_max is optional and stays 0 when absent,
// which contentVersionInRange takes as no upper range.
bool dbVersionContentRange(const QDomDocument &document, int dbVersion, int &content,
                           int &contentUpgradeMax)
{
    content = 0;
    contentUpgradeMax = 0;
    const QDomElement version = childElementWithAttribute(
        document.documentElement(), QStringLiteral("db_version"), QStringLiteral("version"),
        dbVersion);
    if (!intAttribute(version, QStringLiteral("content"), content))
        return false;
    intAttribute(version, QStringLiteral("content_upg_max"), contentUpgradeMax);
    return true;
}

// With content 10000 and maximum 10005, version 10003 is accepted and 10006 is not; with maximum 0
// only 10000 is.
bool contentVersionInRange(int contentVersion, int content, int contentUpgradeMax)
{
    if (contentVersion < content)
        return false;
    return contentUpgradeMax > 0 ? contentVersion <= contentUpgradeMax
                                 : contentVersion == content;
}

QString contentUpdateUrl(const QDomDocument &document, int contentVersion)
{
    const QDomElement version = childElementWithAttribute(
        document.documentElement(), QStringLiteral("content_version"), QStringLiteral("content"),
        contentVersion);
    return childText(version, QStringLiteral("url_mac"));
}

// Empty for an unlisted version or an entry without the attribute; verifyContentUpdate refuses the
// update in both cases.
QString contentUpdateDigest(const QDomDocument &document, int contentVersion)
{
    return childElementWithAttribute(document.documentElement(), QStringLiteral("content_version"),
                                     QStringLiteral("content"), contentVersion)
        .attribute(QStringLiteral("sha256"));
}

// The outputs are left unchanged when the program isn't listed.
bool programVersionInfo(const QDomDocument &document, int programId, QString &currentVersion,
                        QString &releaseDate, QString &downloadUrl, QString &whatsNewUrl)
{
    const QDomElement program = childElementWithAttribute(
        document.documentElement(), QStringLiteral("program"), QStringLiteral("id"), programId);
    if (program.isNull())
        return false;
    currentVersion = childText(program, QStringLiteral("current_version"));
    releaseDate = childText(program, QStringLiteral("release_date"));
    // The tag becomes "url_update_mac"; if it is absent or empty, url_download is used instead.
    downloadUrl = childText(program, QStringLiteral("url_update%1%2").arg(QLatin1String("_mac"),
                                                                           QString()));
    if (downloadUrl.isEmpty())
        downloadUrl = childText(program, QStringLiteral("url_download"));
    whatsNewUrl = childText(program, QStringLiteral("whats_new_url"));
    return true;
}

QString programInfoUrl()
{
    return TProgramSettings::instance()->update_server_url + QStringLiteral("versions.xml");
}

#ifndef DATA_DB_PROGRAMINFO_H
#define DATA_DB_PROGRAMINFO_H

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>

// The version catalogue (root element "program_info"): each program's
// current release, the content versions that belong to each schema version,
// and where each content update package lies. Whichever copy was parsed
// last, the embedded one or the update server's, is held here.
extern QDomDocument programInfoDocument;

// True only when the data parses and its root is "program_info".
bool parseProgramInfo(QDomDocument &document, const QByteArray &data);
bool isProgramInfo(const QDomDocument &document);

// The first child element of parent with the tag whose attribute equals
// the value as text; a null element when there is none.
QDomElement childElementWithAttribute(const QDomElement &parent, const QString &tag,
                                      const QString &attribute, const QString &value);
QDomElement childElementWithAttribute(const QDomElement &parent, const QString &tag,
                                      const QString &attribute, int value);
// Reads a base-10 integer attribute; value is left alone when that fails.
bool intAttribute(const QDomElement &element, const QString &name, int &value);

// The content version a database of the schema version carries after its
// upgrade step, and the highest one that may be applied on it (0: none).
bool dbVersionContentRange(const QDomDocument &document, int dbVersion, int &content,
                           int &contentUpgradeMax);
// Whether a database's content version fits the schema version's range:
// at least its content version, and at most its upgrade maximum when it
// has one, else exactly its content version.
bool contentVersionInRange(int contentVersion, int content, int contentUpgradeMax);
// The address of the content version's update package; empty when it has none.
QString contentUpdateUrl(const QDomDocument &document, int contentVersion);
// The SHA-256 digest (hexadecimal) of the content version's update package,
// the "sha256" attribute of its element; empty when it has none.
QString contentUpdateDigest(const QDomDocument &document, int contentVersion);
bool programVersionInfo(const QDomDocument &document, int programId, QString &currentVersion,
                        QString &releaseDate, QString &downloadUrl, QString &whatsNewUrl);
// The address of the catalogue in the update server folder of the settings.
QString programInfoUrl();

#endif // DATA_DB_PROGRAMINFO_H

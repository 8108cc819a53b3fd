/*
 * Finds the locator addresses, builds the request sent to them and reads the address templates
 * from a reply. The sending is left to the caller, who posts the body to each address and passes
 * the reply's bytes back.
 */
#include "data/content/mediaserverlocator.h"

#include "core/base/programversion.h"
#include "data/settings/programsettings.h"

#include <QDomDocument>
#include <QDomElement>
#include <QSysInfo>
#include <QXmlStreamWriter>

namespace {

const char *const locatorVariable = "MSLOCATOR_SERVER";

QStringList readAddresses()
{
    // A variable that is set but empty counts as unset. Otherwise it replaces the settings' list
    // entirely, and its value is not split into lines.
    const QString variable = qEnvironmentVariable(locatorVariable);
    if (!variable.isEmpty())
        return {variable};
    // Blank lines are dropped: "a", an empty line and "b" give two addresses.
    return TProgramSettings::instance()->media_server_locators.split(QLatin1Char('\n'),
                                                                     Qt::SkipEmptyParts);
}

} // namespace

const QStringList &TMediaServerLocator::addresses()
{
    // Settings have to be loaded before the first call, as later changes to the list are not seen.
    static const QStringList locators = readAddresses();
    return locators;
}

QByteArray TMediaServerLocator::requestBody()
{
    QByteArray body;
    QXmlStreamWriter writer(&body);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("media_server_request"));
    writer.writeTextElement(QStringLiteral("application"), TProgramSettings::instance()->appName());
    writer.writeTextElement(QStringLiteral("version"), TProgramVersion::instance()->version());
    writer.writeTextElement(QStringLiteral("system"), QSysInfo::prettyProductName());
    writer.writeEndElement();
    writer.writeEndDocument();
    return body;
}

QStringList TMediaServerLocator::templatesOfReply(const QByteArray &reply)
{
    QDomDocument document;
    // Text that does not parse gives an empty list, the same answer as a reply without templates,
    // so a caller needs one test for both.
    if (!document.setContent(reply))
        return {};
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("download_urls"))
        return {};
    QStringList templates;
    // Visits the root's direct children only; a "value" nested deeper is not taken, and other
    // elements are passed over.
    for (QDomElement value = root.firstChildElement(QStringLiteral("value")); !value.isNull();
         value = value.nextSiblingElement(QStringLiteral("value")))
        templates.append(value.text());
    return templates;
}

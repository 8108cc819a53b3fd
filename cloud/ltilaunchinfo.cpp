/*
 * Fills a launch description from the XML text of an "lti" element: each attribute that is present
 * goes into its field, while the field of an absent one keeps its value.
 */
#include "cloud/ltilaunchinfo.h"

#include <QDomDocument>
#include <QDomElement>

namespace {

// A flag attribute is a decimal number; anything that is not one counts as 0.
void readFlag(const QDomElement &element, const QString &name, bool &flag)
{
    // "1" and "-1" set the flag, "0" and "yes" clear it.
    if (element.hasAttribute(name))
        flag = element.attribute(name).toInt(nullptr, 10) != 0;
}

void readText(const QDomElement &element, const QString &name, QString &text)
{
    if (element.hasAttribute(name))
        text = element.attribute(name);
}

} // namespace

void TLtiLaunchInfo::readXml(const QString &text)
{
    // Cleared first, so that text which does not parse or has another root leaves the object
    // invalid.
    m_isValid = false;
    QDomDocument document;
    if (!document.setContent(text, false))
        return;
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("lti"))
        return;

    // Only this attribute decides validity, and an empty value is enough. The others are read
    // either way.
    if (root.hasAttribute(QStringLiteral("resource_link_id"))) {
        m_isValid = true;
        m_resourceLinkId = root.attribute(QStringLiteral("resource_link_id"));
    }
    readText(root, QStringLiteral("resource_link_title"), m_resourceLinkTitle);
    readFlag(root, QStringLiteral("custom_resource_global"), m_resourceGlobal);
    readFlag(root, QStringLiteral("custom_resource_task"), m_resourceTask);
    readFlag(root, QStringLiteral("custom_resource_assessment"), m_resourceAssessment);
    readText(root, QStringLiteral("custom_lms_name"), m_lmsName);
    // Only the presence is noted, not the value.
    if (root.hasAttribute(QStringLiteral("lis_result_sourcedid")))
        m_hasResultSourcedId = true;
    readFlag(root, QStringLiteral("custom_edit_classes"), m_editClasses);
    readFlag(root, QStringLiteral("custom_harborline"), m_partnerLaunch);
    readFlag(root, QStringLiteral("custom_attempt_limits"), m_attemptLimits);
}

#ifndef CLOUD_LTILAUNCHINFO_H
#define CLOUD_LTILAUNCHINFO_H

#include <QString>

// The parameters of a launch from a learning platform, read from the "lti"
// element that the cloud login answer carries.
class TLtiLaunchInfo
{
public:
    // Marks the launch invalid, then takes every attribute the "lti" root
    // element has; absent attributes leave their fields as they were.
    void readXml(const QString &text);

    bool isValid() const { return m_isValid; }
    bool resourceGlobal() const { return m_resourceGlobal; }
    bool resourceTask() const { return m_resourceTask; }
    bool resourceAssessment() const { return m_resourceAssessment; }
    bool hasResultSourcedId() const { return m_hasResultSourcedId; }
    bool editClasses() const { return m_editClasses; }
    bool partnerLaunch() const { return m_partnerLaunch; }
    bool attemptLimits() const { return m_attemptLimits; }
    const QString &resourceLinkId() const { return m_resourceLinkId; }
    const QString &resourceLinkTitle() const { return m_resourceLinkTitle; }
    const QString &lmsName() const { return m_lmsName; }

private:
    bool m_isValid = false;
    bool m_resourceGlobal = true;
    bool m_resourceTask = false;
    bool m_resourceAssessment = false;
    bool m_hasResultSourcedId = false;
    bool m_editClasses = false;
    bool m_partnerLaunch = false;
    bool m_attemptLimits = true;
    QString m_resourceLinkId;
    QString m_resourceLinkTitle;
    QString m_lmsName;
};

#endif // CLOUD_LTILAUNCHINFO_H

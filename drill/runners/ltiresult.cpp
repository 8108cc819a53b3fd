/*
 * Builds a small XML report that names the resource link, the user and, for a course or test, the
 * attempt. The state is a raw pointer that toXml reads, so it must still be alive at that call; a
 * null state gives a report without a result, a null user one with user number 0.
 */
#include "drill/runners/ltiresult.h"

#include "data/courses/course.h"
#include "data/session/user.h"
#include "drill/runners/courserunnerstate.h"

#include <QXmlStreamWriter>

TLtiResult::TLtiResult(QSharedPointer<TUser> user, const QString &resourceLinkId,
                       const TCourseRunnerState *state)
    : user(std::move(user)), resourceLinkId(resourceLinkId), state(state)
{
}

QString TLtiResult::toXml() const
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("lti_result"));
    writer.writeAttribute(QStringLiteral("resource_link_id"), resourceLinkId);
    writer.writeAttribute(QStringLiteral("user_num"),
                          QString::number(user ? user->USER_NUM : 0));
    // Only courses and tests are graded; a runner of anything else, or
    // none, adds nothing to the user's entry.
    const TCourse *course = state ? state->course : nullptr;
    if (course
        && (course->COURSE_TYPE == TCourse::CourseType
            || course->COURSE_TYPE == TCourse::TestType)) {
        const bool test = course->COURSE_TYPE == TCourse::TestType;
        // The empty element takes the attributes that follow and closes itself; writeEndElement
        // below closes lti_result. Attempt 2 of test 7 gives attempt_num 2 and test_num 7.
        writer.writeEmptyElement(test ? QStringLiteral("test_result")
                                      : QStringLiteral("course_result"));
        writer.writeAttribute(QStringLiteral("attempt_num"), QString::number(state->attemptNum));
        writer.writeAttribute(test ? QStringLiteral("test_num") : QStringLiteral("course_num"),
                              QString::number(course->COURSE_NUM));
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

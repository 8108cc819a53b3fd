#ifndef DRILL_RUNNERS_LTIRESULT_H
#define DRILL_RUNNERS_LTIRESULT_H

#include <QSharedPointer>
#include <QString>

class TCourseRunnerState;
class TUser;

// The result of a course or test attempt as reported to the learning
// platform that launched the program.
class TLtiResult
{
public:
    TLtiResult(QSharedPointer<TUser> user, const QString &resourceLinkId,
               const TCourseRunnerState *state);

    QString toXml() const;

private:
    QSharedPointer<TUser> user;
    QString resourceLinkId;
    const TCourseRunnerState *state;
};

#endif // DRILL_RUNNERS_LTIRESULT_H

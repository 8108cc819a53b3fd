#include "student/pages/courseinfohome.h"

#include "data/courses/course.h"
#include "data/settings/programsettings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TCourseInfoHome::TCourseInfoHome(QWidget *parent)
    : QFrame(parent),
      m_name(new QLabel(this)),
      m_description(new QLabel(this)),
      m_availability(new QLabel(this)),
      m_attempts(new QLabel(this)),
      m_progress(new QLabel(this)),
      m_start(new QPushButton(tr("Start"), this)),
      m_resume(new QPushButton(tr("Resume"), this))
{
    m_name->setObjectName(QStringLiteral("labelName"));
    m_description->setObjectName(QStringLiteral("labelDescription"));
    m_availability->setObjectName(QStringLiteral("labelAvailability"));
    m_attempts->setObjectName(QStringLiteral("labelAttempts"));
    m_progress->setObjectName(QStringLiteral("labelProgress"));
    m_start->setObjectName(QStringLiteral("btnStart"));
    m_resume->setObjectName(QStringLiteral("btnResume"));
    m_name->setProperty("style", QStringLiteral("heading2"));
    m_description->setWordWrap(true);
    m_description->setTextFormat(Qt::PlainText);
    m_name->setTextFormat(Qt::PlainText);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_name);
    layout->addWidget(m_description);
    layout->addWidget(m_availability);
    layout->addWidget(m_attempts);
    layout->addWidget(m_progress);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_resume);
    buttons->addWidget(m_start);
    layout->addLayout(buttons);

    connect(m_start, &QPushButton::clicked, this, &TCourseInfoHome::startClicked);
    connect(m_resume, &QPushButton::clicked, this, &TCourseInfoHome::resumeClicked);
}

void TCourseInfoHome::setCourse(const TCourse *course, bool mayStart)
{
    const bool test = course->COURSE_TYPE == TCourse::TestType;
    const TCloudProgramEntry &rights = TProgramSettings::instance()->currentCloudProgram;
    const bool startRight = test ? rights.show_tests && rights.user_start_test
                                 : rights.show_courses && rights.user_start_course;

    bool open = false;
    m_name->setText(course->COURSE_NAME);
    m_description->setText(course->COURSE_DESC);
    m_description->setVisible(!course->COURSE_DESC.isEmpty());
    m_availability->setText(course->timeslots.availabilityText(&open));

    const int attempts = course->attempts.size();
    // A completion of 0 is an attempt still open.
    const bool lastOpen = attempts > 0 && course->attempts.last().completion == 0;
    if (course->RETAKE > 0)
        m_attempts->setText(tr("Attempts: %1 of %2").arg(attempts).arg(course->RETAKE));
    else
        m_attempts->setText(tr("Attempts: %1").arg(attempts));

    const int entries = course->entrySummaries.size();
    int completedEntries = 0;
    if (attempts > 0) {
        for (const TCourseEntryResult &result : course->attempts.last().entryResults)
            completedEntries += result.completed ? 1 : 0;
    }
    if (attempts == 0)
        m_progress->setText(tr("Not attempted yet."));
    else if (lastOpen)
        m_progress->setText(tr("Last attempt: %1 of %2 entries completed.")
                                .arg(completedEntries)
                                .arg(entries));
    else
        m_progress->setText(tr("Last attempt completed."));

    m_start->setVisible(startRight);
    m_resume->setVisible(startRight);
    m_start->setEnabled(open && mayStart && attempts < course->RETAKE);
    m_resume->setEnabled(mayStart && open && attempts > 0 && course->RESUME && lastOpen);
}

#ifndef STUDENT_PAGES_STUDENTHOMEPRACTICE_H
#define STUDENT_PAGES_STUDENTHOMEPRACTICE_H

#include <QCoreApplication>

#include <memory>

class TAppSession;
class TBusyFlag;
class TReportParams;
class TStudentHomeReads;
class TTaskResult;

namespace Ui {
class MainPageStudentHome;
}

// The practice results of the student's Home page: the topics the student
// practised and the levels of the topic chosen among them, for the syllabus
// and dates chosen above them; the topics without results too when the
// page's menu says so.
class TStudentHomePractice
{
    Q_DECLARE_TR_FUNCTIONS(TStudentHomePractice)

public:
    // The widgets of ui are the page's. busy is set while the topics are
    // refilled, so that the page does not take the refill for a choice.
    TStudentHomePractice(const TStudentHomeReads &reads, TAppSession *session,
                         const Ui::MainPageStudentHome &ui, TBusyFlag &busy);

    // Offers the session's syllabi and the date presets; false without
    // syllabi.
    bool setup();
    // The request of the topics as chosen.
    std::unique_ptr<TReportParams> topicsParams() const;
    // Reads the topics, then the levels of the current one.
    bool loadTopics(TTaskResult &result);
    bool loadLevels(TTaskResult &result);

private:
    void setParams(TReportParams &params) const;

    const TStudentHomeReads &m_reads;
    TAppSession *m_session;
    const Ui::MainPageStudentHome &m_ui;
    TBusyFlag &m_busy;
};

#endif // STUDENT_PAGES_STUDENTHOMEPRACTICE_H

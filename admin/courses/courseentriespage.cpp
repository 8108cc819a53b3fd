#include "admin/courses/courseentriespage.h"

#include "admin/adminformgeneric.h"
#include "data/courses/course.h"
#include "data/courses/courselist.h"
#include "data/session/appsession.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QToolButton>

namespace {

// The window of the entries is at least this wide, and as tall as the
// screen allows.
constexpr int entriesFormMinWidth = 1000;
constexpr int entriesFormHeight = 10000;

// The admin keys of the courses and of the tests; the internal courses
// have no help page of their own.
constexpr int entriesCourseKey = 23;
constexpr int entriesTestKey = 24;

} // namespace

TCourseEntriesPage::TCourseEntriesPage(int adminKey, QObject *owner, QWidget *parent,
                                       int courseNum)
    : TAdminPage(adminKey, owner, parent),
      m_courseNum(courseNum),
      btnInsertEntry(new QToolButton(this)),
      btnDeleteEntry(new QToolButton(this)),
      btnUpEntry(new QToolButton(this)),
      btnDownEntry(new QToolButton(this)),
      btnCopyEntry(new QToolButton(this)),
      btnRunEntry(new QToolButton(this))
{
    setObjectName(QStringLiteral("courseEntriesPage"));
    btnInsertEntry->setObjectName(QStringLiteral("btnInsertEntry"));
    btnDeleteEntry->setObjectName(QStringLiteral("btnDeleteEntry"));
    btnUpEntry->setObjectName(QStringLiteral("btnUpEntry"));
    btnDownEntry->setObjectName(QStringLiteral("btnDownEntry"));
    btnCopyEntry->setObjectName(QStringLiteral("btnCopyEntry"));
    btnRunEntry->setObjectName(QStringLiteral("btnRunEntry"));
    auto *layout = new QHBoxLayout(this);
    for (QToolButton *button : entryButtons()) {
        // Nothing to act on until the entry tree is on the page.
        button->setEnabled(false);
        layout->addWidget(button);
    }
    layout->addStretch();
    retranslate();
}

TAdminFormGeneric *TCourseEntriesPage::createEntriesForm(int adminKey, TAppSession *session,
                                                         QWidget *parent, int courseNum)
{
    auto *page = new TCourseEntriesPage(adminKey, session, nullptr, courseNum);
    auto *form = new TAdminFormGeneric(page, parent, TAdminFormGeneric::sizeableWindowFlags);
    const TCourse *course = page->course();
    if (course == nullptr)
        return form;
    form->setWindowCaption(tr("Entries - %1").arg(course->COURSE_NAME));
    form->setWindowTitle(QStringLiteral(" "));
    for (QToolButton *button : page->entryButtons())
        form->addButton(button);
    const QScreen *screen = page->screen() ? page->screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 0;
    form->setPreferredSize(qMax(entriesFormMinWidth, screenWidth / 3), entriesFormHeight);
    return form;
}

TCourse *TCourseEntriesPage::course() const
{
    const auto *session = qobject_cast<TAppSession *>(owner());
    if (session == nullptr || session->courses() == nullptr)
        return nullptr;
    return session->courses()->findCourse(m_courseNum);
}

QList<QToolButton *> TCourseEntriesPage::entryButtons() const
{
    return {btnInsertEntry, btnDeleteEntry, btnUpEntry, btnDownEntry, btnCopyEntry, btnRunEntry};
}

QString TCourseEntriesPage::helpPath() const
{
    switch (adminKey()) {
    case entriesCourseKey:
        return QStringLiteral("/admin/course_entries.html");
    case entriesTestKey:
        return QStringLiteral("/admin/test_entries.html");
    default:
        return QString();
    }
}

void TCourseEntriesPage::retranslate()
{
    btnInsertEntry->setToolTip(tr("Insert entry"));
    btnDeleteEntry->setToolTip(tr("Delete entry"));
    btnUpEntry->setToolTip(tr("Move entry up"));
    btnDownEntry->setToolTip(tr("Move entry down"));
    btnCopyEntry->setToolTip(tr("Copy entry"));
    btnRunEntry->setToolTip(tr("Run entry"));
}

bool TCourseEntriesPage::saveBeforeLeaving()
{
    return true;
}

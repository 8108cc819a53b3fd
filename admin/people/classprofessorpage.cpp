#include "admin/people/classprofessorpage.h"

#include "admin/adminformgeneric.h"
#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/session/classlist.h"

TClassProfessorPage::TClassProfessorPage(int adminKey, QObject *owner, QWidget *parent,
                                         int classNum)
    : TAdminPage(adminKey, owner, parent), m_classNum(classNum)
{
    retranslate();
}

QString TClassProfessorPage::helpPath() const
{
    return QStringLiteral("/admin/class_professor.html");
}

void TClassProfessorPage::retranslate()
{
    const auto *session = qobject_cast<TAppSession *>(owner());
    const TClass *shownClass =
        session && session->classes() ? session->classes()->findClass(m_classNum) : nullptr;
    setWindowTitle(
        tr("Rarozizod - %1").arg(shownClass ? shownClass->CLASS_NAME : QString()));
    emit setFormTitle(windowTitle());
}

bool TClassProfessorPage::saveBeforeLeaving()
{
    return true;
}

TAdminFormGeneric *createClassProfessorForm(int adminKey, QObject *owner, QWidget *parent,
                                            int classNum)
{
    auto *page = new TClassProfessorPage(adminKey, owner, nullptr, classNum);
    return new TAdminFormGeneric(page, parent, TAdminFormGeneric::fixedWindowFlags);
}

#include "admin/classtopicspage.h"

#include "admin/adminformgeneric.h"
#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/session/classlist.h"

TClassTopicsPage::TClassTopicsPage(int adminKey, QObject *owner, QWidget *parent, int classNum)
    : TAdminPage(adminKey, owner, parent), m_classNum(classNum)
{
    retranslate();
}

QString TClassTopicsPage::helpPath() const
{
    return QStringLiteral("/admin/class_topics.html");
}

void TClassTopicsPage::retranslate()
{
    const auto *session = qobject_cast<TAppSession *>(owner());
    const TClass *shownClass =
        session && session->classes() ? session->classes()->findClass(m_classNum) : nullptr;
    setWindowTitle(
        tr("Active Topics - %1").arg(shownClass ? shownClass->CLASS_NAME : QString()));
    emit setFormTitle(windowTitle());
}

bool TClassTopicsPage::saveBeforeLeaving()
{
    return true;
}

TAdminFormGeneric *createClassTopicsForm(int adminKey, QObject *owner, QWidget *parent,
                                         int classNum)
{
    return new TAdminFormGeneric(new TClassTopicsPage(adminKey, owner, nullptr, classNum), parent,
                                 TAdminFormGeneric::sizeableWindowFlags);
}

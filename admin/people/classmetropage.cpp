#include "admin/people/classmetropage.h"

#include "admin/adminformgeneric.h"
#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/session/classlist.h"

TClassMetroPage::TClassMetroPage(int adminKey, QObject *owner, QWidget *parent, int classNum)
    : TAdminPage(adminKey, owner, parent), m_classNum(classNum)
{
    retranslate();
}

QString TClassMetroPage::helpPath() const
{
    return QStringLiteral("/admin/class_metro.html");
}

void TClassMetroPage::retranslate()
{
    const auto *session = qobject_cast<TAppSession *>(owner());
    const TClass *shownClass =
        session && session->classes() ? session->classes()->findClass(m_classNum) : nullptr;
    setWindowTitle(tr("Metronome & Controllers Settings - %1")
                       .arg(shownClass ? shownClass->CLASS_NAME : QString()));
    emit setFormTitle(windowTitle());
}

bool TClassMetroPage::saveBeforeLeaving()
{
    return true;
}

TAdminFormGeneric *createClassMetroForm(int adminKey, QObject *owner, QWidget *parent,
                                        int classNum)
{
    return new TAdminFormGeneric(new TClassMetroPage(adminKey, owner, nullptr, classNum), parent,
                                 TAdminFormGeneric::fixedWindowFlags);
}

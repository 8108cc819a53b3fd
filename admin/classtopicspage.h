#ifndef ADMIN_CLASSTOPICSPAGE_H
#define ADMIN_CLASSTOPICSPAGE_H

#include "admin/adminpage.h"

class TAdminFormGeneric;

// The page of the topics one class may practise, with their retries and minimum levels. It is
// never in the page stack: the classes page asks for it, and the main
// window shows it in a window of its own.
class TClassTopicsPage : public TAdminPage
{
    Q_OBJECT

public:
    TClassTopicsPage(int adminKey, QObject *owner, QWidget *parent, int classNum);

    int classNum() const { return m_classNum; }

    QString helpPath() const override;
    void retranslate() override;
    bool saveBeforeLeaving() override;

private:
    const int m_classNum;
};

// The page of the class in a window of its own, as the main window opens
// it; the window is not shown yet.
TAdminFormGeneric *createClassTopicsForm(int adminKey, QObject *owner, QWidget *parent,
                                         int classNum);

#endif // ADMIN_CLASSTOPICSPAGE_H

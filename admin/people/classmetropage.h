#ifndef ADMIN_PEOPLE_CLASSMETROPAGE_H
#define ADMIN_PEOPLE_CLASSMETROPAGE_H

#include "admin/adminpage.h"

class TAdminFormGeneric;

// The page of the metronome and on-screen controller settings of one class. It is
// never in the page stack: the classes page asks for it, and the main
// window shows it in a window of its own.
class TClassMetroPage : public TAdminPage
{
    Q_OBJECT

public:
    TClassMetroPage(int adminKey, QObject *owner, QWidget *parent, int classNum);

    int classNum() const { return m_classNum; }

    QString helpPath() const override;
    void retranslate() override;
    bool saveBeforeLeaving() override;

private:
    const int m_classNum;
};

// The page of the class in a window of its own, as the main window opens
// it; the window is not shown yet.
TAdminFormGeneric *createClassMetroForm(int adminKey, QObject *owner, QWidget *parent,
                                        int classNum);

#endif // ADMIN_PEOPLE_CLASSMETROPAGE_H

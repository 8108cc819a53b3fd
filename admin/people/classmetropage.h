#ifndef ADMIN_PEOPLE_CLASSMETROPAGE_H
#define ADMIN_PEOPLE_CLASSMETROPAGE_H

#include "admin/adminpage.h"
#include "data/session/class.h"

#include <QCheckBox>
#include <QPair>
#include <QVector>

#include <memory>

class TAdminFormGeneric;

namespace Ui {
class classMetroPage;
}

// The metronome and on-screen controller switches of one class. It is
// never in the page stack: the classes page asks for it, and the main
// window shows it in a window of its own; closing the window stores and
// saves the switches, or after a failed save offers to discard them.
class TClassMetroPage : public TAdminPage
{
    Q_OBJECT

public:
    TClassMetroPage(int adminKey, QObject *owner, QWidget *parent, int classNum);
    ~TClassMetroPage() override;

    int classNum() const { return m_classNum; }

    QString helpPath() const override;
    void retranslate() override;
    bool saveBeforeLeaving() override;

protected:
    bool canDiscardChanges() const override;
    // Reads the class again and shows its stored switches.
    void discardChanges() override;

private:
    TClass *heldClass() const;
    void showSwitches();
    // Each check box with the column of the class it edits.
    QVector<QPair<QCheckBox *, bool TClass::*>> boxColumns() const;

    std::unique_ptr<Ui::classMetroPage> ui;
    const int m_classNum;
    // Shown when the session holds no class of the number.
    TClass m_defaultClass;
    bool m_refreshing = false;
};

// The page of the class in a window of its own, as the main window opens
// it; the window is not shown yet.
TAdminFormGeneric *createClassMetroForm(int adminKey, QObject *owner, QWidget *parent,
                                        int classNum);

#endif // ADMIN_PEOPLE_CLASSMETROPAGE_H

#ifndef WIDGETS_USERCLASSEDITOR_H
#define WIDGETS_USERCLASSEDITOR_H

#include "widgets/namedefaulteditor.h"

class TUser;

// The classes a user belongs to, with the user's main class.
class TUserClassEditor : public TNameDefaultEditor
{
    Q_OBJECT

public:
    explicit TUserClassEditor(QWidget *parent = nullptr);

    void setClasses(const QList<TIntText> &classes);
    void loadUser(const TUser &user);
    void mergeUser(const TUser &user);
    // extraClasses: the user's classes that the table does not list. A user
    // left without any class belongs to class 1.
    void storeUser(TUser &user, const QList<int> *extraClasses = nullptr) const;
    // Rebuilds the rows for new candidates without losing the user's marks;
    // a main class no longer offered gives way to class 1.
    void refreshClasses(const QList<TIntText> &classes);
    void setClassName(int number, const QString &name) { setValueText(number, name); }
    int currentClass() const { return currentValue(); }
};

#endif // WIDGETS_USERCLASSEDITOR_H

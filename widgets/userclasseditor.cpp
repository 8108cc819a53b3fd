#include "widgets/userclasseditor.h"

#include "core/base/inttextlist.h"
#include "data/session/user.h"

TUserClassEditor::TUserClassEditor(QWidget *parent)
    : TNameDefaultEditor(parent)
{
}

void TUserClassEditor::setClasses(const QList<TIntText> &classes)
{
    setItems(classes, tr("Class"));
}

void TUserClassEditor::loadUser(const TUser &user)
{
    loadValues(user.classes, user.CLASS_NUM);
}

void TUserClassEditor::mergeUser(const TUser &user)
{
    mergeValues(user.classes, user.CLASS_NUM);
}

void TUserClassEditor::storeUser(TUser &user, const QList<int> *extraClasses) const
{
    QList<int> values = user.classes;
    int mainClass = user.CLASS_NUM;
    storeValues(values, mainClass);
    if (extraClasses)
        values.append(*extraClasses);
    if (!values.contains(mainClass)) {
        if (values.isEmpty())
            values = {1};
        mainClass = values.first();
    }
    user.setClasses(values, mainClass);
}

void TUserClassEditor::refreshClasses(const QList<TIntText> &classes)
{
    // Partly checked rows belong to no single record: going through one
    // would lose them, and saving would then drop those memberships.
    if (hasPartialMarks()) {
        refillKeepingMarks(classes, tr("Class"));
        return;
    }
    TUser edited;
    storeUser(edited);
    // A main class no longer offered gives way to class 1, which the user
    // then belongs to.
    if (TIntTextList(classes).indexOfNumber(edited.CLASS_NUM) < 0) {
        QList<int> kept = edited.classes;
        if (!kept.contains(TUser::defaultClassNum))
            kept.append(TUser::defaultClassNum);
        edited.setClasses(kept, TUser::defaultClassNum);
    }
    setClasses(classes);
    loadUser(edited);
}

#ifndef WIDGETS_CLASSSYLLABUSEDITOR_H
#define WIDGETS_CLASSSYLLABUSEDITOR_H

#include "widgets/namedefaulteditor.h"

class TClass;

// The syllabi a class uses, with its default syllabus.
class TClassSyllabusEditor : public TNameDefaultEditor
{
    Q_OBJECT

public:
    explicit TClassSyllabusEditor(QWidget *parent = nullptr);

    void setSyllabi(const QList<TIntText> &syllabi);
    void showClass(const TClass &schoolClass);
    void mergeClass(const TClass &schoolClass);
    // Without any syllabus the class falls back to the default syllabus 15.
    void storeClass(TClass &schoolClass) const;
    // Rebuilds the rows for new candidates without losing the user's marks.
    void refreshSyllabi(const QList<TIntText> &syllabi);
    void renameSyllabus(int number, const QString &name) { setValueText(number, name); }
    int currentSyllabus() const { return currentValue(); }
};

#endif // WIDGETS_CLASSSYLLABUSEDITOR_H

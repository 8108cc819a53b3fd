/*
 * Moves a class's syllabus list and default number into the rows of the name-and-default editor
 * and back. Showing and storing go through the base's loadValues() and storeValues().
 * refreshSyllabi() uses both to carry the marks over a rebuild of the rows.
 */
#include "widgets/classsyllabuseditor.h"

#include "data/session/class.h"

TClassSyllabusEditor::TClassSyllabusEditor(QWidget *parent)
    : TNameDefaultEditor(parent)
{
}

void TClassSyllabusEditor::setSyllabi(const QList<TIntText> &syllabi)
{
    setItems(syllabi, tr("Syllabus"));
}

void TClassSyllabusEditor::showClass(const TClass &schoolClass)
{
    loadValues(schoolClass.syllabi, schoolClass.SYLLABUS_NUM);
}

void TClassSyllabusEditor::mergeClass(const TClass &schoolClass)
{
    mergeValues(schoolClass.syllabi, schoolClass.SYLLABUS_NUM);
}

void TClassSyllabusEditor::storeClass(TClass &schoolClass) const
{
    QList<int> values = schoolClass.syllabi;
    int defaultSyllabus = schoolClass.SYLLABUS_NUM;
    storeValues(values, defaultSyllabus);
    // The default must be one of the stored syllabi. With syllabi 3 and 7 and default 5 it becomes
    // 3.
    if (!values.contains(defaultSyllabus))
        defaultSyllabus = values.isEmpty() ? 15 : values.first();
    schoolClass.setSyllabi(values, defaultSyllabus);
}

void TClassSyllabusEditor::refreshSyllabi(const QList<TIntText> &syllabi)
{
    // Partly checked rows belong to no single record: going through one
    // would lose them, and saving would then drop those memberships.
    if (hasPartialMarks()) {
        refillKeepingMarks(syllabi, tr("Syllabus"));
        return;
    }
    // A scratch record holds the marks: they are read before setSyllabi() replaces the rows and
    // shown again afterwards. With no syllabus marked, the default comes back as 15.
    TClass edited;
    storeClass(edited);
    setSyllabi(syllabi);
    showClass(edited);
}

// The syllabus presets and the clearing of stored results for the selected
// classes of the classes page. The presets are saved at once; each class's
// results are cleared by a statement of its own.

#include "admin/people/adminclassespage.h"

#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/session/classlist.h"
#include "data/topics/syllabuslist.h"

#include "ui_adminclassespage.h"

#include <QMessageBox>

// Leaves each selected class with the default syllabus alone, which is then also its default. The
// preset alters one record in memory; choosing the classes, saving and showing are left to
// applySyllabusPreset.
void TAdminClassesPage::on_actionClassSyllabusDefault_triggered()
{
    applySyllabusPreset([](TClass &schoolClass) {
        schoolClass.setSyllabi({TClass::defaultSyllabusNum}, TClass::defaultSyllabusNum);
        schoolClass.modified = true;
    });
}

// The list of numbers is built once and given to every selected class, whatever syllabi it had
// before.
void TAdminClassesPage::on_actionClassSyllabusAll_triggered()
{
    TAppSession *session = this->session();
    if (!session || !session->syllabi())
        return;
    // Deprecated syllabi too, which the syllabus table leaves out.
    QList<int> numbers;
    for (const TIntText &syllabus :
         session->syllabi()->availableSyllabi(session->countryCode(), 0, 0, false))
        numbers.append(syllabus.value);
    // Capturing by reference is enough, since the preset is run before applySyllabusPreset returns
    // and is not kept.
    applySyllabusPreset([&numbers](TClass &schoolClass) {
        // Each class keeps its own default. With syllabi 2, 5 and 8 available, a class whose
        // default is 5 gets all three and still starts from 5.
        schoolClass.setSyllabi(numbers, schoolClass.SYLLABUS_NUM);
        schoolClass.modified = true;
    });
}

// Defined in this source file, where both calls are; a call from another source file would compile
// against the header but fail to link. Changes are made to the session's records first and written
// by one saveClassDetails call, not class by class.
template <typename Preset>
void TAdminClassesPage::applySyllabusPreset(Preset preset)
{
    // Read afresh from the list, so the preset goes to the rows selected at this moment. It comes
    // before the check below, so the member is brought up to date even when nothing is applied.
    m_selectedClasses = ui->classList->selectedValues(0);
    TAppSession *session = this->session();
    if (m_refreshing || !session)
        return;
    const QSharedPointer<TClassList> classes = session->classes();
    for (int classNum : qAsConst(m_selectedClasses)) {
        if (TClass *schoolClass = classes->findClass(classNum))
            preset(*schoolClass);
    }
    saveClassDetails();
    m_currentClassNum = ui->classList->currentValue();
    // Without a current class the change is stored and nothing is shown.
    if (const TClass *current = classes->findClass(m_currentClassNum)) {
        // Filling the table can send the same signals as an edit. The flag lets the page tell the
        // two apart, and it must be lowered again or later presets would return early.
        m_refreshing = true;
        ui->classSyllabus->showClass(*current);
        m_refreshing = false;
    }
}

// The three clearing actions differ only in the operation and the texts they pass. In the texts %1
// stands for the class name in the single question, the number of classes in the other one, and
// the class number in the error.
void TAdminClassesPage::on_actionResClearPractice_triggered()
{
    clearResults(&TClass::clearPracticeResults, tr("Clear PRACTICE results for single class"),
                 tr("Are you sure you wish to clear all the PRACTICE results for class '%1'?"),
                 tr("Clear PRACTICE results for selected classes"),
                 tr("Are you sure you wish to clear all of the PRACTICE results for %1 classes?"),
                 tr("Unable to delete practice results for class id %1!"));
}

void TAdminClassesPage::on_actionResClearTests_triggered()
{
    clearResults(&TClass::clearTestResults, tr("Clear TEST results for single class"),
                 tr("Are you sure you wish to clear all the TEST results for class '%1'?"),
                 tr("Clear TEST results for selected classes"),
                 tr("Are you sure you wish to clear all of the TEST results for %1 classes?"),
                 tr("Unable to delete test results for class id %1!"));
}

void TAdminClassesPage::on_actionResClearCourses_triggered()
{
    clearResults(&TClass::clearCourseResults, tr("Clear COURSE results for single class"),
                 tr("Are you sure you wish to clear all the COURSE results for class '%1'?"),
                 tr("Clear COURSE results for selected classes"),
                 tr("Are you sure you wish to clear all of the COURSE results for %1 classes?"),
                 tr("Unable to delete course results for class id %1!"));
}

// The clear argument is a plain function pointer, so only static functions with exactly that
// signature fit. Nothing is cleared before the form has been stored and the teacher has agreed.
void TAdminClassesPage::clearResults(ClearResults clear, const QString &singleCaption,
                                     const QString &singleQuestion,
                                     const QString &severalCaption,
                                     const QString &severalQuestion, const QString &error)
{
    if (m_selectedClasses.isEmpty() || !storeCurrentClass())
        return;
    const bool single = m_selectedClasses.count() == 1;
    // Only the branch chosen is evaluated, so the name of the first selected class is looked up
    // just when it is the only one.
    const bool confirmed =
        single ? question(singleCaption,
                          singleQuestion.arg(
                              ui->classList->textOfValue(m_selectedClasses.first(), 0)),
                          QMessageBox::No)
               : question(severalCaption, severalQuestion.arg(m_selectedClasses.count()),
                          QMessageBox::No);
    if (!confirmed)
        return;
    TAppSession *session = this->session();
    TTaskResult result;
    for (int classNum : qAsConst(m_selectedClasses)) {
        // There is no way back for classes already done. With 4, 7 and 9 selected, a failure at 7
        // leaves 4 cleared and 9 untouched, and the message names 7.
        if (!clear(result, classNum, session->database())) {
            showError(error.arg(classNum), result);
            return;
        }
    }
    // Reached only when every selected class was cleared, and sent once for the whole run.
    session->notifyResultsCleared();
}

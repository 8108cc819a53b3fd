/*
 * Shows a course's drill options in two option widgets and a check box and writes them back on
 * request. loadCourse comes first and storeCourse after the dialog has closed; in between only the
 * name and type are kept, not the course. The caller therefore passes the course again for
 * storing.
 */
#include "admin/courses/coursesyllabusoptions.h"

#include "core/closebuttonbox.h"
#include "core/helpsystem.h"
#include "data/courses/course.h"
#include "data/settings/programsettings.h"
#include "sound/audiosystem.h"

#include "ui_coursesyllabusoptions.h"

#include <QCloseEvent>

TCourseSyllabusOptions::TCourseSyllabusOptions(QWidget *parent)
    : TKorvelForm(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                              | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      ui(new Ui::CourseSyllabusOptions)
{
    ui->setupUi(this);
    // Beside the other options the chords are narrow, so that the window
    // fits a 1024-px screen in every language.
    ui->syllabusOptionsChord->placeSymbolsBelowList();
    addCloseButtonBox(this);
    ui->btnHelp->setVisible(TProgramSettings::instance()->showHelp());
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
TCourseSyllabusOptions::~TCourseSyllabusOptions() = default;

void TCourseSyllabusOptions::loadCourse(const TCourse *course)
{
    // The title bar stays blank, as the caption inside the window names the course.
    setWindowTitle(QStringLiteral(" "));
    m_courseName = course->COURSE_NAME;
    ui->windowCaption->setText(tr("Options - %1").arg(m_courseName));
    m_courseType = course->COURSE_TYPE;
    ui->useOptionsForNonFixed->setChecked(course->USE_OPTIONS_FOR_NON_FIXED);
    // The sound lists, and the chord list below, are filled before the course's choices are loaded
    // into them.
    ui->syllabus_options->loadSoundLists();
    ui->syllabus_options->load(course->drillOptions);
    ui->syllabusOptionsChord->loadChordList();
    ui->syllabusOptionsChord->load(course->drillOptions);
}

bool TCourseSyllabusOptions::storeCourse(TCourse *course)
{
    const bool override = ui->useOptionsForNonFixed->isChecked();
    // The course is marked as modified only when the check box differs from the stored value.
    if (override != course->USE_OPTIONS_FOR_NON_FIXED) {
        course->USE_OPTIONS_FOR_NON_FIXED = override;
        course->modified = true;
    }
    ui->syllabus_options->store(course->drillOptions);
    return ui->syllabusOptionsChord->store(course->drillOptions);
}

void TCourseSyllabusOptions::closeEvent(QCloseEvent *event)
{
    // An example still playing ends with the dialog.
    TAudioSystem::instance()->stopAll();
    // Closing by the title bar thus gives the same result as accepting the dialog.
    accept();
    event->accept();
}

void TCourseSyllabusOptions::on_btnHelp_clicked()
{
    switch (m_courseType) {
    case TCourse::CourseType:
        THelpSystem::instance()->showPage(QStringLiteral("/admin/course_syllabus_options.html"),
                                          QString());
        break;
    case TCourse::TestType:
        THelpSystem::instance()->showPage(QStringLiteral("/admin/test_syllabus_options.html"),
                                          QString());
        break;
    default:
        break;
    }
}

void TCourseSyllabusOptions::retranslate()
{
    ui->retranslateUi(this);
    // retranslateUi sets the form's texts anew, so the caption with the course name has to follow
    // it.
    ui->windowCaption->setText(tr("Options - %1").arg(m_courseName));
    ui->syllabus_options->retranslate();
    ui->syllabusOptionsChord->retranslate();
}

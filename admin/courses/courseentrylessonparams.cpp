/*
 * Lays out a lesson lookup above the chosen lesson's description and writes the choice back into
 * the entry. Nothing here fills the lookup or follows its selection: the owner does both and calls
 * showDescription when another lesson is to be described.
 */
#include "admin/courses/courseentrylessonparams.h"

#include "admin/courses/entryparamwidgets.h"
#include "admin/storechangedvalue.h"
#include "data/content/lesson.h"
#include "data/courses/courseentry.h"
#include "data/settings/programsettings.h"
#include "theory/duration.h"
#include "widgets/combobox.h"

#include <QGridLayout>
#include <QLabel>
#include <QTextBrowser>

namespace {

// In pixels; a longer description scrolls inside the browser instead of stretching the form.
constexpr int lessonDescriptionMaxHeight = 100;

} // namespace

TCourseEntryLessonParams::TCourseEntryLessonParams(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("entryParamLesson"));
    lessonLabel = named(new QLabel(this), "lessonLabel");
    lessonLookup = entryLookup(this, "lessonLookup", false);
    lessonDescriptionLabel = named(new QLabel(this), "lessonDescriptionLabel");
    lessonDescription = named(new QTextBrowser(this), "lessonDescription");
    lessonDescription->setMaximumHeight(lessonDescriptionMaxHeight);
    auto *grid = new QGridLayout(this);
    grid->addWidget(lessonLabel, 0, 0);
    grid->addWidget(lessonLookup, 0, 1);
    grid->addWidget(lessonDescriptionLabel, 1, 0, Qt::AlignTop);
    grid->addWidget(lessonDescription, 1, 1);
    // The empty third row takes the spare height, which keeps the two filled rows together at the
    // top.
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(1, 1);
}

void TCourseEntryLessonParams::retranslate()
{
    lessonLabel->setText(tr("Lesson"));
    lessonDescriptionLabel->setText(tr("Description"));
}

void TCourseEntryLessonParams::showDescription(const TLesson *lesson)
{
    // Plain text, so characters that look like tags are shown as they stand. Without a lesson the
    // box is cleared, or the previous lesson's text would stay.
    if (lesson != nullptr)
        lessonDescription->setPlainText(
            expandDurationMarkup(lesson->description, TProgramSettings::instance()->LANG_RHYTHM));
    else
        lessonDescription->clear();
}

void TCourseEntryLessonParams::storeEntry(TCourseEntry *entry) const
{
    storeChangedValue(entry->LESSON_NUM, lessonLookup->currentValue(0), entry->modified);
}

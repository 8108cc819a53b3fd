/*
 * Builds the top of the entry details and ties each kind's radio button to its entry type. The
 * type doubles as the button's id in typeGroup, so showEntry checks a button by the entry's type
 * and checkedType reads the type straight from the group, with no table between them. The title is
 * written into the entry here, while the checked kind is only reported and left to the caller to
 * store.
 */
#include "admin/courses/courseentrytypetitle.h"

#include "admin/courses/entryparamwidgets.h"
#include "admin/storechangedvalue.h"
#include "data/courses/courseentry.h"
#include "widgets/buttongroup.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

TCourseEntryTypeTitle::TCourseEntryTypeTitle(QWidget *parent, QLabel *hasResults)
    : QWidget(parent), typeGroup(new TButtonGroup(this))
{
    setObjectName(QStringLiteral("entryParamTopGroup"));
    entryTypeTitleGroup = named(new QWidget(this), "entryTypeTitleGroup");
    entryTypeDisplay = named(new QRadioButton(entryTypeTitleGroup), "entryTypeDisplay");
    entryTypeDrillLevel = named(new QRadioButton(entryTypeTitleGroup), "entryTypeDrillLevel");
    entryTypeDrillLibrary =
        named(new QRadioButton(entryTypeTitleGroup), "entryTypeDrillLibrary");
    entryTypeLesson = named(new QRadioButton(entryTypeTitleGroup), "entryTypeLesson");
    entryTypeTest = named(new QRadioButton(entryTypeTitleGroup), "entryTypeTest");
    auto *typeRow = new QHBoxLayout(entryTypeTitleGroup);
    typeRow->setContentsMargins(0, 0, 0, 0);
    // The order of this list is the order on screen, and the second value becomes the button's id.
    // A kind left out could be neither shown nor chosen here.
    const QList<QPair<QRadioButton *, int>> types = {{entryTypeDisplay, DisplayEntry},
                                                     {entryTypeDrillLevel, LevelDrillEntry},
                                                     {entryTypeDrillLibrary, LibraryDrillEntry},
                                                     {entryTypeLesson, LessonEntry},
                                                     {entryTypeTest, TestEntry}};
    for (const auto &type : types) {
        typeRow->addWidget(type.first);
        typeGroup->addButton(type.first, type.second);
        const QColor colour = TCourseEntry::typeColour(type.second);
        // A kind without a valid colour keeps the button's normal text colours.
        if (colour.isValid())
            setEntryTextColours(type.first, colour, colour);
    }
    typeRow->addStretch();

    entryTitleLabel = named(new QLabel(this), "entryTitleLabel");
    entryTitle = named(new QLineEdit(this), "entryTitle");
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(entryTitleLabel);
    titleRow->addWidget(entryTitle, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(entryTypeTitleGroup);
    layout->addWidget(entryHorizontalLine(this, "entryTypeLine"));
    layout->addLayout(titleRow);
    // Adding the notice to the layout makes it a child of this panel, so from then on it is hidden
    // and destroyed along with it.
    layout->addWidget(hasResults);
    layout->addWidget(entryHorizontalLine(this, "entryLine"));
}

void TCourseEntryTypeTitle::retranslate()
{
    // These texts are filed under TCourseEntriesPage, so tr(), which searches this class's
    // context, would not find their translations.
    entryTypeDisplay->setText(QCoreApplication::translate("TCourseEntriesPage", "Display Text"));
    entryTypeDrillLevel->setText(QCoreApplication::translate("TCourseEntriesPage", "Level Drill"));
    entryTypeDrillLibrary->setText(
        QCoreApplication::translate("TCourseEntriesPage", "Library Drill"));
    entryTypeLesson->setText(QCoreApplication::translate("TCourseEntriesPage", "Lesson"));
    entryTypeTest->setText(QCoreApplication::translate("TCourseEntriesPage", "Test"));
    entryTitleLabel->setText(QCoreApplication::translate("TCourseEntriesPage", "Title: "));
}

void TCourseEntryTypeTitle::offerDrillTypesOnly()
{
    // The row may be hidden at this point, so it is shown explicitly. The three buttons below are
    // hidden but stay in typeGroup with their ids, and nothing in this class shows them again.
    entryTypeTitleGroup->show();
    for (QRadioButton *type : {entryTypeDisplay, entryTypeLesson, entryTypeTest})
        type->hide();
}

void TCourseEntryTypeTitle::showEntry(const TCourseEntry &entry)
{
    typeGroup->setCheckedId(entry.entryType());
    entryTitle->setText(entry.ENTRY_TITLE);
    entryTitle->setEnabled(entry.entryType() == LibraryDrillEntry);
}

int TCourseEntryTypeTitle::checkedType() const
{
    const int checked = typeGroup->checkedId();
    // The group gives -1 when no button is checked. The cast gives both branches of the
    // conditional the type int.
    return checked < 0 ? int(DisplayEntry) : checked;
}

void TCourseEntryTypeTitle::storeTitle(TCourseEntry *entry) const
{
    // Trimmed before the comparison: with "Scales" in the entry, typing " Scales " changes nothing
    // and does not mark it modified. This runs for every kind, also while the title box is
    // disabled.
    storeChangedValue(entry->ENTRY_TITLE, entryTitle->text().trimmed(), entry->modified);
}

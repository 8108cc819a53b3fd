// The copy-level dialog: the school syllabi a level may be copied into,
// the count of levels each already holds for the topic, and the checks of
// the choice. Closing the window through its title bar ends it unchecked.

#include "admin/syllabus/admincopylevelsyllabusform.h"
#include "ui_admincopylevelsyllabusform.h"

#include "data/session/appsession.h"
#include "data/topics/syllabuslist.h"


// Lets the teacher pick a target syllabus and a name, and checks both before the dialog may be
// accepted. The constructor fills the fixed texts and the targets, and each change of target
// counts its levels again. The answers are not copied anywhere: destinationSyllabus and
// newLevelName read the controls, so the caller must ask while the dialog still exists. The Copy
// button runs validate, which uses the same two readers, so what was checked is what the caller
// gets.
TAdminCopyLevelSyllabusForm::TAdminCopyLevelSyllabusForm(TAppSession *session,
                                                         const TSyllabus &sourceSyllabus,
                                                         const TSyllabusTopic &sourceLevels,
                                                         const QString &topicName,
                                                         const QString &levelName,
                                                         QWidget *parent)
    : TKorvelForm(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                              | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      session(session), topicNum(sourceLevels.topicNum), ui(new Ui::TAdminCopyLevelSyllabusForm)
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral(" "));
    ui->btnHelp->hide();

    ui->topic_name->setText(topicName);
    ui->syllabus_name_original->setText(sourceSyllabus.syllabusName);
    ui->level_name_original->setText(levelName);
    ui->level_name->setText(levelName);
    ui->topic_name->hide();
    ui->topic_name_label->hide();

    {
        // Holds back the combo box's signals while it is filled, so that the count is not worked
        // out for passing states; the call after the block then shows it once for the final
        // choice.
        const QSignalBlocker blocker(ui->syllabus);
        ui->syllabus->setItems(session->syllabi()->copyTargets(sourceLevels.syllabusNum), 0, -1);
        // With no targets the index is -1, which leaves destinationSyllabus at 0 and makes
        // validate refuse the copy.
        ui->syllabus->setCurrentIndex(ui->syllabus->count() > 0 ? 0 : -1);
    }
    on_syllabus_currentIndexChanged(ui->syllabus->currentIndex());
}

TAdminCopyLevelSyllabusForm::~TAdminCopyLevelSyllabusForm() = default;

int TAdminCopyLevelSyllabusForm::destinationSyllabus() const
{
    return ui->syllabus->currentValue(0);
}

QString TAdminCopyLevelSyllabusForm::newLevelName() const
{
    // Trimmed here so that each user of the name sees the same text: a name of spaces counts as
    // empty, and " Level 3 " is compared as "Level 3".
    return ui->level_name->text().trimmed();
}

void TAdminCopyLevelSyllabusForm::retranslate()
{
    ui->retranslateUi(this);
    // Set again because retranslateUi brings back the title of the form file.
    setWindowTitle(QStringLiteral(" "));
}

const TSyllabusTopic *TAdminCopyLevelSyllabusForm::destinationLevels() const
{
    // Looked up anew on each call, so it follows the combo box; null also when no syllabus is
    // chosen.
    const TSyllabus *destination = session->syllabi()->findSyllabus(destinationSyllabus());
    return destination ? destination->findTopic(topicNum) : nullptr;
}

void TAdminCopyLevelSyllabusForm::on_syllabus_currentIndexChanged(int index)
{
    // The lookup reads the combo box itself, so the index is not needed. Qt connects this slot by
    // its name, so the widget and the slot must be renamed together.
    Q_UNUSED(index)
    const TSyllabusTopic *levels = destinationLevels();
    ui->number_of_levels->setText(QString::number(levels ? levels->count() : 0));
}

void TAdminCopyLevelSyllabusForm::on_btnCopy_clicked()
{
    if (validate())
        accept();
}

bool TAdminCopyLevelSyllabusForm::validate()
{
    QString message;
    const TSyllabusTopic *levels = destinationLevels();
    // Only the first broken rule is shown, in this order. A target without levels for the topic
    // has no name to clash with, hence the test of levels before the search.
    if (destinationSyllabus() < 1)
        message = tr("You must select a syllabus to copy to.");
    else if (newLevelName().isEmpty())
        message = tr("You must supply a level name.");
    else if (levels && levels->indexOfName(newLevelName()) >= 0)
        message = tr("That level name is already in the syllabus.");
    if (message.isEmpty())
        return true;
    showWarning(message);
    return false;
}

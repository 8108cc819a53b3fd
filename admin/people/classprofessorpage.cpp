/*
 * Edits the advice thresholds of one class, either one rule for all topics or one rule per topic
 * shown in a shared set of boxes. showClass fills the page and hands over to showTopic, which
 * remembers in m_shownTopic whose values the topic boxes hold. Choosing another topic first writes
 * the boxes back to that remembered topic, so only the last one is left for saveBeforeLeaving.
 * Each pair of spin boxes bounds the other, which keeps down at or below up. m_refreshing marks
 * refills, so that they are not taken for edits.
 */
#include "admin/people/classprofessorpage.h"

#include "admin/adminformgeneric.h"
#include "core/base/numbertext.h"
#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/session/classlist.h"
#include "data/topics/topiclist.h"
#include "data/topics/topicmanager.h"

#include "ui_classprofessorpage.h"

namespace {

constexpr int lowestThreshold = 1;
constexpr int highestThreshold = 100;

} // namespace

TClassProfessorPage::TClassProfessorPage(int adminKey, QObject *owner, QWidget *parent,
                                         int classNum)
    : TAdminPage(adminKey, owner, parent), ui(std::make_unique<Ui::classProfessorPage>()),
      m_classNum(classNum)
{
    // setupUi also connects the on_... slots by name, so values set by code further on reach the
    // valueChanged slots too.
    ui->setupUi(this);
    retranslate();
    // Without the class there is nothing to edit.
    const bool held = shownClass();
    ui->use_professor->setEnabled(held);
    ui->classProfessorSettings->setEnabled(held);
    showClass();
}

TClass *TClassProfessorPage::shownClass() const
{
    const auto *session = qobject_cast<TAppSession *>(owner());
    return session && session->classes() ? session->classes()->findClass(m_classNum) : nullptr;
}

TClassProfessorPage::~TClassProfessorPage() = default;

QString TClassProfessorPage::helpPath() const
{
    return QStringLiteral("/admin/class_professor.html");
}

void TClassProfessorPage::retranslate()
{
    ui->retranslateUi(this);
    const TClass *shown = shownClass();
    setWindowTitle(tr("Rarozizod - %1").arg(shown ? shown->CLASS_NAME : tr("(no class)")));
    emit setFormTitle(windowTitle());
}

void TClassProfessorPage::showClass()
{
    // Both are set before the topic list is refilled. The flag makes the index slot return at
    // once, and -1 says that the topic boxes hold no topic's values yet, so old ones cannot be
    // written back after a discard.
    m_refreshing = true;
    m_shownTopic = -1;
    const auto *session = qobject_cast<TAppSession *>(owner());
    const TTopicList topics =
        session && session->topicManager() ? session->topicManager()->topics() : TTopicList();
    ui->professorTopic->setItems(topicIntTextList(topics, false), 0, 0);
    ui->professorTopic->setCurrentIndex(topics.isEmpty() ? -1 : 0);

    // A default-built class supplies the values to show when the session does not hold the class.
    const TClass defaults;
    const TClass *held = shownClass();
    const TClass &shown = held ? *held : defaults;
    ui->use_professor->setChecked(shown.USE_PROFESSOR);
    ui->ignoreAdvice->setChecked(shown.IGNORE_PROFESSOR);
    ui->sameButton->setChecked(shown.USE_GENERAL);
    ui->individualButton->setChecked(!shown.USE_GENERAL);
    enableRuleBoxes();
    // Wide bounds first, so that the stored values are shown as they are.
    ui->sameUpPercent->setMinimum(lowestThreshold);
    ui->sameDownPercent->setMaximum(highestThreshold);
    ui->sameQuestions->setValue(shown.MIN_ATTEMPTED);
    ui->sameDownPercent->setValue(shown.PERC_DOWN);
    ui->sameUpPercent->setValue(shown.PERC_UP);
    // The value slots make the same calls, but a spin box emits valueChanged only when its value
    // changes. With an unchanged value the partner would keep the wide bound and the old label.
    // Stored values of 40 down and 80 up leave the up box starting at 40 and the down box ending
    // at 80.
    lockUpToDown(ui->sameUpPercent, ui->sameUpText, ui->sameDownPercent->value());
    lockDownToUp(ui->sameDownPercent, ui->sameDownText, ui->sameUpPercent->value());
    m_refreshing = false;
    // With no topics the index is -1, and showTopic then fills in the default rule.
    showTopic(ui->professorTopic->currentIndex());
}

void TClassProfessorPage::showTopic(int index)
{
    // Recorded for storeShownTopic, which cannot ask the combo box: by the time a change is
    // reported, the box already stands on the new topic.
    m_shownTopic = index;
    m_refreshing = true;
    int down = TClassTopic::defaultPercDown;
    int up = TClassTopic::defaultPercUp;
    int questions = TClassTopic::defaultMinAttempted;
    const TClass *shown = shownClass();
    if (index >= 0 && shown) {
        // A topic without a rule of its own keeps the defaults set above.
        if (const TClassTopic *rule =
                shown->findTopicRule(ui->professorTopic->valueAt(index, 0))) {
            down = rule->PERC_DOWN;
            up = rule->PERC_UP;
            questions = rule->MIN_ATTEMPTED;
        }
    }
    // The bounds still belong to the topic shown before. With 60 and 70 left from it, the down box
    // would end at 70, and a new pair of 80 and 90 would have its 80 cut to 70.
    ui->individualUpPercent->setMinimum(lowestThreshold);
    ui->individualDownPercent->setMaximum(highestThreshold);
    ui->individualDownPercent->setValue(down);
    ui->individualUpPercent->setValue(up);
    ui->individualQuestions->setValue(questions);
    lockUpToDown(ui->individualUpPercent, ui->individualUpText, down);
    lockDownToUp(ui->individualDownPercent, ui->individualDownText, up);
    m_refreshing = false;
}

void TClassProfessorPage::storeShownTopic()
{
    // Writes to the class in memory only; saving is left to saveBeforeLeaving.
    TClass *shown = shownClass();
    if (!shown || m_shownTopic < 0)
        return;
    shown->setTopicProfessorValues(ui->professorTopic->valueAt(m_shownTopic, 0),
                                   ui->individualUpPercent->value(),
                                   ui->individualDownPercent->value(),
                                   ui->individualQuestions->value());
}

void TClassProfessorPage::enableRuleBoxes()
{
    ui->sameBox->setEnabled(ui->sameButton->isChecked());
    ui->individualBox->setEnabled(!ui->sameButton->isChecked());
}

void TClassProfessorPage::lockUpToDown(QSpinBox *up, QLabel *upText, int down)
{
    // The bound is inclusive, so equal thresholds are allowed. If the up value lies below the new
    // minimum, Qt raises it to that minimum, and its valueChanged slot then sets the down box's
    // maximum in turn.
    up->setMinimum(down);
    upText->setText(
        tr("Level Up Threshold %1-%2").arg(QString::number(down), formatPercent(highestThreshold)));
}

void TClassProfessorPage::lockDownToUp(QSpinBox *down, QLabel *downText, int up)
{
    down->setMaximum(up);
    downText->setText(
        tr("Level Down Threshold %1-%2").arg(QString::number(lowestThreshold), formatPercent(up)));
}

void TClassProfessorPage::on_sameDownPercent_valueChanged(int value)
{
    lockUpToDown(ui->sameUpPercent, ui->sameUpText, value);
}

void TClassProfessorPage::on_sameUpPercent_valueChanged(int value)
{
    lockDownToUp(ui->sameDownPercent, ui->sameDownText, value);
}

void TClassProfessorPage::on_individualDownPercent_valueChanged(int value)
{
    lockUpToDown(ui->individualUpPercent, ui->individualUpText, value);
}

void TClassProfessorPage::on_individualUpPercent_valueChanged(int value)
{
    lockDownToUp(ui->individualDownPercent, ui->individualDownText, value);
}

void TClassProfessorPage::on_sameButton_clicked()
{
    if (m_refreshing)
        return;
    // clicked comes from the user and not from setChecked, which is why showClass calls
    // enableRuleBoxes itself.
    enableRuleBoxes();
    if (ui->sameButton->isChecked())
        ui->sameDownPercent->setFocus();
    else
        ui->professorTopic->setFocus();
}

void TClassProfessorPage::on_individualButton_clicked()
{
    // The shared slot looks at which button is checked, so it serves both.
    on_sameButton_clicked();
}

void TClassProfessorPage::on_professorTopic_currentIndexChanged(int index)
{
    if (m_refreshing)
        return;
    // The order matters: showTopic overwrites the boxes and moves m_shownTopic, after which the
    // edits of the former topic would be gone.
    storeShownTopic();
    showTopic(index);
}

bool TClassProfessorPage::saveBeforeLeaving()
{
    TClass *shown = shownClass();
    if (!shown || m_refreshing)
        return true;
    // Generic parameters let one helper serve the bool switches and the int thresholds. Equal
    // values leave the modified mark alone.
    const auto take = [shown](auto &field, const auto &value) {
        if (field != value) {
            field = value;
            shown->modified = true;
        }
    };
    take(shown->USE_PROFESSOR, ui->use_professor->isChecked());
    take(shown->IGNORE_PROFESSOR, ui->ignoreAdvice->isChecked());
    take(shown->USE_GENERAL, ui->sameButton->isChecked());
    // Only the kind of rule in force is written from the boxes. With one rule for all, the boxes
    // of the shown topic are left out; with a rule per topic, the shared thresholds keep their
    // stored values.
    if (ui->sameButton->isChecked()) {
        take(shown->PERC_DOWN, ui->sameDownPercent->value());
        take(shown->PERC_UP, ui->sameUpPercent->value());
        take(shown->MIN_ATTEMPTED, ui->sameQuestions->value());
    } else {
        storeShownTopic();
    }
    auto *session = qobject_cast<TAppSession *>(owner());
    if (!session->saveClasses()) {
        showError(tr("We couldn't save class details."), session->result());
        return false;
    }
    return true;
}

bool TClassProfessorPage::canDiscardChanges() const
{
    return shownClass() != nullptr;
}

void TClassProfessorPage::discardChanges()
{
    auto *session = qobject_cast<TAppSession *>(owner());
    if (!session->reloadClass(m_classNum))
        showError(tr("We couldn't read class details."), session->result());
    // Runs after a failed read too, so the page shows whatever the session holds then.
    showClass();
}

TAdminFormGeneric *createClassProfessorForm(int adminKey, QObject *owner, QWidget *parent,
                                            int classNum)
{
    auto *page = new TClassProfessorPage(adminKey, owner, nullptr, classNum);
    return new TAdminFormGeneric(page, parent, TAdminFormGeneric::fixedWindowFlags);
}

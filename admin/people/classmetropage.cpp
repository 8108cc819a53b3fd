/*
 * Edits six on/off switches of one class through check boxes. One table pairs each box with the
 * bool member it edits, so showing and storing walk the same list. The class is looked up by
 * number in the owner session's list at each use, and no pointer to it is kept between calls.
 * Leaving copies changed boxes into the class and has the session save its classes; discarding
 * reads the class again and refills the boxes.
 */
#include "admin/people/classmetropage.h"

#include "admin/adminformgeneric.h"
#include "core/formutilities.h"
#include "data/session/appsession.h"
#include "data/session/classlist.h"

#include "ui_classmetropage.h"

TClassMetroPage::TClassMetroPage(int adminKey, QObject *owner, QWidget *parent, int classNum)
    : TAdminPage(adminKey, owner, parent), ui(std::make_unique<Ui::classMetroPage>()),
      m_classNum(classNum)
{
    ui->setupUi(this);
    addButtonImages(this);
    showSwitches();
    retranslate();
}

void TClassMetroPage::showSwitches()
{
    m_refreshing = true;
    const TClass *held = heldClass();
    const TClass &shown = held ? *held : m_defaultClass;
    for (const auto &[box, column] : boxColumns()) {
        box->setChecked(shown.*column);
        // Without the class there is nothing to store.
        box->setEnabled(held);
    }
    m_refreshing = false;
}

TClassMetroPage::~TClassMetroPage() = default;

TClass *TClassMetroPage::heldClass() const
{
    const auto *session = qobject_cast<TAppSession *>(owner());
    return session && session->classes() ? session->classes()->findClass(m_classNum) : nullptr;
}

QVector<QPair<QCheckBox *, bool TClass::*>> TClassMetroPage::boxColumns() const
{
    // The second half is a pointer to member: shown.*column reads the switch and held->*column
    // writes it. A switch missing from this table is neither shown nor stored.
    return {{ui->use_metro_rhy, &TClass::USE_METRO},
            {ui->user_chg_metro, &TClass::USER_CHG_METRO},
            {ui->use_keyboard, &TClass::USE_KEYBOARD},
            {ui->use_guitar, &TClass::USE_GUITAR},
            {ui->use_midi_keyboard, &TClass::USE_MIDI_KEYBOARD},
            {ui->use_solfege, &TClass::USE_SOLFEGE}};
}

QString TClassMetroPage::helpPath() const
{
    return QStringLiteral("/admin/class_metro.html");
}

void TClassMetroPage::retranslate()
{
    ui->retranslateUi(this);
    const TClass *held = heldClass();
    setWindowTitle(tr("Metronome & Controllers Settings - %1")
                       .arg(held ? held->CLASS_NAME : tr("(no class)")));
    emit setFormTitle(windowTitle());
}

bool TClassMetroPage::saveBeforeLeaving()
{
    TClass *held = heldClass();
    // True here means there is nothing to store, so the caller can go on as after a good save.
    if (m_classNum < 1 || m_refreshing || !held)
        return true;
    for (const auto &[box, column] : boxColumns()) {
        // Only a real difference marks the class as modified.
        if (held->*column != box->isChecked()) {
            held->*column = box->isChecked();
            held->modified = true;
        }
    }
    // A held class proves that the owner is a session, so the pointer needs no check.
    auto *session = qobject_cast<TAppSession *>(owner());
    if (!session->saveClasses()) {
        showError(tr("We couldn't save class details."), session->result());
        return false;
    }
    return true;
}

bool TClassMetroPage::canDiscardChanges() const
{
    return heldClass() != nullptr;
}

void TClassMetroPage::discardChanges()
{
    auto *session = qobject_cast<TAppSession *>(owner());
    if (!session->reloadClass(m_classNum))
        showError(tr("We couldn't read class details."), session->result());
    showSwitches();
}

TAdminFormGeneric *createClassMetroForm(int adminKey, QObject *owner, QWidget *parent,
                                        int classNum)
{
    return new TAdminFormGeneric(new TClassMetroPage(adminKey, owner, nullptr, classNum), parent,
                                 TAdminFormGeneric::fixedWindowFlags);
}

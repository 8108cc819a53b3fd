/*
 * Builds the account fields into a grid shared with the rest of the editor and carries their
 * values between a user record and the widgets. The constructor creates the widgets without texts
 * or length limits, so retranslate and setLengthLimits have to follow it. showUser then fills the
 * fields from a record and storeUser writes them back. In both directions some fields are skipped
 * when their widget is hidden, so the editor has to settle what is hidden before it calls either.
 */
#include "student/edituseraccountrows.h"

#include "student/editusertexts.h"
#include "student/edituserwidgets.h"
#include "widgets/combobox.h"
#include "widgets/lineeditupper.h"
#include "widgets/userclasseditor.h"
#include "widgets/wrappingcheckbox.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// The class table shows at most this many rows, and half a row and a
// header's worth more.
constexpr int classRowsShown = 4;
// A double, so that the height in adjustClassesHeight is worked out in floating point and the half
// row is not lost before the multiplication.
constexpr double classRowsExtra = 1.5;

} // namespace

// The frame is the QObject parent, so this object is deleted together with it. The row numbers
// come from the caller, who must keep them apart from the other rows in the same grid.
TEditUserAccountRows::TEditUserAccountRows(QFrame *host, QGridLayout *grid, const Rows &rows)
    : QObject(host)
{
    m_leEmail = addEditUserLineEdit(host, grid, rows.email, m_lblEmail, "leEmail", "lblEmail");
    m_leExternalID = addEditUserLineEdit(host, grid, rows.externalId, m_lblExternalID,
                                         "leExternalID", "lblExternalID");

    m_lblComboAccess = addEditUserLabel(host, grid, rows.access, "lblComboAccess");
    m_comboAccess = newEditUserWidget<TComboBox>(host, "comboAccess");
    grid->addWidget(m_comboAccess, rows.access, 1);

    m_lblComboInstrument = addEditUserLabel(host, grid, rows.instrument, "lblComboInstrument");
    m_comboInstrument = newEditUserWidget<TComboBox>(host, "comboInstrument");
    grid->addWidget(m_comboInstrument, rows.instrument, 1);
    m_useInstrumentForDrills = newEditUserWidget<QCheckBox>(host, "useInstrumentForDrills");
    // This box has no label in the first column; its own text names it.
    grid->addWidget(m_useInstrumentForDrills, rows.useInstrument, 1);

    // Aligned to the top because the class table is taller than a line of text, and a centred
    // label would drift down beside it.
    m_labelClasses =
        addEditUserLabel(host, grid, rows.classes, "labelClasses", Qt::AlignLeft | Qt::AlignTop);
    m_classes = newEditUserWidget<TUserClassEditor>(host, "classes");
    grid->addWidget(m_classes, rows.classes, 1);

    m_lblApp = addEditUserLabel(host, grid, rows.programs, "lblApp");
    m_groupApp = newEditUserWidget<QFrame>(host, "groupApp");
    // Passing the frame to the layout installs it there, so hiding or showing the frame acts on
    // both boxes at once. The zero margins keep the boxes in line with the other fields of the
    // column.
    auto *apps = new QHBoxLayout(m_groupApp);
    apps->setContentsMargins(0, 0, 0, 0);
    m_cbAppVelmora = new QCheckBox(m_groupApp);
    m_cbAppVelmora->setObjectName(QStringLiteral("cbAppVelmora"));
    m_cbAppDravenix = new QCheckBox(m_groupApp);
    m_cbAppDravenix->setObjectName(QStringLiteral("cbAppDravenix"));
    apps->addWidget(m_cbAppVelmora);
    apps->addWidget(m_cbAppDravenix);
    grid->addWidget(m_groupApp, rows.programs, 1);

    m_labelOptions = addEditUserLabel(host, grid, rows.options, "labelOptions");
    // The two long options wrap where the column is narrow.
    m_cbShowCorrectFeedback = newEditUserWidget<TWrappingCheckBox>(host, "cbShowCorrectFeedback");
    m_mustChangePassword = newEditUserWidget<TWrappingCheckBox>(host, "mustChangePassword");
    grid->addWidget(m_cbShowCorrectFeedback, rows.options, 1);
    // The second option has a grid row to itself, under the first, and the options label stands
    // beside the first one only.
    grid->addWidget(m_mustChangePassword, rows.mustChange, 1);
}

// Only overwrites texts, so it can be called again after a change of language without touching
// values or selections.
void TEditUserAccountRows::retranslate()
{
    m_lblEmail->setText(TEditUserTexts::tr("email:"));
    m_lblExternalID->setText(TEditUserTexts::tr("External ID:"));
    m_lblComboAccess->setText(TEditUserTexts::tr("Access:"));
    m_lblComboInstrument->setText(TEditUserTexts::tr("Instrument:"));
    m_useInstrumentForDrills->setText(TEditUserTexts::tr("Use instrument clef(s) in drills"));
    m_labelClasses->setText(TEditUserTexts::tr("Classes:"));
    m_lblApp->setText(TEditUserTexts::tr("Programs:"));
    m_cbAppVelmora->setText(TEditUserTexts::tr("Velmora"));
    m_cbAppDravenix->setText(TEditUserTexts::tr("Dravenix"));
    m_labelOptions->setText(TEditUserTexts::tr("Options:"));
    m_cbShowCorrectFeedback->setText(TEditUserTexts::tr("Show message for correct answers"));
    m_mustChangePassword->setText(TEditUserTexts::tr("Must change password at next login"));
}

// The limits are asked for with the database given, so call this again if the editor is to work on
// another one.
void TEditUserAccountRows::setLengthLimits(const QSqlDatabase &database)
{
    setEditUserLengthLimit(m_leEmail, TUser::emailMaxLength(database));
    setEditUserLengthLimit(m_leExternalID, TUser::externalIdMaxLength(database));
}

void TEditUserAccountRows::showUser(const TUser &user)
{
    m_leEmail->setText(user.EMAIL);
    m_leExternalID->setText(user.EXTERNAL_ID);
    m_comboAccess->setCurrentValue(user.USER_ACCESS);
    // isHidden tells whether the widget itself was hidden, not whether it is on screen. The test
    // therefore also works before the editor's window is shown, when isVisible would still be
    // false.
    if (!m_comboInstrument->isHidden())
        m_comboInstrument->selectValue(user.instrumentKeyRange);
    if (!m_useInstrumentForDrills->isHidden())
        m_useInstrumentForDrills->setChecked(user.USE_INSTRUMENT_FOR_DRILLS);
    m_cbAppVelmora->setChecked(user.hasApplication(TUser::ThisApplication));
    m_cbAppDravenix->setChecked(user.hasApplication(TUser::SiblingApplication));
    m_cbShowCorrectFeedback->setChecked(user.SHOW_CORRECT_FEEDBACK);
    m_mustChangePassword->setChecked(user.MUST_CHANGE_PASSWORD);
}

// Called for one record at a time. Fields outside the single branch get the same value in each
// record passed, while those inside it would overwrite one user's own data with another's.
void TEditUserAccountRows::storeUser(TUser *user, bool single) const
{
    if (single) {
        // Blanks around the text are dropped, so a field holding only blanks is stored as an empty
        // string.
        assignUserField(user, user->EMAIL, m_leEmail->text().trimmed());
        assignUserField(user, user->EXTERNAL_ID, m_leExternalID->text().trimmed());
        // An index of -1 means that no access level is selected; the record then keeps the one it
        // has.
        if (m_comboAccess->currentIndex() >= 0)
            assignUserField(user, user->USER_ACCESS,
                            m_comboAccess->currentValue(user->USER_ACCESS));
        // A hidden box says nothing about the user, so the record's value stays.
        if (!m_cbShowCorrectFeedback->isHidden())
            assignUserField(user, user->SHOW_CORRECT_FEEDBACK,
                            m_cbShowCorrectFeedback->isChecked());
        storePrograms(user);
    }
    if (!m_mustChangePassword->isHidden())
        assignUserField(user, user->MUST_CHANGE_PASSWORD,
                        m_mustChangePassword->checkState() != Qt::Unchecked);
    if (!m_useInstrumentForDrills->isHidden())
        assignUserField(user, user->USE_INSTRUMENT_FOR_DRILLS,
                        m_useInstrumentForDrills->checkState() != Qt::Unchecked);
    // No selection gives the fallback 0, and a negative value is raised to 0: -1 is stored as 0, 3
    // as 3.
    if (!m_comboInstrument->isHidden())
        user->instrumentKeyRange = qMax(m_comboInstrument->currentValue(0), 0);
}

// Called by storeUser for a single user only. If both boxes agree with the record it returns early
// and leaves the list and its changed flag alone.
void TEditUserAccountRows::storePrograms(TUser *user) const
{
    const bool velmora = m_cbAppVelmora->isChecked();
    const bool dravenix = m_cbAppDravenix->isChecked();
    if (velmora == user->hasApplication(TUser::ThisApplication)
        && dravenix == user->hasApplication(TUser::SiblingApplication))
        return;
    user->applicationsChanged = true;
    // The list is rebuilt from the boxes, not patched. If the record has only ThisApplication and
    // the second box is ticked too, the first comparison holds and the second fails, so the list
    // becomes ThisApplication, SiblingApplication. With both boxes cleared it ends up empty.
    user->applications.clear();
    if (velmora)
        user->applications.append(TUser::ThisApplication);
    if (dravenix)
        user->applications.append(TUser::SiblingApplication);
}

// Works from the row count at the time of the call, so it has to be called again when classes are
// added or removed.
void TEditUserAccountRows::adjustClassesHeight()
{
    const int rows = m_classes->rowCount();
    // An empty table has no row 0 to measure; the minimum is reset so that no height from earlier
    // rows remains.
    if (rows == 0) {
        m_classes->setMinimumHeight(0);
        return;
    }
    // The first row's height stands for all of them. At 20 pixels a row, 2 rows give (2 + 1.5) *
    // 20 = 70 and 10 rows give (4 + 1.5) * 20 = 110. A fraction is cut off: 2 rows of 25 give 87.
    m_classes->setMinimumHeight(
        int((qMin(rows, classRowsShown) + classRowsExtra) * m_classes->rowHeight(0)));
}

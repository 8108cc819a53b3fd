/*
 * Builds a row of push buttons from a fixed table and a set of flags, and translates between a
 * live button and its flag. The constructor starts with submit and replay; a later call of
 * setDrillButtons throws the old buttons away and creates the chosen ones anew. The hash filled
 * during that rebuild serves both lookups.
 */
#include "drill/instruments/drillbuttonbox.h"

#include <QPushButton>
#include <QVariant>

namespace {

struct DrillButtonLook
{
    TDrillButtonBox::DrillButton value;
    const char *objectName;
    const char *text;
    const char *style;
};

// In the order the buttons stand in the box.
const DrillButtonLook drillButtonLooks[] = {
    {TDrillButtonBox::Submit, "btnDrillSubmit", QT_TRANSLATE_NOOP("TDrillButtonBox", "Submit"),
     "btnStart"},
    {TDrillButtonBox::Replay, "btnDrillReplay", QT_TRANSLATE_NOOP("TDrillButtonBox", "Replay"),
     "btnReplay"},
    {TDrillButtonBox::PlayAnswer, "btnDrillPlayAnswer",
     QT_TRANSLATE_NOOP("TDrillButtonBox", "Play My Answer"), "btnPlayAnswer"},
    {TDrillButtonBox::ClearAnswer, "btnDrillClearAnswer",
     QT_TRANSLATE_NOOP("TDrillButtonBox", "Clear My Answer"), "btnBlank"},
};

} // namespace

TDrillButtonBox::TDrillButtonBox(QWidget *parent) : QDialogButtonBox(Qt::Horizontal, parent)
{
    setDrillButtons(DrillButtons(Submit) | Replay);
}

void TDrillButtonBox::setDrillButtons(DrillButtons buttons)
{
    m_drillButtons = buttons;
    // removeButton only takes the button out of the box without deleting it, so the delete has to
    // follow here. The hash itself stays unchanged until the loop has ended.
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        removeButton(it.key());
        delete it.key();
    }
    m_buttons.clear();
    for (const DrillButtonLook &look : drillButtonLooks) {
        if (!buttons.testFlag(look.value))
            continue;
        auto *pushButton = new QPushButton(tr(look.text));
        pushButton->setObjectName(QLatin1String(look.objectName));
        // The property must be set before ensurePolished, because style sheet selectors on it are
        // evaluated when the button is polished.
        pushButton->setProperty("style", QString::fromLatin1(look.style));
        addButton(pushButton, AcceptRole);
        // The style sheet's least width becomes the button's minimum size,
        // below its text's width, so a narrow form would cut the text off.
        pushButton->ensurePolished();
        pushButton->setMinimumWidth(
            qMax(pushButton->minimumWidth(), pushButton->sizeHint().width()));
        m_buttons.insert(pushButton, look.value);
    }
}

QPushButton *TDrillButtonBox::button(DrillButton which) const
{
    // Searches the hash by value; a combination of flags matches no entry and gives null.
    return m_buttons.key(which, nullptr);
}

TDrillButtonBox::DrillButton TDrillButtonBox::drillButton(QAbstractButton *button) const
{
    auto *pushButton = qobject_cast<QPushButton *>(button);
    return pushButton ? m_buttons.value(pushButton, NoDrillButton) : NoDrillButton;
}

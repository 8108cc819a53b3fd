/*
 * Two spin boxes hold the ratio, and closing the window is the confirmation. The caller loads a
 * ratio with setValues and reads it back with values; in between, closeEvent runs validate and
 * either warns and keeps the window open or accepts. The limits of each number come from
 * TNotePaletteOptions, the rules between the two numbers from validate.
 */
#include "notation/view/tupletdialog.h"

#include "core/closebuttonbox.h"
#include "notation/view/notepaletteoptions.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int dialogWidth = 431;
constexpr int dialogHeight = 90;
// A title bar with only a close button, at a fixed size.
constexpr Qt::WindowFlags tupletWindowFlags = Qt::Dialog | Qt::CustomizeWindowHint
    | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

QSpinBox *ratioBox(QWidget *parent, const char *name, int value)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    // The range comes before the value because a spin box clamps to its current range. It also
    // clamps what setValues passes: 12 becomes 10 and 1 becomes 2.
    box->setRange(TNotePaletteOptions::minimumTupletValue,
                  TNotePaletteOptions::maximumTupletValue);
    box->setValue(value);
    return box;
}

} // namespace

TfrmInputTuplet::TfrmInputTuplet(QWidget *parent)
    : TKorvelForm(parent, tupletWindowFlags)
{
    setObjectName(QStringLiteral("frmInputTuplet"));
    resize(dialogWidth, dialogHeight);
    setWindowTitle(QStringLiteral(" "));

    auto *column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    auto *headingRow = new QHBoxLayout;
    headingRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("windowCaption"));
    m_caption->setProperty("style", QStringLiteral("heading1"));
    headingRow->addWidget(m_caption);
    headingRow->addStretch();
    column->addLayout(headingRow);

    auto *ratioRow = new QHBoxLayout;
    ratioRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_left = ratioBox(this, "edtLeft", TNotePaletteOptions::defaultTupletLeft);
    m_separator = new QLabel(this);
    m_separator->setObjectName(QStringLiteral("LMDSimpleLabel1"));
    QFont bold = m_separator->font();
    bold.setWeight(QFont::Bold);
    m_separator->setFont(bold);
    m_right = ratioBox(this, "edtRight", TNotePaletteOptions::defaultTupletRight);
    ratioRow->addWidget(m_left);
    ratioRow->addWidget(m_separator);
    ratioRow->addWidget(m_right);
    ratioRow->addStretch();
    column->addLayout(ratioRow);
    // Close takes the ratio as closing the window does.
    addCloseButtonBox(this);

    QMetaObject::connectSlotsByName(this);
    // Sets the texts of both labels, so it has to follow their creation.
    retranslate();
}

void TfrmInputTuplet::setValues(int left, int right)
{
    m_left->setValue(left);
    m_right->setValue(right);
}

void TfrmInputTuplet::values(int &left, int &right) const
{
    left = m_left->value();
    right = m_right->value();
}

// Both limits are inclusive and multiply instead of halving, which avoids rounding. 6:3 and 3:6
// pass; 7:3 fails because 6 < 7, and 3:7 fails because 7 > 6, though 7 / 2 in integers is 3 and
// would let it through.
QString TfrmInputTuplet::validate() const
{
    const int left = m_left->value();
    const int right = m_right->value();
    if (2 * right < left)
        return tr("Left cannot be higher than twice right.");
    // Half of right above left, in whole numbers.
    if (right > 2 * left)
        return tr("Left cannot be lower than half right.");
    if (left == right)
        return tr("Left cannot be the same as right.");
    return QString();
}

void TfrmInputTuplet::closeEvent(QCloseEvent *event)
{
    const QString error = validate();
    if (!error.isEmpty()) {
        showWarning(error);
        event->ignore();
        return;
    }
    // Closing the window is the way out, and with a valid ratio it accepts.
    accept();
    // The base handler comes after accept() because QDialog's own close handling rejects a dialog
    // that is still visible.
    TKorvelForm::closeEvent(event);
}

void TfrmInputTuplet::retranslate()
{
    setWindowTitle(QCoreApplication::translate("frmInputTuplet", "Input tuplet"));
    m_caption->setText(QCoreApplication::translate("frmInputTuplet", "Tuplet"));
    m_separator->setText(QCoreApplication::translate("frmInputTuplet", ":"));
}

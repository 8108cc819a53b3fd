/*
 * Registers the form's numbered buttons in one group under their element codes, so the group
 * serves both the lookup by element and the signal, passed on as elementClicked. The group spans
 * both pages, and setSimple() changes only the page shown, not the checked button.
 */
#include "editors/selectors/selectrhythmelementsbtn.h"

#include "theory/catalogues/rhythmelementcodes.h"

#include "ui_selectrhythmelementsbtn.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPushButton>
#include <QStyle>

namespace {

// The size asked of a picture, larger than any of them.
const QSize requestedIconSize(100, 100);

} // namespace

TSelectRhythmElementsBtn::TSelectRhythmElementsBtn(QWidget *parent)
    : QWidget(parent), ui(new Ui::formSelectRhythmElementsBtn)
{
    ui->setupUi(this);
    ui->stackedWidget->setCurrentWidget(ui->pageSimple);
    for (int element = 0; element < RhythmElementCount; ++element) {
        // Whichever page holds it, each code needs a button with its number in the form.
        auto *button = findChild<QPushButton *>(QStringLiteral("elementButton%1").arg(element));
        Q_ASSERT(button);
        m_buttons.addButton(button, element);
    }
    connect(&m_buttons, &QButtonGroup::idClicked, this,
            &TSelectRhythmElementsBtn::elementClicked);

    const qreal ratio = qApp->devicePixelRatio();
    for (int element = 0; element < RhythmElementCount; ++element) {
        QAbstractButton *button = m_buttons.button(element);
        button->setText(QString());
        const QIcon icon(QStringLiteral(":/topics/v_rhyele/element_%1.png").arg(element));
        // A button without a picture also skips the steps below that make it checkable.
        if (icon.isNull())
            continue;
        const QSize actual = icon.actualSize(requestedIconSize, QIcon::Normal, QIcon::Off);
        // At a ratio of 2 an actual size of 90 by 60 becomes an icon size of 45 by 30.
        button->setIconSize(QSize(qRound(actual.width() / ratio), qRound(actual.height() / ratio)));
        button->setIcon(icon);
        button->setCheckable(true);
        button->setChecked(false);
        // A click on the pad then leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        style()->unpolish(button);
        style()->polish(button);
    }
}

TSelectRhythmElementsBtn::~TSelectRhythmElementsBtn() = default;

void TSelectRhythmElementsBtn::setSimple(bool simple)
{
    ui->stackedWidget->setCurrentWidget(simple ? ui->pageSimple : ui->pageCompound);
}

bool TSelectRhythmElementsBtn::isSimpleShown() const
{
    return ui->stackedWidget->currentWidget() == ui->pageSimple;
}

void TSelectRhythmElementsBtn::setChecked(int element)
{
    if (QAbstractButton *button = m_buttons.button(element))
        button->setChecked(true);
}

void TSelectRhythmElementsBtn::uncheckAll()
{
    // Left to the group, because an exclusive group ignores setChecked(false) on its checked
    // button.
    m_buttons.uncheckAll();
}

void TSelectRhythmElementsBtn::setElementEnabled(int element, bool enabled)
{
    if (QAbstractButton *button = m_buttons.button(element))
        button->setEnabled(enabled);
}

QAbstractButton *TSelectRhythmElementsBtn::elementButton(int element) const
{
    return m_buttons.button(element);
}

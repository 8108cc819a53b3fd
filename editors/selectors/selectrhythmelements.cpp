/*
 * Gathers the form's numbered check boxes and labels into two lists indexed by element code, which
 * the other methods use instead of object names. A user's click runs elementClicked(), which
 * applies the triplet coupling first and then emits the element's number; setChecked() bypasses
 * both. The pictures wait for the first showEvent().
 */
#include "editors/selectors/selectrhythmelements.h"

#include "core/formutilities.h"
#include "theory/catalogues/rhythmelementcodes.h"

#include "ui_selectrhythmelements.h"

#include <QCheckBox>
#include <QLabel>
#include <QPixmap>

namespace {

// From this device pixel ratio on, the double-resolution pictures.
constexpr qreal denseRatio = 2.0;

} // namespace

TSelectRhythmElements::TSelectRhythmElements(QWidget *parent)
    : QWidget(parent), ui(new Ui::formSelectRhythmElements)
{
    ui->setupUi(this);
    for (int element = 0; element < RhythmElementCount; ++element) {
        // The form must number its boxes and labels from 0 without a gap. Both lists grow in step,
        // so a box and its label share an index.
        auto *box = findChild<QCheckBox *>(QStringLiteral("elementCheck%1").arg(element));
        auto *label = findChild<QLabel *>(QStringLiteral("elementLabel%1").arg(element));
        Q_ASSERT(box && label);
        box->setText(QString());
        label->setText(QString());
        connect(box, &QCheckBox::clicked, this, &TSelectRhythmElements::elementClicked);
        m_boxes.append(box);
        m_labels.append(label);
    }
    ui->tabWidget->setCurrentIndex(0);
}

TSelectRhythmElements::~TSelectRhythmElements() = default;

QCheckBox *TSelectRhythmElements::elementBox(int element) const
{
    return m_boxes.value(element);
}

QLabel *TSelectRhythmElements::elementLabel(int element) const
{
    return m_labels.value(element);
}

void TSelectRhythmElements::setChecked(int element, bool checked)
{
    if (QCheckBox *box = elementBox(element))
        box->setChecked(checked);
}

bool TSelectRhythmElements::isChecked(int element) const
{
    const QCheckBox *box = elementBox(element);
    return box && box->isChecked();
}

void TSelectRhythmElements::setNoTripletCoupling(bool off)
{
    m_noTripletCoupling = off;
}

int TSelectRhythmElements::simpleCheckedCount() const
{
    return checkedCount(true);
}

int TSelectRhythmElements::compoundCheckedCount() const
{
    return checkedCount(false);
}

int TSelectRhythmElements::checkedCount(bool simple) const
{
    int count = 0;
    for (int element = 0; element < RhythmElementCount; ++element) {
        if (rhythmElementIsSimple(element) == simple && isChecked(element))
            ++count;
    }
    return count;
}

// The triplet wins when both are checked; the box that lost stays
// disabled until a click finds neither checked.
void TSelectRhythmElements::applyTripletCoupling()
{
    // Returns whether the winner is checked. Clearing the loser with setChecked() emits no clicked
    // signal, so elementClicked() is not entered again.
    const auto exclude = [this](int winner, int loser) {
        if (!m_boxes.at(winner)->isChecked())
            return false;
        m_boxes.at(loser)->setEnabled(false);
        m_labels.at(loser)->setEnabled(false);
        m_boxes.at(loser)->setChecked(false);
        return true;
    };
    // The order gives the triplet its precedence: the second call runs only if 7 is unchecked, so
    // with 7 and 10 both checked, 10 is cleared.
    if (exclude(tripletElement, threeQuaversElement) || exclude(threeQuaversElement, tripletElement))
        return;
    for (int element : {tripletElement, threeQuaversElement}) {
        m_boxes.at(element)->setEnabled(true);
        m_labels.at(element)->setEnabled(true);
    }
}

void TSelectRhythmElements::elementClicked()
{
    if (!m_noTripletCoupling)
        applyTripletCoupling();
    const QString name = sender() ? sender()->objectName() : QString();
    // The number is read back from the sender's object name: elementCheck7 ends in one digit and
    // gives 7, elementCheck10 ends in two and gives 10. Codes must therefore stay below 100.
    const int length = name.size() >= 2 && name.at(name.size() - 2).isDigit() ? 2 : 1;
    emit customElementClicked(name.right(length).toInt());
}

void TSelectRhythmElements::showEvent(QShowEvent *event)
{
    if (!m_imagesLoaded) {
        // Set before loading, so a later show does not retry a picture that failed to load.
        m_imagesLoaded = true;
        for (int element = 0; element < RhythmElementCount; ++element) {
            const QString suffix =
                devicePixelRatioOf(this) >= denseRatio ? QStringLiteral("@2x") : QString();
            QPixmap picture;
            if (picture.load(
                    QStringLiteral(":/topics/v_rhyele/element_%1%2.png").arg(element).arg(suffix)))
                m_labels.at(element)->setPixmap(picture);
        }
    }
    QWidget::showEvent(event);
}

#include "student/dinsrecinfowidget.h"

#include "core/base/numberhelpers.h"
#include "core/i18nsystem.h"
#include "core/updatesblocker.h"
#include "sound/audiosystem.h"
#include "theory/catalogues/instrumentdata.h"
#include "ui_dinsrecinfowidget.h"

#include <QTimer>

namespace {

constexpr int kNoSampledInstrument = 0;
// Time for the page to place the widget in its window, whose pixel ratio
// decides which picture file is loaded.
constexpr int kPlacedDelayMs = 10;
constexpr float kFullGain = 1.0f;

// The picture of an instrument in the lesson pack of the current language.
QString pictureFile(const QString &imageName)
{
    return Ti18nSystem::instance()->lessonRoot() + QStringLiteral("images/instruments/") + imageName
           + QStringLiteral(".png");
}

} // namespace

TDInsRecInfoWidget::TDInsRecInfoWidget(QWidget *parent)
    : QFrame(parent), ui(new Ui::TDInsRecInfoWidget)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("TDInsRecInfoWidget"));
    connect(ui->image, &TLabelWidget::clicked, this, &TDInsRecInfoWidget::on_btnPlay_clicked);
    fillList();
    QTimer::singleShot(kPlacedDelayMs, this,
                       &TDInsRecInfoWidget::on_instrumentList_currentItemChanged);
}

TDInsRecInfoWidget::~TDInsRecInfoWidget() = default;

QString TDInsRecInfoWidget::insNumbers() const
{
    return intVectorToString(m_numbers);
}

void TDInsRecInfoWidget::setInsNumbers(const QString &text)
{
    const TInstrumentList &instruments = instrumentData().instruments;
    m_numbers.clear();
    for (int number : intVectorFromString(text)) {
        if (instruments.findInstrument(number))
            m_numbers.append(number);
    }
    fillList();
}

void TDInsRecInfoWidget::fillList()
{
    TListWidget *list = ui->instrumentList;
    const TUpdatesBlocker blocker(list);
    list->clear();
    TInstrumentList shown;
    if (m_numbers.isEmpty())
        TInstrumentList::fillWithSamples(instrumentData().instruments, shown);
    else
        instrumentData().instrumentsByNumbers(shown, m_numbers.toList());
    for (const TInstrument *instrument : qAsConst(shown))
        list->addItem(instrument->name, instrument->INSTRUMENT_NUM);
    list->selectRow(0);
    on_instrumentList_currentItemChanged();
}

const TInstrument *TDInsRecInfoWidget::currentInstrument() const
{
    return instrumentData().instruments.findInstrument(
        ui->instrumentList->currentValue(kNoSampledInstrument));
}

void TDInsRecInfoWidget::on_instrumentList_currentItemChanged()
{
    const TInstrument *instrument = currentInstrument();
    if (!instrument)
        return;
    if (!instrument->IMAGE_NAME.isEmpty()) {
        ui->image->setImageName(pictureFile(instrument->IMAGE_NAME));
        return;
    }
    // Forgets the last picture's name too, so that a later show does not
    // load it again.
    ui->image->setImageName(QString());
    ui->image->setText(tr("No image available"));
}

void TDInsRecInfoWidget::on_btnPlay_clicked()
{
    TAudioSystem *sound = TAudioSystem::instance();
    sound->midiPlay.stop();
    const TInstrument *instrument = currentInstrument();
    if (!instrument)
        return;
    if (instrument->sampleData(instrument->randomSampleNumber(), m_sample))
        sound->playSoundData(m_sample, nullptr, false, kFullGain);
}

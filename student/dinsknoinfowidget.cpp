#include "student/dinsknoinfowidget.h"

#include "core/base/numberhelpers.h"
#include "core/updatesblocker.h"
#include "theory/catalogues/instrumentdata.h"
#include "ui_dinsknoinfowidget.h"

namespace {

constexpr int kNoAnsweringInstrument = 0;

} // namespace

TDInsKnoInfoWidget::TDInsKnoInfoWidget(QWidget *parent)
    : QGroupBox(parent), ui(new Ui::TDInsKnoInfoWidget)
{
    ui->setupUi(this);
    m_answers = {ui->answerWhatFamily,   ui->answerHowSounded,     ui->answerWhatClef,
                 ui->answerWhatShape,    ui->answerHowPitched,     ui->answerHowHeld,
                 ui->answerWhatMaterial, ui->answerHowManyStrings, ui->answerWhatTuning};
    fillList();
}

TDInsKnoInfoWidget::~TDInsKnoInfoWidget() = default;

QString TDInsKnoInfoWidget::insNumbers() const
{
    return intVectorToString(m_numbers);
}

void TDInsKnoInfoWidget::setInsNumbers(const QString &text)
{
    const TInstrumentList &instruments = instrumentData().instruments;
    m_numbers.clear();
    for (int number : intVectorFromString(text)) {
        if (instruments.findInstrument(number))
            m_numbers.append(number);
    }
    fillList();
}

void TDInsKnoInfoWidget::fillList()
{
    TListWidget *list = ui->instrumentList;
    const TUpdatesBlocker blocker(list);
    list->clear();
    TInstrumentList shown;
    if (m_numbers.isEmpty())
        TInstrumentList::fillWithKnowledge(instrumentData().instruments, shown);
    else
        instrumentData().instrumentsByNumbers(shown, m_numbers.toList());
    for (const TInstrument *instrument : qAsConst(shown))
        list->addItem(instrument->name, instrument->INSTRUMENT_NUM);
    list->selectRow(0);
    on_instrumentList_currentItemChanged();
}

void TDInsKnoInfoWidget::on_instrumentList_currentItemChanged()
{
    const TInstrumentData &catalogue = instrumentData();
    const TInstrument *instrument = catalogue.instruments.findInstrument(
        ui->instrumentList->currentValue(kNoAnsweringInstrument));
    if (!instrument)
        return;
    for (int question = 0; question < TInstrument::QuestionCount; ++question) {
        const int answer = instrument->knowledge.at(size_t(question));
        QString text;
        if (answer < 0) {
            text = tr(" --- ");
        } else if (const TInstrumentQuestion *asked = catalogue.questions.value(question)) {
            // A row naming an answer the question lacks shows nothing.
            text = asked->answers.value(answer);
        }
        m_answers.at(size_t(question))->setText(text);
    }
}

#include "sound/audio/amlevelsdelegate.h"

#include "sound/audio/aminfomodel.h"
#include "sound/audio/tonegen.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>

namespace {

constexpr int kLevelsHighestNote = 120;
constexpr int kLevelsMaxAmplitude = 100;
constexpr double kLevelsMaxFactor = 100.0;

QComboBox *levelsComboBox(QWidget *parent, const QStringList &items)
{
    auto *box = new QComboBox(parent);
    box->addItems(items);
    return box;
}

} // namespace

AMLevelsDelegate::AMLevelsDelegate(QObject *parent)
    : QItemDelegate(parent),
      freqTypeNames(TToneGen::frequencyTypeNames()),
      waveNames(TToneGen::waveformNames())
{
    for (int note = 0; note <= kLevelsHighestNote; ++note)
        noteNames << TToneGen::noteNameOf(note);
}

bool AMLevelsDelegate::isMultiplierRow(const QModelIndex &index)
{
    const QModelIndex type = index.siblingAtColumn(TAMInfoModel::FrequencyTypeColumn);
    return type.data(Qt::EditRole).toInt() == 1;
}

QWidget *AMLevelsDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    switch (index.column()) {
    case TAMInfoModel::AmplitudeColumn: {
        auto *spin = new QSpinBox(parent);
        spin->setRange(0, kLevelsMaxAmplitude);
        return spin;
    }
    case TAMInfoModel::FrequencyColumn:
        if (isMultiplierRow(index)) {
            auto *spin = new QDoubleSpinBox(parent);
            spin->setRange(0.0, kLevelsMaxFactor);
            return spin;
        }
        return levelsComboBox(parent, noteNames);
    case TAMInfoModel::FrequencyTypeColumn:
        return levelsComboBox(parent, freqTypeNames);
    case TAMInfoModel::WaveformColumn:
        return levelsComboBox(parent, waveNames);
    default:
        return QItemDelegate::createEditor(parent, option, index);
    }
}

void AMLevelsDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (index.column() < TAMInfoModel::AmplitudeColumn
        || index.column() > TAMInfoModel::WaveformColumn) {
        QItemDelegate::setEditorData(editor, index);
        return;
    }
    // The editor is the one createEditor made for the cell; each kind takes
    // the value it shows.
    if (auto *spin = qobject_cast<QSpinBox *>(editor))
        spin->setValue(index.data(Qt::DisplayRole).toInt());
    else if (auto *factor = qobject_cast<QDoubleSpinBox *>(editor))
        factor->setValue(index.data(Qt::DisplayRole).toString().toDouble());
    else if (auto *box = qobject_cast<QComboBox *>(editor))
        box->setCurrentIndex(index.data(Qt::EditRole).toInt());
}

void AMLevelsDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const
{
    if (index.column() < TAMInfoModel::AmplitudeColumn
        || index.column() > TAMInfoModel::WaveformColumn) {
        QItemDelegate::setModelData(editor, model, index);
        return;
    }
    if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
        spin->interpretText();
        model->setData(index, spin->value(), Qt::EditRole);
    } else if (auto *factor = qobject_cast<QDoubleSpinBox *>(editor)) {
        factor->interpretText();
        model->setData(index, float(factor->value()), Qt::EditRole);
    } else if (auto *box = qobject_cast<QComboBox *>(editor)) {
        // A list without a current entry (a value it does not hold, such
        // as a note above its range) leaves the value as it is.
        if (box->currentIndex() >= 0)
            model->setData(index, box->currentIndex(), Qt::EditRole);
    }
}

void AMLevelsDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const
{
    if (index.column() >= TAMInfoModel::AmplitudeColumn
        && index.column() <= TAMInfoModel::WaveformColumn)
        editor->setGeometry(option.rect);
    else
        QItemDelegate::updateEditorGeometry(editor, option, index);
}

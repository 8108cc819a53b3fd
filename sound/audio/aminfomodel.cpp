#include "sound/audio/aminfomodel.h"

#include <limits>

namespace {

constexpr int kInfoColumnCount = 4;

// The note number of a note row; a value beyond int's range keeps to it.
int infoNoteNumber(float frequency)
{
    return int(qBound(double(std::numeric_limits<int>::min()), double(frequency),
                      double(std::numeric_limits<int>::max())));
}

} // namespace

TAMInfoModel::TAMInfoModel(TToneGen::Partial *rows, QObject *parent)
    : QAbstractTableModel(parent), m_partials(rows)
{
}

int TAMInfoModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : TToneGen::kPartialCount;
}

int TAMInfoModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kInfoColumnCount;
}

bool TAMInfoModel::inTable(const QModelIndex &index) const
{
    return index.isValid() && index.row() < rowCount() && index.column() < columnCount();
}

QVariant TAMInfoModel::data(const QModelIndex &index, int role) const
{
    if (!inTable(index) || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    const TToneGen::Partial &partial = m_partials[index.row()];
    const bool display = role == Qt::DisplayRole;
    switch (index.column()) {
    case AmplitudeColumn:
        return int(partial.amplitude);
    case FrequencyColumn:
        if (partial.multiplier)
            return display ? QVariant(QStringLiteral("%1").arg(double(partial.frequency)))
                           : QVariant(partial.frequency);
        return display ? QVariant(TToneGen::noteNameOf(infoNoteNumber(partial.frequency)))
                       : QVariant(infoNoteNumber(partial.frequency));
    case FrequencyTypeColumn:
        return display ? QVariant(TToneGen::frequencyTypeNames().at(partial.multiplier ? 1 : 0))
                       : QVariant(partial.multiplier ? 1 : 0);
    default:
        return display ? QVariant(TToneGen::waveformNames().value(partial.waveform))
                       : QVariant(partial.waveform);
    }
}

bool TAMInfoModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!inTable(index) || role != Qt::EditRole)
        return QAbstractTableModel::setData(index, value, role);
    TToneGen::Partial &partial = m_partials[index.row()];
    switch (index.column()) {
    case AmplitudeColumn:
        partial.amplitude = qint16(value.toInt());
        break;
    case FrequencyColumn:
        partial.frequency = float(value.toDouble());
        break;
    case FrequencyTypeColumn:
        partial.multiplier = value.toBool();
        break;
    default:
        partial.waveform = value.toInt();
        break;
    }
    emit dataChanged(index, index);
    return true;
}

QVariant TAMInfoModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return section == 0 ? QVariant(QStringLiteral("Base")) : QVariant(section);
    switch (section) {
    case AmplitudeColumn:
        return QStringLiteral("Amp%");
    case FrequencyColumn:
        return QStringLiteral("Frequency");
    case FrequencyTypeColumn:
        return QStringLiteral("Freq. type");
    case WaveformColumn:
        return QStringLiteral("Wave form");
    default:
        return QVariant();
    }
}

Qt::ItemFlags TAMInfoModel::flags(const QModelIndex &index) const
{
    // The fundamental is always a note number.
    if (!index.isValid() || (index.row() == 0 && index.column() == FrequencyTypeColumn))
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

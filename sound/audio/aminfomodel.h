#ifndef SOUND_AUDIO_AMINFOMODEL_H
#define SOUND_AUDIO_AMINFOMODEL_H

#include "sound/audio/tonegen.h"

#include <QAbstractTableModel>

// The nine partial rows of a tone generator as a table to edit by hand,
// changed in place: amplitude, frequency (a note name or a factor),
// frequency type and wave form. The fundamental's frequency type is fixed.
class TAMInfoModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { AmplitudeColumn = 0, FrequencyColumn, FrequencyTypeColumn, WaveformColumn };

    // rows: the generator's nine rows, not owned.
    TAMInfoModel(TToneGen::Partial *rows, QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    bool inTable(const QModelIndex &index) const;

    TToneGen::Partial *m_partials;
};

#endif // SOUND_AUDIO_AMINFOMODEL_H

#ifndef SOUND_AUDIO_AMLEVELSDELEGATE_H
#define SOUND_AUDIO_AMLEVELSDELEGATE_H

#include <QItemDelegate>
#include <QStringList>

// The cell editors of a tone generator's partial table: a spin box for the
// amplitude, for the frequency a note list or, in a multiplier row, a
// factor, and lists of the frequency types and wave forms.
class AMLevelsDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit AMLevelsDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    // Whether the index's row gives its frequency as a factor.
    static bool isMultiplierRow(const QModelIndex &index);

    QStringList freqTypeNames;
    // By MIDI note number, C0 to C10.
    QStringList noteNames;
    QStringList waveNames;
};

#endif // SOUND_AUDIO_AMLEVELSDELEGATE_H

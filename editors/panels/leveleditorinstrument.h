#ifndef EDITORS_PANELS_LEVELEDITORINSTRUMENT_H
#define EDITORS_PANELS_LEVELEDITORINSTRUMENT_H

#include "core/base/busyflag.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class TInstrument;
class TInstrumentList;

namespace Ui {
class formLevelEditorInstrument;
}

// Chooses a set of instruments family by family: the families that offer
// an instrument on the left, the chosen family's instruments not yet
// included beside them, and the included instruments on the right. An
// instrument of two families is offered under both.
class TLevelEditorInstrument : public QWidget
{
    Q_OBJECT

public:
    explicit TLevelEditorInstrument(QWidget *parent = nullptr);
    ~TLevelEditorInstrument() override;

    // The offered instruments are borrowed and must outlive the panel.
    void load(const TInstrumentList &offered, const TInstrumentList &included);
    // Empties instruments and fills it with the catalogue's instruments of
    // the included rows; numbers the catalogue lacks are skipped.
    void store(TInstrumentList &instruments) const;

private slots:
    void on_btnInclude_clicked();
    void on_btnExclude_clicked();
    void on_groupList_currentRowChanged(int row);

private:
    struct Family
    {
        int number = 0;
        QString name;
        QList<const TInstrument *> instruments;
    };

    // Offers the family's instruments that are not included; row -1 offers
    // nothing.
    void showFamily(int row);
    void updateButtons();

    std::unique_ptr<Ui::formLevelEditorInstrument> ui;
    QList<Family> m_families;
    TBusyFlag m_updating;
};

#endif // EDITORS_PANELS_LEVELEDITORINSTRUMENT_H

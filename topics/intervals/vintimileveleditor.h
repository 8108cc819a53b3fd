#ifndef TOPICS_INTERVALS_VINTIMILEVELEDITOR_H
#define TOPICS_INTERVALS_VINTIMILEVELEDITOR_H

#include "editors/leveleditor.h"

#include <memory>

class TVIntImiLevel;

namespace Ui {
class TVIntImiEditForm;
}

// The teacher's page for an interval-imitation level: the interval grid
// with its Harmonic column, the orders in which harmonic intervals may be
// sung back (open only while a harmonic interval is ticked), the options to
// show the interval's name and to start on natural notes, and the range and
// starting-note dialog.
class TVIntImiLevelEditor : public TLevelEditor
{
    Q_OBJECT

public:
    explicit TVIntImiLevelEditor(QWidget *parent);
    ~TVIntImiLevelEditor() override;

    void retranslate() override;
    void loadLevel() override;
    void storeLevel() override;

private slots:
    void on_intervals_intervalChanged();
    void on_btnRangeStartNote_clicked();

private:
    // The edited level as this topic's level; null without one.
    TVIntImiLevel *imitationLevel() const;
    void enableDirections();

    std::unique_ptr<Ui::TVIntImiEditForm> ui;
};

#endif // TOPICS_INTERVALS_VINTIMILEVELEDITOR_H

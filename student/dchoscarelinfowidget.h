#ifndef STUDENT_DCHOSCARELINFOWIDGET_H
#define STUDENT_DCHOSCARELINFOWIDGET_H

#include <QGroupBox>

#include <memory>

namespace Ui {
class TDChoScaRelInfoWidget;
}

class QListWidgetItem;

// The chord-scale browser of a lesson page: the chords that have related
// scales, and for the selected one the chord on one staff and each of its
// scales, from middle C, as a named staff of a second notation. A click on
// the chord plays it, a click on a scale's staff plays that scale.
class TDChoScaRelInfoWidget : public QGroupBox
{
    Q_OBJECT

public:
    explicit TDChoScaRelInfoWidget(QWidget *parent = nullptr);
    ~TDChoScaRelInfoWidget() override;

private slots:
    void on_chordList_currentItemChanged(QListWidgetItem *current);

private:
    void fillList();

    std::unique_ptr<Ui::TDChoScaRelInfoWidget> ui;
};

#endif // STUDENT_DCHOSCARELINFOWIDGET_H

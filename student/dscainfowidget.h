#ifndef STUDENT_DSCAINFOWIDGET_H
#define STUDENT_DSCAINFOWIDGET_H

#include <QGroupBox>
#include <QList>
#include <QVector>

#include <memory>

class TMidiPlayNote;

namespace Ui {
class TDScaInfoWidget;
}

// The scale browser of a lesson page: a list of scales, all of the
// catalogue or those the page names, and for the selected one its
// description and its notes on a staff, ascending, descending or both ways,
// with the steps between neighbouring notes written under them. A click on
// the staff plays the notes shown.
class TDScaInfoWidget : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString scaleNumbers READ scaleNumbers WRITE setScaleNumbers DESIGNABLE true
                   SCRIPTABLE true STORED true)

public:
    explicit TDScaInfoWidget(QWidget *parent = nullptr);
    ~TDScaInfoWidget() override;

    // The scales the page lists, comma-separated; empty for all. Numbers
    // without a scale are dropped when written.
    QString scaleNumbers() const;
    void setScaleNumbers(const QString &text);

private slots:
    void update_scale();
    void on_notation_Clicked();

private:
    void fillList();
    // Writes the step between each pair of neighbouring notes of the staff
    // into the cells under it.
    void labelSteps(const QList<TMidiPlayNote> &notes);

    std::unique_ptr<Ui::TDScaInfoWidget> ui;
    QVector<int> m_numbers;
};

#endif // STUDENT_DSCAINFOWIDGET_H

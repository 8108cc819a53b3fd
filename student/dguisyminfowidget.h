#ifndef STUDENT_DGUISYMINFOWIDGET_H
#define STUDENT_DGUISYMINFOWIDGET_H

#include <QGroupBox>

#include <memory>

namespace Ui {
class TDGuiSymInfoWidget;
}

class QListWidgetItem;

// The guitar chord shapes of a lesson page: every shape by its chord name,
// and the selected one drawn as a chord box.
class TDGuiSymInfoWidget : public QGroupBox
{
    Q_OBJECT

public:
    explicit TDGuiSymInfoWidget(QWidget *parent = nullptr);
    ~TDGuiSymInfoWidget() override;

private slots:
    void on_symbolList_currentItemChanged(QListWidgetItem *current);

private:
    std::unique_ptr<Ui::TDGuiSymInfoWidget> ui;
};

#endif // STUDENT_DGUISYMINFOWIDGET_H

#ifndef STUDENT_DSCAHOMKEYINFOWIDGET_H
#define STUDENT_DSCAHOMKEYINFOWIDGET_H

#include <QGroupBox>

#include <memory>

namespace Ui {
class TDScaHomKeyInfoWidget;
}

// The home keys of the scales and modes, for a lesson page: the list of
// those drawn from another scale and, for the selected one, its source
// scale and the degree of it the mode starts on, on two staves: the mode
// with its first note marked, the source scale with the note of that degree
// marked.
class TDScaHomKeyInfoWidget : public QGroupBox
{
    Q_OBJECT

public:
    explicit TDScaHomKeyInfoWidget(QWidget *parent = nullptr);
    ~TDScaHomKeyInfoWidget() override;

private slots:
    void on_scaleList_currentRowChanged();

private:
    void fillList();

    std::unique_ptr<Ui::TDScaHomKeyInfoWidget> ui;
};

#endif // STUDENT_DSCAHOMKEYINFOWIDGET_H

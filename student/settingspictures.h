#ifndef STUDENT_SETTINGSPICTURES_H
#define STUDENT_SETTINGSPICTURES_H

#include <QWidget>

class QGroupBox;
class QRadioButton;

// Which picture follows an answer: a tick or a cross only, or one chosen
// at random from the full selection. A choice goes at once into the
// program settings, marking them modified.
class TSettingsPictures : public QWidget
{
    Q_OBJECT

public:
    explicit TSettingsPictures(QWidget *parent = nullptr);

    void loadSettings();

    QRadioButton *tickCrossButton() const { return m_pictureTickCross; }
    QRadioButton *allButton() const { return m_pictureAll; }

private slots:
    void on_pictureTickCross_clicked();
    void on_pictureAll_clicked();

private:
    void setupUi();
    void retranslate();
    void storeResultPicture(int value);

    bool m_loading = false;
    QGroupBox *m_groupBoxOuter = nullptr;
    QRadioButton *m_pictureTickCross = nullptr;
    QRadioButton *m_pictureAll = nullptr;
};

#endif // STUDENT_SETTINGSPICTURES_H

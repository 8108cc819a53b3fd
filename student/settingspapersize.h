#ifndef STUDENT_SETTINGSPAPERSIZE_H
#define STUDENT_SETTINGSPAPERSIZE_H

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QRadioButton;
class TCheckBoxWrap;

// How reports are printed: on Letter or A4, on endless paper, and whether
// a user shows as the login name only. Each change goes at once into the
// program settings, marking them modified.
class TSettingsPaperSize : public QWidget
{
    Q_OBJECT

public:
    explicit TSettingsPaperSize(QWidget *parent = nullptr);

    // A4 only for exactly "A4"; every other name shows Letter.
    void setPaperName(const QString &name);
    void setEndlessPage(bool endless);
    void setOnlyLoginName(bool onlyLoginName);
    bool isOnlyLoginName() const;

    QRadioButton *letterButton() const { return m_paperLetter; }
    QRadioButton *a4Button() const { return m_paperA4; }
    QCheckBox *endlessPageBox() const { return m_endlessPage; }
    TCheckBoxWrap *onlyLoginNameBox() const { return m_onlyLoginName; }

public slots:
    void scrapeSettings();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setupUi();
    void retranslate();

    bool m_loading = true;
    QGroupBox *m_groupBoxOuter = nullptr;
    QRadioButton *m_paperLetter = nullptr;
    QRadioButton *m_paperA4 = nullptr;
    QCheckBox *m_endlessPage = nullptr;
    QGroupBox *m_groupBox = nullptr;
    TCheckBoxWrap *m_onlyLoginName = nullptr;
};

#endif // STUDENT_SETTINGSPAPERSIZE_H

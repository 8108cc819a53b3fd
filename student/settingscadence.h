#ifndef STUDENT_SETTINGSCADENCE_H
#define STUDENT_SETTINGSCADENCE_H

#include <QWidget>

class QGroupBox;
class QRadioButton;

// The cadence naming choice: UK names, US names with "perfect authentic" or
// US names with "authentic". A click writes LANG_CADENCE into the program
// settings and marks them changed.
class TSettingsCadence : public QWidget
{
    Q_OBJECT

public:
    enum CadenceNames { UkNames = 0, UsPerfectAuthentic = 1, UsAuthentic = 2 };

    explicit TSettingsCadence(QWidget *parent = nullptr);

    // UkNames also while no button is checked.
    int value() const;
    // A value outside the three names leaves every button unchecked.
    void setValue(int names);
    void retranslate();

    QRadioButton *ukButton() const { return m_cadenceUk; }
    QRadioButton *usPerfectAuthenticButton() const { return m_cadenceUsPerfAuth; }
    QRadioButton *usAuthenticButton() const { return m_cadenceUsAuth; }

private slots:
    void on_cadence_uk_clicked();
    void on_cadence_us_perf_auth_clicked();
    void on_cadence_us_auth_clicked();

private:
    void storeValue();

    QGroupBox *m_groupBoxOuter;
    QRadioButton *m_cadenceUk;
    QRadioButton *m_cadenceUsPerfAuth;
    QRadioButton *m_cadenceUsAuth;
};

#endif // STUDENT_SETTINGSCADENCE_H

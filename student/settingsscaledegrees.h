#ifndef STUDENT_SETTINGSSCALEDEGREES_H
#define STUDENT_SETTINGSSCALEDEGREES_H

#include <QWidget>

class QGroupBox;
class QRadioButton;

// The scale-degree naming choice: names, ordinals or numbers. It belongs to
// the terminology pages but stores nothing: the settings row always holds
// the names.
class TSettingsScaleDegrees : public QWidget
{
    Q_OBJECT

public:
    enum DegreeNames { AlphaNames = 0, OrdinalNames = 1, Numbers = 2 };

    explicit TSettingsScaleDegrees(QWidget *parent = nullptr);

    // OrdinalNames also while no button is checked.
    int value() const;
    void setValue(int names);

    QRadioButton *alphaNameButton() const { return m_alphaName; }
    QRadioButton *ordinalNameButton() const { return m_ordinalName; }
    QRadioButton *numberButton() const { return m_number; }

private slots:
    void on_scadeg_alphaName_clicked();
    void on_scadeg_ordinalName_clicked();
    void on_scadeg_number_clicked();

private:
    QGroupBox *m_groupBoxOuter;
    QRadioButton *m_alphaName;
    QRadioButton *m_ordinalName;
    QRadioButton *m_number;
};

#endif // STUDENT_SETTINGSSCALEDEGREES_H

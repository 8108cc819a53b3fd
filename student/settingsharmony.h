#ifndef STUDENT_SETTINGSHARMONY_H
#define STUDENT_SETTINGSHARMONY_H

#include <QWidget>

class QGroupBox;
class QRadioButton;

// The chord-progression symbol choice: figured bass or letters. A click
// writes LANG_CHOPRO into the program settings and marks them changed.
class TSettingsHarmony : public QWidget
{
    Q_OBJECT

public:
    explicit TSettingsHarmony(QWidget *parent = nullptr);

    // True for letters, also while no button is checked.
    bool value() const;
    void setValue(bool letters);
    void retranslate();

    QRadioButton *figuredButton() const { return m_choproFigured; }
    QRadioButton *lettersButton() const { return m_choproLetters; }

private slots:
    void on_chopro_figured_clicked();
    void on_chopro_letters_clicked();

private:
    void storeValue();

    QGroupBox *m_groupBoxOuter;
    QRadioButton *m_choproFigured;
    QRadioButton *m_choproLetters;
};

#endif // STUDENT_SETTINGSHARMONY_H

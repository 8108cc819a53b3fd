#ifndef STUDENT_SETTINGSLANGUAGE_H
#define STUDENT_SETTINGSLANGUAGE_H

#include <QWidget>

class TComboBox;

// The language choice of the preference forms. Choosing a language switches
// the whole program to it at once and records it in the program settings;
// it tells a note-name page whether the choice is German. Filling and
// selecting in code never switch the language.
class TSettingsLanguage : public QWidget
{
    Q_OBJECT

public:
    static constexpr const char *defaultLanguageCode = "en_US";

    explicit TSettingsLanguage(QWidget *parent = nullptr);

    void fillLanguages();
    // -1 when no entry carries the code.
    int languageIndex(const QString &code) const;
    // The code's entry, else the default language's, else the first.
    void selectLanguage(const QString &code);
    QString currentLanguage() const;

    TComboBox *comboLanguage() const { return m_comboLanguage; }

signals:
    void setGermanNotation(bool german);

private slots:
    void on_comboLanguage_currentIndexChanged(int index);

private:
    void selectLanguageIndex(const QString &code);

    TComboBox *m_comboLanguage;
    bool m_german = false;
    bool m_filling = false;
};

#endif // STUDENT_SETTINGSLANGUAGE_H

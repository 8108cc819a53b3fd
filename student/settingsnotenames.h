#ifndef STUDENT_SETTINGSNOTENAMES_H
#define STUDENT_SETTINGSNOTENAMES_H

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The note-value naming choice (US or UK names) and whether B natural is
// called H. A click writes LANG_RHYTHM and LANG_GERMAN_NOTATION into the
// program settings and marks them changed. While the program's language is
// German only the US names are shown and H is always used, but the school's
// stored choices stay: leaving German shows them again.
class TSettingsNoteNames : public QWidget
{
    Q_OBJECT

public:
    static constexpr int usNames = 1;
    static constexpr int ukNames = 0;

    explicit TSettingsNoteNames(QWidget *parent = nullptr);

    // usNames when the US button is checked, else ukNames.
    int value() const;
    void setValue(int naming);
    bool germanNotationChecked() const;
    // A host's filling: shows both stored values and writes nothing back,
    // even where the German lock shows other names than those stored.
    void loadValues(int naming, bool germanNotation);
    void retranslate();

    QRadioButton *usButton() const { return m_rhythmUs; }
    QRadioButton *ukButton() const { return m_rhythmUk; }
    QCheckBox *germanNotationBox() const { return m_germanNotation; }

public slots:
    void setGermanNotation(bool german);

private slots:
    void on_rhythm_us_clicked();
    void on_rhythm_uk_clicked();
    void on_germanNotation_toggled(bool checked);

private:
    void storeValue();
    void applyGermanLock();

    QGroupBox *m_groupBoxOuter;
    QRadioButton *m_rhythmUs;
    QRadioButton *m_rhythmUk;
    QCheckBox *m_germanNotation;
    bool m_loading = false;
    // The German lock shows US names; what is stored stays the school's.
    bool m_rhythmLocked = false;
};

#endif // STUDENT_SETTINGSNOTENAMES_H

#ifndef STUDENT_SYLLABUSOPTIONSWIDGET_H
#define STUDENT_SYLLABUSOPTIONSWIDGET_H

#include "theory/catalogues/solfegesyllables.h"

#include <QWidget>

#include <memory>

class QButtonGroup;
class TDrillOptions;

namespace Ui {
class syllabusOptionsWidget;
}

// The general drill options of a syllabus, course or user: rhythm
// terminology, metronome sounds, solfege do style and syllables, and the
// instrument and drum sounds, each sound with a button that plays an
// example. The owner fills the sound lists once, then loads the record to
// show and stores into the record to save; the widget never touches the
// database. Between load and store the controls hold the values, except
// the syllables, which the widget edits in a copy of its own.
class TSyllabusOptionsWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool showForMain READ showForMain WRITE setShowForMain)

public:
    explicit TSyllabusOptionsWidget(QWidget *parent = nullptr);
    ~TSyllabusOptionsWidget() override;

    // Only the rhythm terminology shows, without spacing, when set.
    bool showForMain() const;
    void setShowForMain(bool show);

    // Fills the seven sound lists from the drum and instrument catalogues,
    // keeping each list's choice where the new list still has it.
    void loadSoundLists();
    void load(const TDrillOptions &options);
    // Writes what differs and raises the record's flags. A sound list
    // without a choice (its stored number is not offered) keeps the stored
    // number, so opening and saving never turns a sound into none.
    void store(TDrillOptions &options);
    void retranslate();

    bool syllablesChanged() const { return m_syllablesChanged; }

private slots:
    void on_btnPlayDrumExample_clicked();
    void on_btnPlayDrumTapExample_clicked();
    void on_btnPlayDrumTapBothExample_clicked();
    void on_btnPlayInstrumentSoundExample_clicked();
    void on_btnPlayMetronomeSoundExample_clicked();
    void on_btnSolfegeSyllables_clicked();
    void doStyle_clicked();

private:
    void applyGermanLanguage();
    void enableSyllablesButton();
    // Every example first silences what the player plays.
    static void stopExample();

    std::unique_ptr<Ui::syllabusOptionsWidget> ui;
    QButtonGroup *m_doStyleGroup;
    TSolfegeSyllables m_syllables;
    bool m_syllablesChanged = false;
};

#endif // STUDENT_SYLLABUSOPTIONSWIDGET_H

#ifndef ADMIN_LIBRARY_QUESTIONSTARTINGPITCH_H
#define ADMIN_LIBRARY_QUESTIONSTARTINGPITCH_H

#include "core/base/inttextlist.h"
#include "core/korvelform.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QStackedWidget;
class QToolButton;
class TAppSession;
class TButtonGroup;
class TComboBox;
class TContentExtractedWidget;
class TContentQuestion;
class TTempoInput;

// The dialog in which a teacher chooses what a library question sounds
// before the question itself (nothing, a library extract, or a note, chord
// or cadence the drill makes) and how it is counted in. It changes the
// record in memory when it closes, and only for a question that may be
// edited; the question editor saves it.
class TQuestionStartingPitch : public TKorvelForm
{
    Q_OBJECT

public:
    explicit TQuestionStartingPitch(QWidget *parent);

    // Binds the dialog to the question and shows its values; once, before
    // the dialog runs.
    void setQuestion(TAppSession *session, TContentQuestion *question);

protected:
    void closeEvent(QCloseEvent *event) override;
    void retranslate() override;

private slots:
    void on_btnHelp_clicked();
    void startingType_clicked();

private:
    void buildControls();
    void updateEnabling();
    // Whether the bound question may be changed.
    bool isEditable() const;

    TAppSession *m_session = nullptr;
    TContentQuestion *m_question = nullptr;
    TIntTextList m_cadences;
    TIntTextList m_chordQualities;

    QLabel *windowCaption;
    QToolButton *btnHelp;
    QGroupBox *startingPitchGroup;
    TButtonGroup *startingTypeButtons;
    QStackedWidget *stackedWidget;
    QWidget *pageExtract;
    TContentExtractedWidget *startingExtract;
    QWidget *pageGenerate;
    QLabel *lblTonality;
    TComboBox *startingTonality;
    QLabel *lblTonic;
    TComboBox *startingTonicNote;
    QLabel *lblInstrument;
    TComboBox *startingInstrument;
    QGroupBox *countInGroup;
    QLabel *lblTimeSig;
    TComboBox *countinTimeSig;
    QLabel *lblTempo;
    TTempoInput *countinTempo;
    QLabel *lblBars;
    TComboBox *countinBars;
    QLabel *countInNote;
    QGroupBox *metronomeGroup;
    QCheckBox *playMetronome;
};

#endif // ADMIN_LIBRARY_QUESTIONSTARTINGPITCH_H

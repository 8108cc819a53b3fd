#ifndef ADMIN_LIBRARY_QUESTIONEXTRACTOPTIONS_H
#define ADMIN_LIBRARY_QUESTIONEXTRACTOPTIONS_H

#include "core/korvelform.h"
#include "notation/model/notationselections.h"
#include "notation/view/notation.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QToolButton;
class TAppSession;
class TComboBox;
class TContentExtract;
class TContentQuestion;
class TPlayControls;
class TQuestionExtract;

// The dialog in which the author of a library question decides how one
// notation extract serves one use of the question: which parts are shown,
// played, edited, assessed, highlighted or reduced to rhythm, which bars
// and notes are selected, which notation elements every part draws and,
// for notation entry, how the student may edit. The choices are written
// back into the question extract's OPTIONS and, for notation entry, into
// the question. A question that may not be edited is only shown.
//
// There is no OK or Cancel: every way out stores the selections, and the
// close check only warns.
class TQuestionExtractOptions : public TKorvelForm
{
    Q_OBJECT

public:
    explicit TQuestionExtractOptions(QWidget *parent);

    // Fills the dialog; reload is false on the first call, which sizes it.
    void loadSelections(TAppSession *session, TContentQuestion *question,
                        TQuestionExtract *questionExtract, TContentExtract *extract, bool reload);
    // Writes the controls back; nothing for a locked question or after a
    // load that failed, so that the stored selections survive.
    void storeSelections();

private slots:
    void on_btnHelp_clicked();
    void on_comboSelections_currentIndexChanged(int index);
    void display_option_clicked(bool checked);
    void playClicked();
    void partPercussionToggled(int part, bool checked);
    void reshow();
    void setComboNotateText();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void retranslate() override;

private:
    void buildWidgets();
    QWidget *buildEditableGroup();
    QWidget *buildDisplayGroup();
    QWidget *buildLegend();
    void applyTexts();
    bool isEditableQuestion() const;
    bool isNotationEntry() const;
    bool isPlayedUsage() const;
    bool isChordQuestion() const;
    int questionType() const;
    int usage() const;
    QString instructionText() const;
    void partsCommand(QAction *action);
    bool confirmClose();
    void scheduleReshow();

    TAppSession *m_session = nullptr;
    TContentQuestion *m_question = nullptr;
    TQuestionExtract *m_questionExtract = nullptr;
    TContentExtract *m_extract = nullptr;
    TNotationSelections m_selections;
    TNotation m_playNotation;
    bool m_loading = false;
    // The last load showed the stored selections; storing writes only then.
    bool m_loaded = false;

    QLabel *windowCaption;
    QToolButton *btnMiscMenu;
    QMenu *partsMenu;
    QAction *actionFirstPartVisible;
    QAction *actionAllPartsVisible;
    QAction *actionAllPartsHidden;
    TPlayControls *playControls;
    QToolButton *btnHelp;
    QWidget *groupParts;
    QGroupBox *groupEditable;
    QWidget *spacerWidget;
    QLabel *label_3;
    QLabel *label;
    QLabel *label_2;
    QLabel *label_4;
    TComboBox *comboSelections;
    TComboBox *comboLocked;
    TComboBox *comboNotate;
    TComboBox *comboVoices;
    QGroupBox *groupAllParts;
    QCheckBox *displayPartLabels;
    QCheckBox *displayClef;
    QCheckBox *displayKeySig;
    QCheckBox *displayTimeSig;
    QCheckBox *displayStaffLines;
    QCheckBox *displayBarlines;
    QCheckBox *displayBarlineFinal;
    TNotation *notation;
    QWidget *widget;
    QToolButton *btnPartPlay;
    QLabel *playbackText;
    QToolButton *btnPartView;
    QLabel *visibleText;
    QToolButton *btnPartAssess;
    QLabel *assessText;
    QToolButton *btnPartEdit;
    QLabel *editableText;
    QToolButton *btnPartHighlight;
    QLabel *highlightText;
    QToolButton *btnPartPercussion;
    QLabel *rhythmOnlyText;
    QLabel *instructions;
};

#endif // ADMIN_LIBRARY_QUESTIONEXTRACTOPTIONS_H

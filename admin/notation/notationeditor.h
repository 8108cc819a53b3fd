#ifndef ADMIN_NOTATION_NOTATIONEDITOR_H
#define ADMIN_NOTATION_NOTATIONEDITOR_H

#include "admin/adminpage.h"
#include "admin/notation/notationeditorstate.h"
#include "theory/midifile/smf.h"

#include <QString>

#include <memory>

class QCloseEvent;
class QComboBox;
class QMenu;
class TNotation;
class TNotationEditorBarPanel;
class TNotationEditorOptions;
class TNotationEditorPartPanel;
class TfrmNotePalette;

namespace Ui {
class NotationEditor;
}

// The full notation editor: one score of the notation engine, the
// notation, MusicXML and MIDI files it opens and saves, its parts and bars
// added and removed, and the readout of what lies under the mouse. Its
// score-wide settings and its bar and part panels show and store their own
// fields.
class TNotationEditor : public TAdminPage
{
    Q_OBJECT

public:
    static constexpr int notationEditorKey = 39;

    TNotationEditor(QMenu *menu, QObject *owner, QWidget *parent);
    ~TNotationEditor() override;

    // An empty path makes a new score.
    void loadFile(const QString &path);
    // Empty on success, else the error text, which the page has shown.
    QString saveFile(const QString &path, bool asMusicXml);
    void setFileName(const QString &path);
    QString fileName() const { return m_fileName; }
    // "notation" or "score-partwise": the format Save writes.
    QString loadedFormat() const { return m_loadedFormat; }
    TNotation *notation() const;
    TfrmNotePalette *notePalette() const { return m_notePalette; }

    QString helpPath() const override;
    void retranslate() override;
    bool saveBeforeLeaving() override;

    void loadOptionsFromScore();
    void applyMouseMode(int mode, bool setOnScore);
    void refreshMeasurePanel();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_actionNew_triggered();
    void on_actionOpenXML_triggered();
    void on_actionSaveXML_triggered();
    void on_actionSaveAsXML_triggered();
    void on_actionSaveAsMusicXML_triggered();
    void on_actionSaveAsPartMidis_triggered();
    void on_actionOptionsVisible_triggered();

    void on_Justified_currentIndexChanged(int index);
    void on_MouseMode_currentIndexChanged(int index);
    void on_Zoom_valueChanged(int value);
    void on_FillEmptyWithRests_stateChanged(int state);
    void on_CheckBarLength_stateChanged(int state);
    void on_AllowDelete_stateChanged(int state);
    void on_AllowTupletsMixed_stateChanged(int state);
    void on_AllowTupletsDotted_stateChanged(int state);
    void on_ShowAllAccidentals_stateChanged(int state);
    void on_BarRestsDraw_stateChanged(int state);
    void on_ClefDraw_stateChanged(int state);
    void on_KeySigDraw_stateChanged(int state);
    void on_PartNamesDraw_stateChanged(int state);
    void on_SystemLineDraw_stateChanged(int state);
    void on_TimeSigDraw_stateChanged(int state);
    void on_BarLineTypesAuto_stateChanged(int state);
    void on_SnapToEvents_stateChanged(int state);
    void on_AddPureBeats_stateChanged(int state);
    void on_SpaceLastEvent_stateChanged(int state);
    void on_Description_textChanged();
    void on_PlayAll_clicked();
    void playModes_buttonClicked(int id);
    void playOptions_changed();

    void on_PartNumber_currentIndexChanged(int index);
    void on_PartInsert_clicked();
    void on_PartRemove_clicked();
    void on_PartName_textChanged();
    void on_PartEditable_clicked(bool checked);
    void on_PartBeamAuto_stateChanged(int state);
    void on_PartClefDraw_stateChanged(int state);
    void on_PartClefType_currentIndexChanged(int index);
    void on_PartClefOctave_valueChanged(int value);
    void on_PartHasBraceToNext_stateChanged(int state);
    void on_PartKeySigDraw_stateChanged(int state);
    void on_PartKeySig_currentIndexChanged(int index);
    void on_PartTimeSigDraw_stateChanged(int state);
    void on_PartPlay_clicked();
    void on_PartGroup_valueChanged(int value);
    void on_PartStaffLines_currentIndexChanged(int index);
    void on_PartChannel_valueChanged(int value);
    void on_PartInstrument_currentIndexChanged(int index);
    void on_PartVoice1StemDir_currentIndexChanged(int index);
    void on_PartVoice2StemDir_currentIndexChanged(int index);
    void on_PartVoice3StemDir_currentIndexChanged(int index);
    void on_PartVoice4StemDir_currentIndexChanged(int index);
    void on_BarNumber_currentIndexChanged(int index);
    void on_BarInsert_clicked();
    void on_BarRemove_clicked();
    void on_BarLineType_currentIndexChanged(int index);
    void on_BarCopyPrev_clicked();
    void on_BarTimeSig_currentIndexChanged(int index);
    void on_BarBeatGrouping_editingFinished();
    void on_BarBeamGrouping_editingFinished();
    void on_MeasureLabelsAbove_clicked();
    void on_MeasureLabelsBelow_clicked();
    void on_MeasureTransparent_clicked();

private:
    // The MIDI import of Loading; empty on success, else the error text.
    QString importMidiFile(const QString &path);
    // Items removed from the end or appended until the list has count
    // items numbered from 1.
    static void fitNumberList(QComboBox *list, int count);
    // After a removal: the later items renumbered and the item removed.
    static void removeNumberItem(QComboBox *list, int index);
    // The options and panels, then the mouse mode, from the score.
    void refreshFromScore();
    void on_Notation_MouseMoved(TNotation *notation);

    std::unique_ptr<Ui::NotationEditor> ui;
    TNotationEditorState m_state;
    TfrmNotePalette *m_notePalette = nullptr;
    std::unique_ptr<TNotationEditorOptions> m_options;
    std::unique_ptr<TNotationEditorBarPanel> m_bars;
    std::unique_ptr<TNotationEditorPartPanel> m_parts;
    TSMF m_midiFile;
    QString m_fileName;
    QString m_loadedFormat;
};

#endif // ADMIN_NOTATION_NOTATIONEDITOR_H

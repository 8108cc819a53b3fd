#ifndef ADMIN_LIBRARY_CONTENTEXTRACTEDWIDGET_H
#define ADMIN_LIBRARY_CONTENTEXTRACTEDWIDGET_H

#include "notation/view/notation.h"

#include <QFrame>

class QCheckBox;
class QLabel;
class QPushButton;
class TAppSession;
class TContentExtract;
class TContentQuestion;
class TNotationEditorUser;
class TPlayControls;
class TQuestionExtract;

// The panel that stands for one media use of a library question: the
// library extract that the question, or one of its answer choices, takes
// for one extract usage. It describes the chosen extract, lets the author
// choose or change it in the library item picker, opens the selections
// dialog for notation, previews images and plays audio, MIDI and notation.
// For usage 25 the notation lives in the question extract itself and the
// panel edits it in the notation editor. Every change is written into the
// question's records in memory at once and announced by extractSelected;
// the embedding editor saves.
class TContentExtractedWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(bool showPlayPianoInstead READ showPlayPianoInstead WRITE setShowPlayPianoInstead)

public:
    explicit TContentExtractedWidget(QWidget *parent = nullptr);
    ~TContentExtractedWidget() override;

    // Usage 0 switches the panel off.
    void setQuestionExtract(TAppSession *session, TContentQuestion *question, int usage,
                            int choiceIndex);
    // Reads the question extract again and rebuilds the display.
    void refresh();
    // The chosen extract's name, or "Not selected".
    QString selectedExtractName() const;
    void setSelectEnabled(bool enabled);
    bool showPlayPianoInstead() const;
    void setShowPlayPianoInstead(bool show);

    // The text the picker starts with for the assessed notation (usage
    // 26): the time signature and bar count of the question's notation.
    QString pickerSearchText() const;

signals:
    void extractSelected();

private slots:
    void on_btnPreview_clicked();
    void on_btnSelect_clicked();
    void on_btnSelectParts_clicked();
    void on_playPianoInstead_toggled(bool checked);
    void notationEditor_accepted();

private:
    void buildWidgets();
    void refreshNotationKeptInQuestion(QString &description, QString &loadError);
    void refreshLibraryExtract(QString &description, QString &loadError);
    QWidget *progressParent() const;

    TAppSession *m_session = nullptr;
    TContentQuestion *m_question = nullptr;
    int m_usage = 0;
    int m_choiceIndex = 0;
    int m_mediaKind = 0;
    TContentExtract *m_extract = nullptr;
    TQuestionExtract *m_questionExtract = nullptr;
    TNotationEditorUser *m_notationEditor = nullptr;
    TNotation m_preview;
    bool m_selectEnabled = true;

    QLabel *extractDetails;
    QWidget *buttonGroup;
    QPushButton *btnSelect;
    QWidget *nonSelectButtonGroup;
    QPushButton *btnSelectParts;
    QPushButton *btnPreview;
    TPlayControls *playControls;
    QCheckBox *playPianoInstead;
};

#endif // ADMIN_LIBRARY_CONTENTEXTRACTEDWIDGET_H

#ifndef ADMIN_NOTATION_NOTATIONEDITORUSER_H
#define ADMIN_NOTATION_NOTATIONEDITORUSER_H

#include "admin/adminpage.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <memory>

class TAdminFormGeneric;
class TButtonGroup;
class TContentExtract;
class TNotation;
class TNotationBarChord;
class TfrmNotePalette;

namespace Ui {
class NotationEditorUser;
}

// The notation editor teachers write scores in: notes from the note
// palette, bars added and deleted, the score settings dialog, figured and
// jazz chord symbols from their palettes, and playback. As an
// administration page it opens and saves files and saves into the media
// library; hosted in a window of the media library it shows the library's
// notation, editable or for playing only, and hands the edited score back.
class TNotationEditorUser : public TAdminPage
{
    Q_OBJECT

public:
    // The mouse modes of the edit modes and the two pending actions.
    enum EditMode : int {
        EditingNotes = 3,
        EditingChords = 4,
        SelectToPlay = 10,
        SelectToDelete = 11,
        SelectToClear = 12,
        EditingFiguredChords = 14,
        EditingJazzChords = 15
    };
    // The play mode while a score is in the page: all, part, bar, measure.
    static constexpr int editingPlayMode = 15;

    TNotationEditorUser(QObject *owner, QWidget *parent);
    ~TNotationEditorUser() override;

    // A page in a window of its own for the media library, which shows it.
    static TNotationEditorUser *createHosted(QObject *owner, QWidget *parent);
    // Null for a page not made by createHosted.
    TAdminFormGeneric *hostForm() const;

    // A new, editable notation for a new library file.
    void newNotation();
    // Library notation: a file's content (a blob or notation XML) without
    // an extract, or the extract to show with empty data.
    void loadNotation(const QByteArray &data, bool readOnly, const QString &title,
                      TContentExtract *extract);
    // The score as it stands, as a compressed notation blob.
    QByteArray notationData() const;
    bool isReadOnly() const { return readOnly; }
    // The error of the last library load; empty when it succeeded.
    QString loadError() const { return m_loadError; }

    TNotation *notation() const;

    QString helpPath() const override;
    void retranslate() override;
    bool saveBeforeLeaving() override;

private slots:
    void on_actionNew_triggered();
    void on_actionOpenXML_triggered();
    void on_actionSaveXML_triggered();
    void on_actionSaveXMLLibrary_triggered();
    void on_actionSaveAsXML_triggered();
    void on_actionSaveAsXMLReadable_triggered();
    void on_actionExportMusicXML_triggered();
    void on_btnInsertBar_clicked();
    void on_btnDeleteBar_clicked();
    void on_btnDeleteClear_clicked();
    void on_btnSettings_clicked();
    void on_Notation_Clicked();
    void on_Notation_BarChordSelected(int bar, TNotationBarChord *chord);
    void on_figuredPalette_chordClicked(int chordNum);
    void on_figuredPalette_clearAll();
    void on_jazzPalette_clearAll();
    void on_jazzPalette_detailsChanged();
    void on_chordPalettes_currentChanged(int index);
    void on_editMode_currentIndexChanged(int index);

private:
    // The kinds of saveNotation.
    enum SaveKind : int { CompressedFile = 0, MusicXmlFile = 1, ReadableFile = 2, Library = 3 };

    void setEditMode(int mode);
    // Back to the mode chosen in editMode.
    void restoreChosenMode();
    void updateControls();
    void setReadOnly(bool flag);
    bool confirmDiscard();
    // The chord symbols and the palettes (chord symbol entry).
    void applySessionChordSymbols();
    void setupFiguredPalette();
    // Files and the library.
    void buildFileMenu();
    void loadFile(const QString &path);
    // Edit mode "Notate", or "Select to play" for a read-only page.
    void selectStartMode();
    // True when the score was written.
    bool saveNotation(const QString &path, int kind);
    // False when the library refused the score; the page has said why.
    bool saveToLibrary();
    void setFileName(const QString &path);
    void setTitle(const QString &title);
    // A save dialog proposing the current file with the suffix; empty when
    // cancelled.
    QString chooseSavePath(const QString &caption, const QString &suffix,
                           const QString &filter);

    std::unique_ptr<Ui::NotationEditorUser> ui;
    TfrmNotePalette *notePalette = nullptr;
    TButtonGroup *deleteGroup = nullptr;
    QPointer<TAdminFormGeneric> m_hostForm;
    int selectedBar = -1;
    int selectedChordPosition = 0;
    bool paletteGuard = true;
    bool readOnly = false;
    int savedPlayMode = 0;
    QString m_loadError;
    QString m_fileName;
};

#endif // ADMIN_NOTATION_NOTATIONEDITORUSER_H

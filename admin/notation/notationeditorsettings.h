#ifndef ADMIN_NOTATION_NOTATIONEDITORSETTINGS_H
#define ADMIN_NOTATION_NOTATIONEDITORSETTINGS_H

#include "core/korvelform.h"

#include <QPointer>
#include <QString>

#include <memory>

class QCloseEvent;
class TButtonGroup;
class TNotation;
class TNotationPart;
class TNotationScore;

namespace Ui {
class NotationEditorSettings;
}

// The score settings of the user notation editor: time signature,
// groupings, pick-up and bar count, tempo, key and the parts. Part edits
// reach the score while the dialog is open, so the page behind shows them;
// the score-wide settings are applied when the window is closed, which is
// the only way out.
class TNotationEditorSettings : public TKorvelForm
{
    Q_OBJECT

public:
    static constexpr int maxParts = 16;

    TNotationEditorSettings(QObject *notation, QWidget *parent);
    ~TNotationEditorSettings() override;

    void loadFromScore();

protected:
    void closeEvent(QCloseEvent *event) override;
    void retranslate() override;

private slots:
    void on_btnAddPart_clicked();
    void on_btnCopyPart_clicked();
    void on_btnDeletePart_clicked();
    void on_btnDownPart_clicked();
    void on_btnHelp_clicked();
    void on_btnUpPart_clicked();
    void on_BeatGrouping_currentIndexChanged(int index);
    void on_PartInstrument_currentIndexChanged(int index);
    void on_PartName_textEdited(const QString &text);
    void on_Parts_currentRowChanged();
    void on_TimeSig_currentIndexChanged(int index);
    void PitchedGroup_clicked();

private:
    TNotationScore *score() const;
    void fillPartControls();
    void fillAnacrusis(int timeSig, int selectLength);
    void storePart();
    void loadPart();
    void updatePartButtons();
    // Adds the row of a new part (the last) and makes it current.
    void showNewPart(const TNotationPart *part);
    void movePart(int step);
    // Selects the row, or loads it when it already is current.
    void showRow(int row);
    QString rowText(const TNotationPart *part) const;

    std::unique_ptr<Ui::NotationEditorSettings> ui;
    QPointer<TNotation> notation;
    TButtonGroup *pitchGroup = nullptr;
    int currentPart = -1;
    bool updating = true;
    // 0 before a part is loaded, then unpitched or pitched.
    int pitchedMode = 0;
    QString noNameText;
};

#endif // ADMIN_NOTATION_NOTATIONEDITORSETTINGS_H

#ifndef ADMIN_NOTATION_NOTATIONEDITOROPTIONS_H
#define ADMIN_NOTATION_NOTATIONEDITOROPTIONS_H

#include "notation/model/notationscore.h"

class QWidget;
class TButtonGroup;
class TNotationPart;
struct TNotationEditorState;

namespace Ui {
class NotationEditor;
}

// The notation editor's score-wide settings: display, editing rules, zoom,
// the description, playback, the play-selection modes and the mouse mode
// with the palette and prompt each mode shows. Shows them from the score
// and stores each change the teacher makes.
class TNotationEditorOptions
{
public:
    // Where a notation score setting lives, for the check boxes that
    // switch one.
    using ScoreFlag = bool TNotationScore::*;

    // The play-mode buttons' group belongs to page.
    TNotationEditorOptions(Ui::NotationEditor &ui, TNotationEditorState &state, QWidget *page);

    TButtonGroup *playModes() const { return m_playModes; }

    void show();
    // A show or miscellaneous box: the flag becomes the checked state.
    void setScoreFlag(ScoreFlag flag, int state);
    void setEditOption(int bit, int state);
    void setJustified(int index);
    void setZoom(int value);
    void storeDescription();
    void storePlayOptions();
    void setPlayMode(int id);
    // part: the current part, whose key the key-signature tool shows. The
    // score's note palette shows in the note modes only.
    void applyMouseMode(int mode, bool setOnScore, const TNotationPart *part);

private:
    void setUpPlayModes();

    Ui::NotationEditor &m_ui;
    TNotationEditorState &m_state;
    TButtonGroup *m_playModes;
};

#endif // ADMIN_NOTATION_NOTATIONEDITOROPTIONS_H

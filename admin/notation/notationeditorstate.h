#ifndef ADMIN_NOTATION_NOTATIONEDITORSTATE_H
#define ADMIN_NOTATION_NOTATIONEDITORSTATE_H

class TNotation;

// What the notation editor and its panels share: the score they edit, and
// whether the editor is filling the widgets, whose changes are then not
// the teacher's and store nothing.
struct TNotationEditorState
{
    TNotation *score = nullptr;
    bool refreshing = true;
};

#endif // ADMIN_NOTATION_NOTATIONEDITORSTATE_H

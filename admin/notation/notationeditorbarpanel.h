#ifndef ADMIN_NOTATION_NOTATIONEDITORBARPANEL_H
#define ADMIN_NOTATION_NOTATIONEDITORBARPANEL_H

class TNotationBar;
struct TNotationEditorState;

namespace Ui {
class NotationEditor;
}

// The notation editor's bar panel: shows the bar the bar list has current,
// its bar line, time signature and groupings, and stores each change the
// teacher makes there. The first bar's settings are the ones new bars take.
class TNotationEditorBarPanel
{
public:
    TNotationEditorBarPanel(Ui::NotationEditor &ui, TNotationEditorState &state);

    int index() const { return m_index; }
    void show();
    // The bar forgotten before the score lets it go.
    void clear();

    void setLineType(int index);
    void storeCopyPrevious();
    void setTimeSignature(int index);
    void storeBeatGrouping();
    void storeBeamGrouping();

private:
    Ui::NotationEditor &m_ui;
    TNotationEditorState &m_state;
    TNotationBar *m_bar = nullptr;
    int m_index = -1;
};

#endif // ADMIN_NOTATION_NOTATIONEDITORBARPANEL_H

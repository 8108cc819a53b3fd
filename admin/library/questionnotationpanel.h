#ifndef ADMIN_LIBRARY_QUESTIONNOTATIONPANEL_H
#define ADMIN_LIBRARY_QUESTIONNOTATIONPANEL_H

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QRadioButton;
class QStackedWidget;
class QWidget;
class TButtonGroup;
class TContentExtractedWidget;
class TContentQuestion;

// The notation page of the question editor: notate, highlight or chord
// symbols, the notation the student works on and the options of each mode.
class TQuestionNotationPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TQuestionNotationPanel(QWidget *parent);

    void retranslate();
    void showQuestion(const TContentQuestion &question, bool editable);
    void storeQuestion(TContentQuestion &question) const;
    // Shows the page and options of a notation question type; true when
    // the student writes notes, whose spelling the answer may leave open.
    bool showNotationType(int type);

    // Filled and read by the question editor.
    QWidget *notationEntryOptions = nullptr;
    QCheckBox *showPlayAnswer = nullptr;
    QCheckBox *displayFirstNote = nullptr;
    QWidget *notationModeGroup = nullptr;
    TButtonGroup *notationModeButtons = nullptr;
    QRadioButton *questionNotationModeNotate = nullptr;
    QRadioButton *questionNotationModeHighlight = nullptr;
    QRadioButton *questionNotationModeChordSymbols = nullptr;
    QStackedWidget *notationPages = nullptr;
    QWidget *pageNotationEnter = nullptr;
    QWidget *pageNotationUpdate = nullptr;
    QWidget *pageNotationHighlight = nullptr;
    QWidget *pageNotationEnterNotenames = nullptr;
    QWidget *pageNotationChordSymbols = nullptr;
    QWidget *pageNotationText = nullptr;
    QGroupBox *grpHighlight = nullptr;
    TButtonGroup *highlightButtons = nullptr;
    QRadioButton *highlightNotes = nullptr;
    QRadioButton *highlightMeasures = nullptr;
    QGroupBox *grpNotationChordSymbols = nullptr;
    TButtonGroup *chordSymbolButtons = nullptr;
    QRadioButton *chordSymbolJazz = nullptr;
    QRadioButton *chordSymbolFiguredBass = nullptr;
    TContentExtractedWidget *extractEnterNotation = nullptr;
};

#endif // ADMIN_LIBRARY_QUESTIONNOTATIONPANEL_H

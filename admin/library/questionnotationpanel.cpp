/*
 * Builds the notation page of the question editor and copies four settings between its controls
 * and a TContentQuestion. A row of mode radios, the extract and two check boxes stand above a
 * stack with one page for each notation question type. showQuestion() loads the settings,
 * showNotationType() picks the page and the check boxes that fit the type, and storeQuestion()
 * writes the settings back. The checked mode and the content of the extract are neither loaded nor
 * stored here; the owner handles them through the public pointers.
 */
#include "admin/library/questionnotationpanel.h"

#include "admin/library/contentextractedwidget.h"
#include "admin/library/librarynamedwidget.h"
#include "admin/library/questioneditortext.h"
#include "admin/storechangedvalue.h"
#include "data/content/contentquestion.h"
#include "widgets/buttongroup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStringList>
#include <QVBoxLayout>

namespace {

// A group box of radio buttons that only show (the note-names and text
// pages): their texts are translated once, as they carry no state.
QGroupBox *shownOptions(QWidget *parent, const QString &title, const QStringList &texts)
{
    // The box belongs to the given parent from the start; the caller only has to place it in a
    // layout.
    auto *box = new QGroupBox(title, parent);
    auto *layout = new QVBoxLayout(box);
    // Radios with the same parent exclude each other in Qt, so each box holds its own independent
    // choice without a button group. No pointers are kept, which is why retranslate() cannot reach
    // these texts.
    for (const QString &text : texts)
        layout->addWidget(new QRadioButton(text, box));
    return box;
}

} // namespace

TQuestionNotationPanel::TQuestionNotationPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pageInputNotation"));
    // Parent of both check boxes, so that one setEnabled() locks them together while
    // showNotationType() can still hide each one separately.
    notationEntryOptions = newNamedWidget<QWidget>(this, "notationEntryOptions");
    showPlayAnswer = newNamedWidget<QCheckBox>(notationEntryOptions, "showPlayAnswer");
    displayFirstNote = newNamedWidget<QCheckBox>(notationEntryOptions, "displayFirstNote");
    auto *optionsRow = new QHBoxLayout(notationEntryOptions);
    optionsRow->setContentsMargins(0, 0, 0, 0);
    optionsRow->addWidget(showPlayAnswer);
    optionsRow->addWidget(displayFirstNote);
    optionsRow->addStretch();

    notationModeGroup = newNamedWidget<QWidget>(this, "notationModeGroup");
    auto *modeRow = new QHBoxLayout(notationModeGroup);
    modeRow->setContentsMargins(0, 0, 0, 0);
    // The mode, highlight and chord symbol radios each have a button group of their own, so
    // checking one kind never clears another. The groups are not widgets and belong to the panel.
    notationModeButtons = new TButtonGroup(this);
    // The ids are question types, the same values that showNotationType() takes, so a checked id
    // can be passed on without a conversion.
    questionNotationModeNotate =
        newGroupRadio(notationModeGroup, modeRow, notationModeButtons, "questionNotationModeNotate",
                      TContentQuestion::NotateOnNotation);
    questionNotationModeHighlight =
        newGroupRadio(notationModeGroup, modeRow, notationModeButtons,
                      "questionNotationModeHighlight", TContentQuestion::Highlight);
    questionNotationModeChordSymbols =
        newGroupRadio(notationModeGroup, modeRow, notationModeButtons,
                      "questionNotationModeChordSymbols", TContentQuestion::ChordSymbols);
    modeRow->addStretch();

    notationPages = newNamedWidget<QStackedWidget>(this, "notationPages");
    // This page and the update page get no controls here. They exist so that the stack has
    // something to show for the two types in which notes are written.
    pageNotationEnter = newNamedWidget<QWidget>(notationPages, "pageNotationEnter");
    pageNotationUpdate = newNamedWidget<QWidget>(notationPages, "pageNotationUpdate");

    pageNotationHighlight = newNamedWidget<QWidget>(notationPages, "pageNotationHighlight");
    grpHighlight = newNamedWidget<QGroupBox>(pageNotationHighlight, "grpHighlight");
    auto *highlightRow = new QHBoxLayout(grpHighlight);
    highlightButtons = new TButtonGroup(this);
    // The ids 0 and 1 are what ENTER_HIGHLIGHT_TYPE holds: 0 for notes and 1 for parts and bars.
    // Changing them would change the meaning of stored questions.
    highlightNotes =
        newGroupRadio(grpHighlight, highlightRow, highlightButtons, "highlightNotes", 0);
    highlightMeasures =
        newGroupRadio(grpHighlight, highlightRow, highlightButtons, "highlightMeasures", 1);
    highlightRow->addStretch();
    auto *highlightLayout = new QVBoxLayout(pageNotationHighlight);
    highlightLayout->setContentsMargins(0, 0, 0, 0);
    highlightLayout->addWidget(grpHighlight);
    highlightLayout->addStretch();

    pageNotationChordSymbols = newNamedWidget<QWidget>(notationPages, "pageNotationChordSymbols");
    grpNotationChordSymbols =
        newNamedWidget<QGroupBox>(pageNotationChordSymbols, "grpNotationChordSymbols");
    auto *chordRow = new QHBoxLayout(grpNotationChordSymbols);
    chordSymbolButtons = new TButtonGroup(this);
    // The ids run against the order on screen: Jazz comes first with 1, Figured Bass second with
    // 0. They are the values of ENTER_CHORD_SYMBOL_TYPE, so reorder the radios without renumbering
    // them.
    chordSymbolJazz =
        newGroupRadio(grpNotationChordSymbols, chordRow, chordSymbolButtons, "chordSymbolJazz", 1);
    chordSymbolFiguredBass = newGroupRadio(grpNotationChordSymbols, chordRow, chordSymbolButtons,
                                           "chordSymbolFiguredBass", 0);
    chordRow->addStretch();
    auto *chordLayout = new QVBoxLayout(pageNotationChordSymbols);
    chordLayout->setContentsMargins(0, 0, 0, 0);
    chordLayout->addWidget(grpNotationChordSymbols);
    chordLayout->addStretch();

    // Note names and text on the notation: shown for records of those
    // types; nothing on them is stored.
    pageNotationEnterNotenames =
        newNamedWidget<QWidget>(notationPages, "pageNotationEnterNotenames");
    auto *namesLayout = new QHBoxLayout(pageNotationEnterNotenames);
    namesLayout->setContentsMargins(0, 0, 0, 0);
    // Used for the position box of both the note names page and the text page.
    const QStringList staffPositions{TQuestionEditorText::tr("Above the staff"),
                                     TQuestionEditorText::tr("Below the staff")};
    namesLayout->addWidget(shownOptions(
        pageNotationEnterNotenames, TQuestionEditorText::tr("Notes"),
        {TQuestionEditorText::tr("Transpose for student instrument"),
         TQuestionEditorText::tr("All notes"), TQuestionEditorText::tr("Notes in the score")}));
    namesLayout->addWidget(shownOptions(pageNotationEnterNotenames,
                                        TQuestionEditorText::tr("Position"), staffPositions));
    pageNotationText = newNamedWidget<QWidget>(notationPages, "pageNotationText");
    auto *textLayout = new QHBoxLayout(pageNotationText);
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->addWidget(shownOptions(pageNotationText, TQuestionEditorText::tr("Text type"),
                                       {TQuestionEditorText::tr("Free text entry"),
                                        TQuestionEditorText::tr("Restricted text entry"),
                                        TQuestionEditorText::tr("Text palette")}));
    textLayout->addWidget(
        shownOptions(pageNotationText, TQuestionEditorText::tr("Text position"), staffPositions));
    textLayout->addWidget(shownOptions(
        pageNotationText, TQuestionEditorText::tr("Text placement"),
        {TQuestionEditorText::tr("On each note"), TQuestionEditorText::tr("On each rest"),
         TQuestionEditorText::tr("On each beat"), TQuestionEditorText::tr("Between each note"),
         TQuestionEditorText::tr("Start of the bar"),
         TQuestionEditorText::tr("On each subdivision")}));

    // A child of the panel and not of a page, so the chosen notation stays in view whichever page
    // is current.
    extractEnterNotation = newNamedWidget<TContentExtractedWidget>(this, "extractEnterNotation");

    // Being a child of the stack does not make a widget one of its pages; addWidget() does. The
    // first one added, pageNotationEnter, is current until showNotationType() picks another. The
    // order has no further meaning, because pages are selected by pointer and not by index.
    for (QWidget *page : {pageNotationEnter, pageNotationUpdate, pageNotationHighlight,
                          pageNotationEnterNotenames, pageNotationChordSymbols, pageNotationText})
        notationPages->addWidget(page);

    // The order on screen is set here and not by the order of creation: the extract is made last
    // but stands directly below the mode row.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(notationModeGroup);
    layout->addWidget(extractEnterNotation);
    layout->addWidget(notationEntryOptions);
    layout->addWidget(notationPages);
    layout->addStretch();
}

// Gives displayFirstNote its general wording, although chord symbol questions use another one.
// After a language change showNotationType() therefore has to run again for such a question.
void TQuestionNotationPanel::retranslate()
{
    showPlayAnswer->setText(TQuestionEditorText::tr("Display 'Play Answer' button"));
    displayFirstNote->setText(TQuestionEditorText::tr("Display first note"));
    questionNotationModeNotate->setText(TQuestionEditorText::tr("Notate"));
    questionNotationModeHighlight->setText(TQuestionEditorText::tr("Highlight"));
    questionNotationModeChordSymbols->setText(TQuestionEditorText::tr("Chord symbols"));
    grpHighlight->setTitle(TQuestionEditorText::tr("Highlight"));
    highlightNotes->setText(TQuestionEditorText::tr("Notes"));
    highlightMeasures->setText(TQuestionEditorText::tr("Parts / Bars"));
    grpNotationChordSymbols->setTitle(TQuestionEditorText::tr("Chord Symbols"));
    chordSymbolJazz->setText(TQuestionEditorText::tr("Jazz"));
    chordSymbolFiguredBass->setText(TQuestionEditorText::tr("Figured Bass / Roman Numerals"));
}

// Locks the mode row, the options and the pages for a question that may not be edited, but still
// shows its stored values. The state of extractEnterNotation is not changed here.
void TQuestionNotationPanel::showQuestion(const TContentQuestion &question, bool editable)
{
    notationModeGroup->setEnabled(editable);
    notationEntryOptions->setEnabled(editable);
    displayFirstNote->setChecked(question.DISPLAY_FIRST_NOTE);
    showPlayAnswer->setChecked(question.SHOW_PLAY_ANSWER);
    notationPages->setEnabled(editable);
    // A stored 1 selects Jazz and a stored 0 Figured Bass, following the ids given in the
    // constructor.
    chordSymbolButtons->setCheckedId(question.ENTER_CHORD_SYMBOL_TYPE);
    highlightButtons->setCheckedId(question.ENTER_HIGHLIGHT_TYPE);
}

// Writes all four settings whatever the question type. A check box hidden by showNotationType()
// still holds the state that showQuestion() gave it, so the value of an option that is out of
// sight is kept. Whether the question may be edited is for the caller to check.
void TQuestionNotationPanel::storeQuestion(TContentQuestion &question) const
{
    bool &modified = question.modified;
    storeChangedValue(question.DISPLAY_FIRST_NOTE, displayFirstNote->isChecked(), modified);
    storeChangedValue(question.SHOW_PLAY_ANSWER, showPlayAnswer->isChecked(), modified);
    // QButtonGroup reports -1 when nothing is checked, so a radio has to be selected before this
    // point, normally by showQuestion().
    storeChangedValue(question.ENTER_CHORD_SYMBOL_TYPE, chordSymbolButtons->checkedId(),
                      modified);
    storeChangedValue(question.ENTER_HIGHLIGHT_TYPE, highlightButtons->checkedId(), modified);
}

// Changes only what is visible, never a checked state or the record. For example, Highlight brings
// up the highlight page, hides both check boxes and returns false, while EnterNotation shows the
// play answer box and returns true.
bool TQuestionNotationPanel::showNotationType(int type)
{
    switch (type) {
    case TContentQuestion::EnterNotation:
    case TContentQuestion::NotateOnNotation:
        // Both types share the options and the result; only the page differs.
        notationPages->setCurrentWidget(type == TContentQuestion::EnterNotation
                                            ? pageNotationEnter
                                            : pageNotationUpdate);
        displayFirstNote->hide();
        showPlayAnswer->show();
        return true;
    case TContentQuestion::Highlight:
    case TContentQuestion::NoteNames:
    case TContentQuestion::TextOnNotation:
        notationPages->setCurrentWidget(type == TContentQuestion::Highlight ? pageNotationHighlight
                                        : type == TContentQuestion::NoteNames
                                            ? pageNotationEnterNotenames
                                            : pageNotationText);
        displayFirstNote->hide();
        showPlayAnswer->hide();
        return false;
    case TContentQuestion::ChordSymbols:
        notationPages->setCurrentWidget(pageNotationChordSymbols);
        displayFirstNote->show();
        // The same check box serves both wordings. The other types handled here hide it, so the
        // general text needs no restoring in their branches.
        displayFirstNote->setText(tr("Display first chord symbol"));
        showPlayAnswer->hide();
        return false;
    // Any other type leaves the current page and the check boxes as they were.
    default:
        return false;
    }
}

/*
 * Builds a single tab page of widgets and carries an interval-recognition level between that page
 * and the level object. Loading splits the level's interval rows into a simple and a compound
 * working copy, one behind each grid, and storing joins them again. The context buttons steer the
 * other controls through context_clicked, which loadLevel also calls because setting a button from
 * code sends no click. Choosing a fixed start stores the page first, since the dialog works on the
 * level itself. Loading, storing and the fixed-start slot do nothing when editedLevel returns
 * null.
 */
#include "topics/intervals/vintrecleveleditor.h"

#include "core/formutilities.h"
#include "core/messageroutines.h"
#include "editors/selectors/selectcontrollers.h"
#include "editors/selectors/selectintervalsgrid.h"
#include "student/frminputstartnote.h"
#include "topics/intervals/vintreclevel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QVariant>

namespace {

constexpr int intRecEditorWidth = 939;
constexpr int intRecEditorHeight = 599;
constexpr int intRecGridMinimumWidth = 300;
constexpr int intRecGridMinimumHeight = 360;
// Used as the object name of the editor. The translation context is spelled out separately in the
// struct below, because the macro takes a bare name and not a string.
const char *const intRecFormContext = "frmV_IntRecLevelEdit";
const QString intRecMelodyIndent = QStringLiteral("margin-left: 20px;");

// The texts of the form, filed for translation under its context.
struct TIntRecFormTexts
{
    Q_DECLARE_TR_FUNCTIONS(frmV_IntRecLevelEdit)
};

} // namespace

// The initialisers follow the order of the members in the class, so the page and the two group
// boxes exist before the widgets that take them as parent. Qt's parent ownership deletes all of
// these widgets with the editor.
TVIntRecLevelEditor::TVIntRecLevelEditor(QWidget *parent)
    : TLevelEditor(parent),
      m_customPage(new QWidget(this)),
      m_intervalsSimple(new TSelectIntervalsGrid(m_customPage)),
      m_intervalsCompound(new TSelectIntervalsGrid(m_customPage)),
      m_selectControllers(new TSelectControllers(m_customPage)),
      m_contextBox(new QGroupBox(m_customPage)),
      m_contextAlone(new QRadioButton(m_contextBox)),
      m_contextMelody(new QRadioButton(m_contextBox)),
      m_melodyStart(new QCheckBox(m_contextBox)),
      m_melodyEnd(new QCheckBox(m_contextBox)),
      m_startNoteBox(new QGroupBox(m_customPage)),
      m_startRandom(new QRadioButton(m_startNoteBox)),
      m_startFixed(new QRadioButton(m_startNoteBox)),
      m_context(new QButtonGroup(this))
{
    setObjectName(QString::fromLatin1(intRecFormContext));
    resize(intRecEditorWidth, intRecEditorHeight);
    m_customPage->setObjectName(QStringLiteral("customPage"));
    auto *grid = new QGridLayout(m_customPage);
    grid->setObjectName(QStringLiteral("gridLayout"));

    m_intervalsSimple->setObjectName(QStringLiteral("intervalsSimple"));
    m_intervalsCompound->setObjectName(QStringLiteral("intervalsCompound"));
    for (TSelectIntervalsGrid *intervals : {m_intervalsSimple, m_intervalsCompound})
        intervals->setMinimumSize(scaledPixels(intRecGridMinimumWidth), scaledPixels(intRecGridMinimumHeight));
    m_selectControllers->setObjectName(QStringLiteral("selectControllers"));
    // Both grids span three rows, level with the controllers, context and starting-note boxes
    // stacked in column 2.
    grid->addWidget(m_intervalsSimple, 0, 0, 3, 1);
    grid->addWidget(m_intervalsCompound, 0, 1, 3, 1);
    grid->addWidget(m_selectControllers, 0, 2);

    m_contextBox->setObjectName(QStringLiteral("contextBox"));
    auto *contextLayout = new QVBoxLayout(m_contextBox);
    contextLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    m_contextAlone->setObjectName(QStringLiteral("contextAlone"));
    m_contextMelody->setObjectName(QStringLiteral("contextMelody"));
    m_melodyStart->setObjectName(QStringLiteral("melodyStart"));
    m_melodyEnd->setObjectName(QStringLiteral("melodyEnd"));
    // Both boxes start disabled; context_clicked enables them once the melody button is chosen.
    for (QCheckBox *box : {m_melodyStart, m_melodyEnd}) {
        box->setEnabled(false);
        box->setStyleSheet(intRecMelodyIndent);
    }
    // The casts give the braced list a single element type, which the loop could not deduce from
    // mixed pointer types.
    for (QWidget *item : {static_cast<QWidget *>(m_contextAlone),
                          static_cast<QWidget *>(m_contextMelody),
                          static_cast<QWidget *>(m_melodyStart),
                          static_cast<QWidget *>(m_melodyEnd)})
        contextLayout->addWidget(item);
    grid->addWidget(m_contextBox, 1, 2);

    m_startNoteBox->setObjectName(QStringLiteral("startNoteBox"));
    auto *startLayout = new QVBoxLayout(m_startNoteBox);
    startLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    m_startRandom->setObjectName(QStringLiteral("startRandom"));
    m_startFixed->setObjectName(QStringLiteral("startFixed"));
    startLayout->addWidget(m_startRandom);
    startLayout->addWidget(m_startFixed);
    grid->addWidget(m_startNoteBox, 2, 2);

    // A call puts its second widget straight after its first, so the pairs have to run from the
    // front of the chain to its end.
    QWidget::setTabOrder(m_contextAlone, m_contextMelody);
    QWidget::setTabOrder(m_contextMelody, m_melodyStart);
    QWidget::setTabOrder(m_melodyStart, m_melodyEnd);
    QWidget::setTabOrder(m_melodyEnd, m_startRandom);
    QWidget::setTabOrder(m_startRandom, m_startFixed);

    // The page must be a tab before retranslate runs, because that looks up its index to set the
    // title left empty here.
    addTab(m_customPage, QString());
    // No ids are passed, so the group assigns its own. The slot takes no argument and reads the
    // buttons instead.
    m_context->addButton(m_contextAlone);
    m_context->addButton(m_contextMelody);
    connect(m_context, &QButtonGroup::idClicked, this,
            &TVIntRecLevelEditor::context_clicked);
    retranslate();
    // Connects on_startFixed_clicked by matching the object name "startFixed", so the names must
    // be set before this call. context_clicked lacks the "on_" pattern and is therefore connected
    // by hand above.
    QMetaObject::connectSlotsByName(this);
}

// Null when there is no level or it is of another type, so callers test the result before use.
TVIntRecLevel *TVIntRecLevelEditor::editedLevel() const
{
    return qobject_cast<TVIntRecLevel *>(level());
}

void TVIntRecLevelEditor::retranslate()
{
    setTabText(indexOf(m_customPage), TIntRecFormTexts::tr("Custom Level"));
    m_intervalsSimple->setProperty("title", TIntRecFormTexts::tr("Simple intervals"));
    m_intervalsCompound->setProperty("title", TIntRecFormTexts::tr("Compound intervals"));
    m_contextBox->setTitle(TIntRecFormTexts::tr("Context"));
    m_contextAlone->setText(TIntRecFormTexts::tr("Alone"));
    m_contextMelody->setText(TIntRecFormTexts::tr("At the start or end of a melody"));
    m_melodyStart->setText(TIntRecFormTexts::tr("Start of a melody"));
    m_melodyEnd->setText(TIntRecFormTexts::tr("End of a melody"));
    m_startNoteBox->setTitle(TIntRecFormTexts::tr("Starting Note"));
    m_startRandom->setText(TIntRecFormTexts::tr("Random"));
    m_startFixed->setText(TIntRecFormTexts::tr("Fixed"));
}

void TVIntRecLevelEditor::loadLevel()
{
    const TVIntRecLevel *edited = editedLevel();
    if (!edited)
        return;
    // The loops below append, so the copies are emptied first; otherwise loading a second level
    // would add its rows to those of the first. Both copies offer the same groups.
    for (TLevelIntervalGroup *part : {&m_simple, &m_compound}) {
        part->offeredGroups = edited->intervals.offeredGroups;
        part->offeredIntervals.clear();
        part->entries.clear();
    }
    for (TIntervalNameClass::Type interval : edited->intervals.offeredIntervals)
        (TVIntRecLevel::isCompound(interval) ? m_compound : m_simple)
            .offeredIntervals.append(interval);
    for (const TLevelIntervalItem &item : edited->intervals.entries)
        (TVIntRecLevel::isCompound(item.interval) ? m_compound : m_simple).entries.append(item);

    // Setting both buttons works whichever was on before: Qt ignores unchecking the checked button
    // of an exclusive group, and checking the other one then clears it.
    m_contextAlone->setChecked(!edited->melody);
    m_contextMelody->setChecked(edited->melody);
    m_melodyEnd->setChecked(edited->melodyEnd);
    m_melodyStart->setChecked(edited->melodyStart);
    // setChecked does not emit clicked, so loading a level with a fixed start does not open the
    // dialog of on_startFixed_clicked.
    m_startFixed->setChecked(edited->startNoteRange.fixedStart);
    m_startRandom->setChecked(!edited->startNoteRange.fixedStart);

    m_intervalsSimple->load(m_simple);
    m_intervalsCompound->load(m_compound);
    m_selectControllers->load(edited->controllers);
    // Brings the enabled states in line with the loaded context. It can also change what was just
    // loaded: a melody level marked as fixed ends up with Random chosen.
    context_clicked();
}

void TVIntRecLevelEditor::storeLevel()
{
    TVIntRecLevel *edited = editedLevel();
    if (!edited)
        return;
    // The checked states are read whether or not the controls are enabled, so the melody boxes are
    // stored for an interval asked alone too.
    edited->melody = m_contextMelody->isChecked();
    edited->melodyEnd = m_melodyEnd->isChecked();
    edited->melodyStart = m_melodyStart->isChecked();
    edited->startNoteRange.fixedStart = m_startFixed->isChecked();

    m_intervalsSimple->store(m_simple);
    m_intervalsCompound->store(m_compound);
    m_selectControllers->store(edited->controllers);
    // Simple rows come first and compound rows after them, whatever order the level had before.
    // The offered intervals and groups of the level are left as they were.
    edited->intervals.entries = m_simple.entries + m_compound.entries;
}

// Reads the buttons rather than a click, so it serves both a change by the user and a freshly
// loaded level.
void TVIntRecLevelEditor::context_clicked()
{
    const bool alone = m_contextAlone->isChecked();
    m_intervalsSimple->setGroupEnabled(TLevelIntervalGroup::Harmonic, alone);
    // Compound intervals are never asked in a melody.
    m_intervalsCompound->setCompoundEnabled(alone);
    m_selectControllers->setSolfegeEnabled(alone);
    m_startFixed->setEnabled(alone);
    // Disabling the Fixed button does not uncheck it, and storeLevel would still save it as
    // chosen. Going back to Alone leaves Random selected.
    if (!alone)
        m_startRandom->setChecked(true);
    m_melodyStart->setEnabled(!alone);
    m_melodyEnd->setEnabled(!alone);
    // This runs in either context: with both boxes off, Start is put on, so a change of context
    // leaves at least one of them set.
    if (!m_melodyStart->isChecked() && !m_melodyEnd->isChecked())
        m_melodyStart->setChecked(true);
}

void TVIntRecLevelEditor::on_startFixed_clicked()
{
    TVIntRecLevel *edited = editedLevel();
    if (!edited)
        return;
    // Whether a fixed note was chosen before: cancelling the dialog keeps it.
    const bool wasFixed = edited->startNoteRange.fixedStart;
    // The click has already checked the Fixed button, so this writes true to fixedStart, which is
    // why the old value is read beforehand. It also gives the steps below the intervals as they
    // now stand on the page.
    storeLevel();
    edited->applySelectionToStartNote();
    // The width check runs on a copy, so it leaves the range held by the level alone.
    TStartNoteRange range = edited->startNoteRange;
    if (!range.checkRangeWidth().isEmpty()) {
        IMessageRoutines::showWarning(
            window(), tr("Interval selection"),
            tr("You can't select a fixed starting note or change your fixed starting note, as "
               "the options you've chosen will result in a range that is too large.\n\nYou will "
               "need to change some of your intervals, or select a different combination of "
               "Ascending and Descending."));
        m_startRandom->setChecked(true);
        return;
    }
    // The dialog receives the earlier state, not the true that storeLevel has just written. Its
    // return value then decides both the flag and the button.
    edited->startNoteRange.fixedStart = wasFixed;
    const bool chosen = TfrmInputStartNote::execute(edited->startNoteRange, this);
    edited->startNoteRange.fixedStart = chosen;
    if (!chosen)
        m_startRandom->setChecked(true);
}

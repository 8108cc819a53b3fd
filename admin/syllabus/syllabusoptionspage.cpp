// The option window of the syllabus page: one stacked widget holding the
// drill option, chord symbol and beaming editors of a syllabus.

#include "admin/syllabus/syllabusoptionspage.h"

#include "data/session/appsession.h"
#include "data/topics/syllabuslist.h"
#include "student/syllabusoptionschordwidget.h"
#include "student/syllabusoptionstimesigwidget.h"
#include "student/syllabusoptionswidget.h"

#include <QStackedWidget>
#include <QVBoxLayout>

// Builds the three editors once and shows one at a time in the stack. loadSyllabus fills the
// editor for the requested kind from the cached syllabus and remembers number and kind;
// saveBeforeLeaving uses these two to find the record again and store that same editor into its
// drillOptions. Both start at 0, so saving before anything was loaded does nothing and succeeds.
TSyllabusOptionsPage::TSyllabusOptionsPage(int adminKey, QObject *owner, QWidget *parent)
    : TAdminPage(adminKey, owner, parent)
{
    optionsWidget = new TSyllabusOptionsWidget(this);
    optionsWidget->loadSoundLists();
    chordWidget = new TSyllabusOptionsChordWidget(this);
    chordWidget->loadChordList();
    // Its layout would squeeze the symbol frames beside the chord list below
    // the width they are drawn in; the designed width keeps them whole.
    chordWidget->setMinimumWidth(chordWidget->width());
    timeSigWidget = new TSyllabusOptionsTimeSigWidget(this);

    stack = new QStackedWidget(this);
    stack->addWidget(optionsWidget);
    stack->addWidget(chordWidget);
    stack->addWidget(timeSigWidget);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(stack);
}

TSyllabusOptionsPage::~TSyllabusOptionsPage() = default;

TAppSession *TSyllabusOptionsPage::session() const
{
    return qobject_cast<TAppSession *>(owner());
}

// Only the part loaded last is remembered, and loading does not store the earlier one. Edits made
// there have to go through saveBeforeLeaving before this is called again.
QString TSyllabusOptionsPage::loadSyllabus(int syllabusNum, int kind)
{
    const TSyllabus *found = session()->syllabi()->findSyllabus(syllabusNum);
    // An unknown number shows the blank syllabus. Nothing is written back for it, as saving looks
    // the number up again and finds no record.
    const TSyllabus &syllabus = found ? *found : blankSyllabus;
    QString caption;
    switch (kind) {
    case DrillOptions:
        optionsWidget->load(syllabus.drillOptions);
        stack->setCurrentWidget(optionsWidget);
        caption = tr("Drill Options - %1").arg(syllabus.syllabusName);
        break;
    case ChordSymbols:
        chordWidget->load(syllabus.drillOptions);
        stack->setCurrentWidget(chordWidget);
        caption = tr("Chord Symbols - %1").arg(syllabus.syllabusName);
        break;
    case Beaming:
        timeSigWidget->load(syllabus.drillOptions);
        stack->setCurrentWidget(timeSigWidget);
        caption = tr("Beaming - %1").arg(syllabus.syllabusName);
        break;
    // Any other kind leaves the visible editor alone and returns an empty caption.
    default:
        break;
    }
    this->syllabusNum = syllabusNum;
    this->kind = kind;
    stack->adjustSize();
    adjustSize();
    return caption;
}

QString TSyllabusOptionsPage::helpPath() const
{
    switch (kind) {
    case DrillOptions:
        return QStringLiteral("/admin/syllabus_drill.html");
    case ChordSymbols:
        return QStringLiteral("/admin/syllabus_chord.html");
    case Beaming:
        return QStringLiteral("/admin/syllabus_beaming.html");
    default:
        return TAdminPage::helpPath();
    }
}

void TSyllabusOptionsPage::retranslate()
{
    optionsWidget->retranslate();
    chordWidget->retranslate();
    timeSigWidget->retranslate();
}

bool TSyllabusOptionsPage::saveBeforeLeaving()
{
    if (syllabusNum <= 0 || kind <= 0)
        return true;
    // The record is looked up anew, as it may have been removed or marked deleted since loading;
    // the edits then have nowhere to go and leaving is allowed.
    TSyllabus *syllabus = session()->syllabi()->findSyllabus(syllabusNum);
    if (syllabus == nullptr || syllabus->deleted)
        return true;
    // The beaming and chord editors can refuse their input and so hold the page open, whereas
    // storing the drill options has no failing result.
    switch (kind) {
    case Beaming:
        return timeSigWidget->store(syllabus->drillOptions);
    case ChordSymbols:
        return chordWidget->store(syllabus->drillOptions);
    case DrillOptions:
        optionsWidget->store(syllabus->drillOptions);
        return true;
    default:
        return true;
    }
}

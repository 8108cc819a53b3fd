/*
 * Builds the page that edits one course's entries, fills it from the database and keeps tree, list
 * and buttons in step. Reading fills state.entries, then the tree row by row, and the details
 * follow the current row. Leaving a row or the page first stores the controls into the entry under
 * strict checks, then saves the list; a refusal keeps that entry current. state.updating is raised
 * while the page changes controls itself, so that handlers testing it do not take this for an
 * edit.
 */
#include "admin/courses/courseentriespage.h"

#include "admin/adminformgeneric.h"
#include "admin/courses/courseentriestree.h"
#include "admin/courses/courseentryadder.h"
#include "admin/courses/courseentrydrilllookups.h"
#include "admin/courses/courseentrydrillparams.h"
#include "admin/courses/courseentrylessonparams.h"
#include "admin/courses/courseentryparamsview.h"
#include "admin/courses/courseentrytestparams.h"
#include "admin/courses/courseentrytextparams.h"
#include "admin/courses/courseentrytypetitle.h"
#include "admin/courses/courseentrywindows.h"
#include "admin/courses/treecourseentries.h"
#include "core/base/taskresult.h"
#include "core/updatesblocker.h"
#include "data/courses/course.h"
#include "data/courses/courselist.h"
#include "data/courses/courseentriesstore.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabus.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topic.h"
#include "data/topics/topiclist.h"
#include "data/topics/topicmanager.h"
#include "widgets/buttongroup.h"
#include "widgets/combobox.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The window of the entries is at least this wide, and as tall as the
// screen allows.
constexpr int entriesFormMinWidth = 1000;
constexpr int entriesFormHeight = 10000;

// The admin keys of the courses and of the tests; the internal courses
// have no help page of their own.
constexpr int entriesCourseKey = 23;
constexpr int entriesTestKey = 24;

// The program edits every topic when it runs as this application.
constexpr int fullEditingAppNum = 3;

// A refused change of row is taken back once the tree's own handling ended.
constexpr int entryReselectDelayMs = 10;

// Room beyond what each half needs goes mostly to the tree's columns.
constexpr int treeStretch = 3;
constexpr int detailsStretch = 2;

} // namespace

// The order matters: the helpers take widgets that buildWidgets() makes, slots are connected by
// name once the names are set, and the course is read last, when everything it fills exists.
// state.updating starts out true and covers the setup until it is cleared below.
TCourseEntriesPage::TCourseEntriesPage(int adminKey, QObject *owner, QWidget *parent, int courseNum)
    : TAdminPage(adminKey, owner, parent),
      m_courseNum(courseNum),
      fullEditing(TProgramSettings::instance()->appNum() == fullEditingAppNum),
      entryTreeGroup(new TCourseEntriesTree(qobject_cast<TAppSession *>(owner), this)),
      entryTree(entryTreeGroup->tree()),
      entryDetailsOuterBox(new QGroupBox(this)),
      entryHasResults(new QLabel(entryDetailsOuterBox)),
      btnInsertEntry(new QToolButton(this)),
      btnDeleteEntry(new QToolButton(this)),
      btnUpEntry(new QToolButton(this)),
      btnDownEntry(new QToolButton(this)),
      btnCopyEntry(new QToolButton(this)),
      btnRunEntry(new QToolButton(this))
{
    buildWidgets();
    drillLookups = new TCourseEntryDrillLookups(session(), entryParamDrill, state, this);
    connect(drillLookups, &TCourseEntryDrillLookups::edited, this,
            [this] { storeCurrentEntry(false); });
    connect(drillLookups, &TCourseEntryDrillLookups::topicEdited, this,
            &TCourseEntriesPage::updateAutoTitle);
    connect(drillLookups, &TCourseEntryDrillLookups::copyrightChanged, this,
            &TCourseEntriesPage::setCopyright);
    paramsView = new TCourseEntryParamsView(session(),
                                            {entryTypeTitle, entryParamsStack, entryParamTest,
                                             entryParamText, entryParamLesson, entryParamDrill},
                                            drillLookups, this);
    connect(paramsView, &TCourseEntryParamsView::copyrightChanged, this,
            &TCourseEntriesPage::setCopyright);
    entryWindows = new TCourseEntryWindows(this, session());
    connect(entryWindows, &TCourseEntryWindows::questionsPicked, this,
            &TCourseEntriesPage::selectQuestionsFinished);
    connect(entryWindows, &TCourseEntryWindows::previewFinished, this,
            &TCourseEntriesPage::entryPreviewLessonFinished);
    entryAdder = new TCourseEntryAdder(this, session(), state, entryParamDrill,
                                       entryTypeTitle->entryTitle);
    connect(entryAdder, &TCourseEntryAdder::entryAppended, this,
            &TCourseEntriesPage::showAppendedEntry);
    entryTree->page = this;
    if (auto *session = qobject_cast<TAppSession *>(owner)) {
        connect(session, &TAppSession::someResultsCleared, this,
                &TCourseEntriesPage::someResultsCleared);
        connect(session, &TAppSession::questionsChanged, this,
                &TCourseEntriesPage::contentQuestionsChanged);
        connect(session, &TAppSession::questionRenamed, this,
                &TCourseEntriesPage::contentQuestionRenamed);
    }
    retranslate();
    // Qt pairs slots such as on_btnRunEntry_clicked with child widgets by object name, so a
    // renamed or unnamed widget loses its handler without a compile error. Slots not named this
    // way are connected by hand.
    QMetaObject::connectSlotsByName(this);
    setupDetails();
    state.updating = false;
    setupForCourse();
}

void TCourseEntriesPage::buildWidgets()
{
    setObjectName(QStringLiteral("CourseEntriesPage"));
    entryDetailsOuterBox->setObjectName(QStringLiteral("entryDetailsOuterBox"));
    entryHasResults->setObjectName(QStringLiteral("entryHasResults"));

    QFont bold = entryHasResults->font();
    bold.setWeight(QFont::Bold);
    entryHasResults->setFont(bold);
    QPalette palette = entryHasResults->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(96, 96, 96));
    entryHasResults->setPalette(palette);
    entryHasResults->hide();

    auto *detailsLayout = new QVBoxLayout(entryDetailsOuterBox);
    // buildDetailsPanel() has to come first: the constructor's initialisers leave entryParamsStack
    // unset, and the next line uses it.
    detailsLayout->addWidget(buildDetailsPanel());
    detailsLayout->addWidget(entryParamsStack, 1);
    orderTabs();

    auto *buttonRow = new QHBoxLayout;
    // These names run parallel to entryButtons(): index 2 is btnUpEntry in both lists. A button
    // added or moved in one has to be added or moved in the other, or a click reaches the wrong
    // slot.
    const QStringList names = {QStringLiteral("btnInsertEntry"), QStringLiteral("btnDeleteEntry"),
                               QStringLiteral("btnUpEntry"),     QStringLiteral("btnDownEntry"),
                               QStringLiteral("btnCopyEntry"),   QStringLiteral("btnRunEntry")};
    const QList<QToolButton *> buttons = entryButtons();
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setObjectName(names[i]);
        buttons[i]->setProperty("style", QStringLiteral("btnTool"));
        buttonRow->addWidget(buttons[i]);
    }
    buttonRow->addStretch();

    auto *left = new QVBoxLayout;
    left->addWidget(entryTreeGroup);
    left->addLayout(buttonRow);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, treeStretch);
    layout->addWidget(entryDetailsOuterBox, detailsStretch);
}

// The page gets no parent, as the form receives it in its constructor. When the course is not
// found the form comes back early, without caption, title buttons or preferred size.
TAdminFormGeneric *TCourseEntriesPage::createEntriesForm(int adminKey, TAppSession *session,
                                                         QWidget *parent, int courseNum)
{
    auto *page = new TCourseEntriesPage(adminKey, session, nullptr, courseNum);
    auto *form = new TAdminFormGeneric(page, parent, TAdminFormGeneric::sizeableWindowFlags);
    const TCourse *course = page->course();
    if (course == nullptr)
        return form;
    form->setWindowCaption(tr("Entries - %1").arg(course->COURSE_NAME));
    for (QToolButton *button : page->entryButtons())
        form->addButton(button);
    const QScreen *screen = page->screen() ? page->screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : 0;
    // A third of the screen, but not below the minimum: a width of 3840 gives 1280, while 1920
    // would give 640 and so gets 1000. Without a screen the width counts as 0 and the minimum
    // holds as well.
    form->setPreferredSize(qMax(entriesFormMinWidth, screenWidth / 3), entriesFormHeight);
    return form;
}

TCourse *TCourseEntriesPage::course() const
{
    const auto *session = qobject_cast<TAppSession *>(owner());
    if (session == nullptr || session->courses() == nullptr)
        return nullptr;
    return session->courses()->findCourse(m_courseNum);
}

TCourseEntry *TCourseEntriesPage::entryAtRow(int row) const
{
    return row >= 0 && row < state.entries.size() ? state.entries.at(row) : nullptr;
}

bool TCourseEntriesPage::isTest() const
{
    const TCourse *shown = course();
    return shown != nullptr && shown->COURSE_TYPE == TCourse::TestType;
}

QList<QToolButton *> TCourseEntriesPage::entryButtons() const
{
    return {btnInsertEntry, btnDeleteEntry, btnUpEntry, btnDownEntry, btnCopyEntry, btnRunEntry};
}

QString TCourseEntriesPage::helpPath() const
{
    switch (adminKey()) {
    case entriesCourseKey:
        return QStringLiteral("/admin/course_entries.html");
    case entriesTestKey:
        return QStringLiteral("/admin/test_entries.html");
    default:
        return QString();
    }
}

void TCourseEntriesPage::retranslate()
{
    entryDetailsOuterBox->setTitle(tr("Entry Details"));
    entryHasResults->setText(tr("This entry has results recorded against it."));
    retranslateDetails();
    btnInsertEntry->setToolTip(tr("Insert entry"));
    btnDeleteEntry->setToolTip(tr("Delete entry"));
    btnUpEntry->setToolTip(tr("Move entry up"));
    btnDownEntry->setToolTip(tr("Move entry down"));
    btnCopyEntry->setToolTip(tr("Copy entry"));
    btnRunEntry->setToolTip(tr("Run entry"));
}

// The controls are stored into the entry before the list is saved, otherwise the last edit would
// be missing from the write. The note on library questions depends on libraryQuestionsUsed, which
// entriesWritten() sets, so it does not appear if nothing was written since the page opened.
bool TCourseEntriesPage::saveBeforeLeaving()
{
    if (!storeCurrentEntry(true) || !saveEntries())
        return false;
    if (libraryQuestionsUsed && course() != nullptr)
        showWarning(isTest() ? tr("Note that your test contains library questions with media "
                                  "that will be downloaded before your students can begin "
                                  "their first attempt.")
                             : tr("Note that your course contains library questions with media "
                                  "that will be downloaded before your students can begin "
                                  "their first attempt."));
    return true;
}

void TCourseEntriesPage::setupForCourse()
{
    state.currentEntryNum = 0;
    state.updating = true;
    bool libraryOnPlatform = true;
    QSet<int> platformTopics;
    const TCourse *shown = course();
    // Full editing overrides the course's own restrictions, but not a missing course or a number
    // below 1. Otherwise a course is editable only if it may be deleted and is not locked.
    if (shown == nullptr || shown->COURSE_NUM < 1)
        readOnly = true;
    else if (fullEditing)
        readOnly = false;
    else
        readOnly = !shown->CAN_DELETE || shown->isLocked();

    if (isTest()) {
        const TProgramSettings *settings = TProgramSettings::instance();
        // shown is not null here, as isTest() is true only for a course that was found. The limits
        // apply only with a target platform and a non-empty list of browser topics; in other cases
        // the defaults stay, an empty set and true.
        if (shown->TARGET_PLATFORM != 0 && !settings->browserTopics().isEmpty()) {
            libraryOnPlatform = settings->browserLibrary;
            platformTopics = settings->browserTopics();
        }
        blankEntry.setEntryType(LevelDrillEntry);
        entryTreeGroup->setupTestColumns();
        // A test's columns are many: the details keep to their own width
        // and the room beyond goes to the tree.
        if (auto *row = qobject_cast<QBoxLayout *>(layout()))
            row->setStretchFactor(entryDetailsOuterBox, 0);
        entryParamDrill->thresholdBox->hide();
        entryTypeTitle->offerDrillTypesOnly();
    } else {
        entryTreeGroup->setupCourseColumns();
        entryParamDrill->marksLabel->hide();
        entryParamDrill->marksPerQuestion->hide();
        if (shown != nullptr && shown->COURSE_TYPE == TCourse::LessonsType) {
            blankEntry.setEntryType(LessonEntry);
            entryTypeTitle->entryTypeTitleGroup->hide();
        } else {
            blankEntry.setEntryType(DisplayEntry);
        }
    }
    entryTreeGroup->setPlatform(platformTopics, libraryOnPlatform);
    drillLookups->setPlatform(platformTopics, libraryOnPlatform);
    if (shown == nullptr) {
        state.updating = false;
        updateEnabling();
        return;
    }
    state.updating = false;
    fillTestLookup();
    state.updating = true;
    readEntries(0);
    state.updating = false;
    showCurrentEntry();
}

// Replaces the list and the tree with what the database holds and selects entry selectNum, or the
// first row if that number is 0 or gone. Callers raise state.updating beforehand, as
// setupForCourse() and someResultsCleared() do, so that clearing and refilling the tree does not
// set off a store.
void TCourseEntriesPage::readEntries(int selectNum)
{
    TUpdatesBlocker blocker(entryTree);
    state.entries.clear();
    entryTree->clear();
    state.currentEntryNum = 0;
    TCourse *shown = course();
    if (shown == nullptr)
        return;
    const TCourseEntriesStore store = entriesStore();
    TTaskResult result;
    if (!store.readEntries(result, state.entries, shown->translateTexts())) {
        showError(tr("We couldn't read entry details."), result, false);
        return;
    }
    shown->initialEntryCount = state.entries.size();
    if (!store.readResults(result, state.entries, shown->COURSE_TYPE)) {
        showError(tr("We couldn't read entry result details."), result, false);
        return;
    }
    // Rows are added only once both reads have succeeded, so a failure leaves the tree empty.
    // Creating the item with the tree as parent appends it, which gives it index row, and
    // fillEntryItem() needs it in place.
    for (int row = 0; row < state.entries.size(); ++row) {
        new QTreeWidgetItem(entryTree);
        fillEntryItem(row);
    }
    updateTotals();
    // If the list had entries 1 to 5 and now ends at 4, a selectNum of 5 is not found and row 0 is
    // taken. An empty list leaves -1, for which selectEntryRow() shows the blank entry.
    int row = selectNum > 0 ? state.entries.indexOfEntry(selectNum) : -1;
    if (row < 0 && !state.entries.isEmpty())
        row = 0;
    selectEntryRow(row);
}

// Setting the item that is already current emits no signal, and a row outside the tree has no
// item, so in these cases the details are refreshed directly. Otherwise the tree's signal does it,
// unless state.updating is up; then the caller has to call showCurrentEntry() itself.
void TCourseEntriesPage::selectEntryRow(int row)
{
    if (row == currentRow() || row < 0 || row >= entryTree->topLevelItemCount()) {
        showCurrentEntry();
        return;
    }
    entryTree->setCurrentItem(entryTree->topLevelItem(row));
}

int TCourseEntriesPage::currentRow() const
{
    return entryTreeGroup->currentRow();
}

void TCourseEntriesPage::fillEntryItem(int row)
{
    const TCourseEntry *entry = entryAtRow(row);
    if (entryTree->topLevelItem(row) == nullptr || entry == nullptr)
        return;
    // This label belongs to the details, not to the row, so each filled row overwrites it. It fits
    // the entry shown because showCurrentEntry() fills the current row again after the loop in
    // readEntries() has run over them all.
    entryParamDrill->platformTopicMissing->setVisible(entryTreeGroup->isOffPlatform(*entry));
    entryTreeGroup->fillItem(row, *entry, state.entries.totalMarks());
}

void TCourseEntriesPage::updateTotals()
{
    TCourse *shown = course();
    if (shown == nullptr)
        return;
    shown->setTotalEntryTime(isTest() ? entryTreeGroup->showTestTotals(state.entries)
                                      : state.entries.totalTimeLimit());
}

void TCourseEntriesPage::updateEnabling()
{
    const int row = currentRow();
    const TCourseEntry *current = entryAtRow(row);
    const int count = state.entries.size();
    // Results are asked of the whole list, not of the current entry, so an entry without results
    // is read-only too when another one has them.
    const bool editable = !readOnly && !state.entries.hasResults();
    btnInsertEntry->setEnabled(editable && course() != nullptr);
    btnDeleteEntry->setEnabled(editable && count > 0);
    btnCopyEntry->setEnabled(editable && count > 0);
    // With 4 entries, rows 0 to 2 can go down and rows 1 to 3 up; with a single entry neither
    // button is enabled.
    btnDownEntry->setEnabled(editable && count > 0 && row >= 0 && row <= count - 2);
    btnUpEntry->setEnabled(editable && count > 0 && row > 0);
    if (count == 0 || current == nullptr) {
        entryDetailsOuterBox->setEnabled(false);
        entryHasResults->hide();
        btnRunEntry->setEnabled(false);
        return;
    }
    entryDetailsOuterBox->setEnabled(true);
    entryHasResults->setVisible(current->hasResults);
    btnRunEntry->setEnabled(current->entryType() != TestEntry);
    // An entry that already is a library drill keeps this choice enabled even where the platform
    // has no library; other entries cannot be switched to it there.
    entryTypeTitle->entryTypeDrillLibrary->setEnabled(
        editable && (current->entryType() == LibraryDrillEntry || drillLookups->libraryOnPlatform()));
    // An entry that may not change still shows its questions, read-only.
    entryParamDrill->btnSelectQuestions->setEnabled(true);
    const QList<QWidget *> parts{entryTypeTitle->entryTypeTitleGroup,
                                 entryParamLesson,
                                 entryParamTest,
                                 entryParamText,
                                 entryParamDrill->drillQuestionsGroup,
                                 entryParamDrill->drillStackThresholdGroup};
    for (QWidget *part : parts)
        part->setEnabled(editable);
    // The browser runs no entry time limits.
    const TCourse *shown = course();
    entryParamDrill->drillTimeLimitGroup->setEnabled(
        editable && (shown == nullptr || shown->TARGET_PLATFORM == 0));
}

// When this runs the tree has already moved on, while state.currentEntryNum still names the entry
// whose values are in the controls. That is the one to store; showCurrentEntry() then moves the
// number to the new row.
void TCourseEntriesPage::on_entryTree_currentItemChanged(QTreeWidgetItem *current,
                                                         QTreeWidgetItem *previous)
{
    if (current == previous || state.updating)
        return;
    // If the row left is not the entry in the controls, there is nothing to store. Otherwise both
    // steps have to succeed: leaving entry 2 for entry 5 with a complaint keeps currentEntryNum at
    // 2, and the timer takes the selection back to it.
    if (TCourseEntriesTree::itemEntryNum(previous) != state.currentEntryNum ||
        (storeCurrentEntry(true) && saveEntries())) {
        showCurrentEntry();
        return;
    }
    QTimer::singleShot(entryReselectDelayMs, this, &TCourseEntriesPage::reselectEntryNum);
}

// Raising the flag makes the tree's signal return at once, so only the selection moves back and
// the refused values stay in the controls to be corrected.
void TCourseEntriesPage::reselectEntryNum()
{
    if (state.updating)
        return;
    state.updating = true;
    const int row = state.entries.indexOfEntry(state.currentEntryNum);
    if (row >= 0)
        entryTree->setCurrentItem(entryTree->topLevelItem(row));
    state.updating = false;
}

void TCourseEntriesPage::someResultsCleared()
{
    state.updating = true;
    // The number is passed by value, so it survives readEntries() setting currentEntryNum to 0,
    // and the same entry is selected again if it still exists.
    readEntries(state.currentEntryNum);
    state.updating = false;
    showCurrentEntry();
}

void TCourseEntriesPage::contentQuestionsChanged()
{
    if (state.entries.hasSelectedQuestions())
        someResultsCleared();
}

void TCourseEntriesPage::contentQuestionRenamed()
{
    if (state.entries.hasSelectedQuestions())
        showCurrentEntry();
}

// An unchanged list counts as saved but sends no signal, so moving between rows without an edit
// does not make other screens refresh.
bool TCourseEntriesPage::saveEntries()
{
    TTaskResult result;
    const TCourseEntriesStore::Outcome outcome = entriesStore().save(result, state.entries);
    if (!written(outcome, result, tr("We couldn't save entry details."),
                 tr("We couldn't commit entry details.")))
        return false;
    if (outcome == TCourseEntriesStore::Written)
        entriesWritten(true);
    return true;
}

bool TCourseEntriesPage::written(TCourseEntriesStore::Outcome outcome, const TTaskResult &result,
                                 const QString &writeFailed, const QString &commitFailed) const
{
    if (outcome == TCourseEntriesStore::WriteFailed)
        showError(writeFailed, result, false);
    else if (outcome == TCourseEntriesStore::CommitFailed)
        showError(commitFailed, result, false);
    return outcome == TCourseEntriesStore::Unchanged || outcome == TCourseEntriesStore::Written;
}

TCourseEntriesStore TCourseEntriesPage::entriesStore() const
{
    return TCourseEntriesStore(session()->database(), m_courseNum);
}

void TCourseEntriesPage::entriesWritten(bool checkLibraryQuestions)
{
    const TCourse *shown = course();
    if (shown == nullptr)
        return;
    // Passing false leaves libraryQuestionsUsed at its last value; the signal goes out either way.
    if (checkLibraryQuestions)
        libraryQuestionsUsed = entriesStore().asksLibraryQuestions(*shown);
    emit session()->courseEntriesChanged(m_courseNum);
}

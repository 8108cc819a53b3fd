/*
 * Runs a modal dialog that edits the syllable names of one solfege set in a grid of line edits.
 * execute() hands the form a copy, the boxes are filled from that copy, and closeEvent() reads
 * them back, keeping the window open while one of them is empty. One array of boxes, indexed by
 * degree and form, links building, filling and reading; its null entries mark the combinations
 * that have no box. The array is filled in setupUi(), so that has to run before syllables are
 * shown or read, which the constructor sees to.
 */
#include "student/solfegesyllablesform.h"

#include "core/closebuttonbox.h"
#include "data/db/databaseconstants.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QVBoxLayout>

namespace {

constexpr int solfegeFormWidth = 467;
constexpr int solfegeFormHeight = 339;
constexpr int solfegeRestoreMinWidth = 120;
// The box length when the schema names none for the syllable columns.
constexpr int solfegeFallbackSyllableLength = 10;

// The columns of boxes left to right, each from the 7th degree down; a
// form of a degree that chromatic solfege lacks leaves a gap.
struct SolfegeColumn
{
    int form;
    const char *layoutName;
    // Start of each box's object name, completed by the degree: "flat" and 7 give "flat7".
    const char *namePrefix;
};

const SolfegeColumn solfegeColumns[] = {
    {TSolfegeSyllables::LoweredForm, "verticalLayout_3", "flat"},
    {TSolfegeSyllables::NaturalForm, "verticalLayout", "base"},
    {TSolfegeSyllables::RaisedForm, "verticalLayout_4", "sharp"},
};

// The four gaps are the alterations that sound like a neighbouring natural degree: a raised 3rd is
// the 4th, a raised 7th the 1st, a lowered 4th the 3rd and a lowered 1st the 7th.
bool solfegeHasBox(int degree, int form)
{
    if (form == TSolfegeSyllables::RaisedForm)
        return degree != 3 && degree != 7;
    if (form == TSolfegeSyllables::LoweredForm)
        return degree != 1 && degree != 4;
    return true;
}

// Index into m_boxes. Degrees count from 1 and forms from 0, so with three forms degree 2 starts
// at (2 - 1) * 3 = 3. The range is not checked here; callers must pass a degree from 1 to
// DegreeCount and a form below FormCount.
int solfegePosition(int degree, int form)
{
    return (degree - 1) * TSolfegeSyllables::FormCount + form;
}

int solfegeBoxLength()
{
    // The false asks for the connection as it stands, without trying to open it.
    const int length =
        TSolfegeSyllables::syllableMaxLength(QSqlDatabase::database(mainConnectionName, false));
    // A limit of 0 would let nothing be typed into the boxes, so zero and negative answers take
    // the fallback.
    return length > 0 ? length : solfegeFallbackSyllableLength;
}

} // namespace

bool TSolfegeSyllablesForm::execute(TSolfegeSyllables &syllables, QWidget *parent)
{
    auto *form = new TSolfegeSyllablesForm(parent);
    form->setSyllables(syllables);
    form->exec();
    // This refers to the form's own member, so the result must be copied out before the form is
    // deleted.
    const TSolfegeSyllables &edited = form->syllables();
    const bool changed = !edited.sameSyllables(syllables, syllables.syllableSet());
    if (changed)
        syllables = edited;
    form->deleteLater();
    return changed;
}

TSolfegeSyllablesForm::TSolfegeSyllablesForm(QWidget *parent)
    : TKorvelForm(parent, fixedDialogFlags | Qt::WindowCloseButtonHint)
{
    setupUi();
    // The texts go into widgets that setupUi() creates; called the other way round, this would use
    // null pointers.
    retranslate();
    connect(m_btnRestoreDefaults, &QPushButton::clicked, this,
            &TSolfegeSyllablesForm::on_btnRestoreDefaults_clicked);
}

void TSolfegeSyllablesForm::setupUi()
{
    setObjectName(QStringLiteral("SolfegeSyllablesForm"));
    resize(solfegeFormWidth, solfegeFormHeight);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_2"));

    auto *top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayoutTop"));
    m_windowCaption = new QLabel(this);
    m_windowCaption->setObjectName(QStringLiteral("windowCaption"));
    m_windowCaption->setProperty("style", QStringLiteral("heading1"));
    top->addWidget(m_windowCaption);
    top->addStretch();
    grid->addLayout(top, 0, 0);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("LMDFrame1"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto *boxes = new QGridLayout(frame);
    boxes->setObjectName(QStringLiteral("gridLayout"));
    const int maxLength = solfegeBoxLength();
    int column = 0;
    for (const SolfegeColumn &entry : solfegeColumns) {
        auto *layout = new QVBoxLayout;
        layout->setObjectName(QLatin1String(entry.layoutName));
        // Counting down puts the highest degree at the top of the column.
        for (int degree = TSolfegeSyllables::DegreeCount; degree >= 1; --degree) {
            if (!solfegeHasBox(degree, entry.form)) {
                // The stretch stands in for the missing box. The raised column, for instance,
                // starts with one because the 7th degree comes first.
                layout->addStretch();
                continue;
            }
            auto *box = new QLineEdit(frame);
            box->setObjectName(QLatin1String(entry.namePrefix) + QString::number(degree));
            box->setAlignment(Qt::AlignCenter);
            box->setMaxLength(maxLength);
            layout->addWidget(box);
            // Stored by position rather than in the order of creation, so lookups do not depend on
            // how the columns are laid out.
            m_boxes[solfegePosition(degree, entry.form)] = box;
        }
        boxes->addLayout(layout, 0, column++);
    }
    grid->addWidget(frame, 1, 0);
    grid->setRowStretch(1, 1);

    auto *bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout"));
    m_btnRestoreDefaults = new QPushButton(this);
    m_btnRestoreDefaults->setObjectName(QStringLiteral("btnRestoreDefaults"));
    m_btnRestoreDefaults->setMinimumWidth(solfegeRestoreMinWidth);
    m_btnRestoreDefaults->setProperty("style", QStringLiteral("btnBlank"));
    // Return in a box must not restore the defaults.
    m_btnRestoreDefaults->setAutoDefault(false);
    bottom->addStretch();
    bottom->addWidget(m_btnRestoreDefaults);
    addCloseButtonBox(this, bottom);
    grid->addLayout(bottom, 2, 0);
}

void TSolfegeSyllablesForm::retranslate()
{
    setWindowTitle(tr("Solfege Syllable Names"));
    m_windowCaption->setText(tr("Syllable Names"));
    m_btnRestoreDefaults->setText(tr("Restore Defaults"));
}

void TSolfegeSyllablesForm::setSyllables(const TSolfegeSyllables &syllables)
{
    m_syllables = syllables;
    showSyllables();
}

QLineEdit *TSolfegeSyllablesForm::syllableEdit(int degree, int form) const
{
    return m_boxes[solfegePosition(degree, form)];
}

// Entries without a box are skipped, so their stored text is neither shown nor changed. The
// syllable array counts degrees from 0, hence degree - 1.
void TSolfegeSyllablesForm::showSyllables()
{
    const int set = m_syllables.syllableSet();
    for (int degree = 1; degree <= TSolfegeSyllables::DegreeCount; ++degree) {
        for (int form = 0; form < TSolfegeSyllables::FormCount; ++form) {
            if (QLineEdit *box = syllableEdit(degree, form))
                box->setText(m_syllables.syllables[set][degree - 1][form]);
        }
    }
}

QString TSolfegeSyllablesForm::readSyllables()
{
    const int set = m_syllables.syllableSet();
    // One empty box is enough for the warning, but the loops carry on, so the copy takes the text
    // of every box even when the close is then refused.
    bool empty = false;
    for (int degree = 1; degree <= TSolfegeSyllables::DegreeCount; ++degree) {
        for (int form = 0; form < TSolfegeSyllables::FormCount; ++form) {
            const QLineEdit *box = syllableEdit(degree, form);
            if (!box)
                continue;
            // Trimming comes before the test, so a box holding only spaces counts as empty.
            const QString text = box->text().trimmed();
            m_syllables.syllables[set][degree - 1][form] = text;
            empty = empty || text.isEmpty();
        }
    }
    return empty ? tr("You must put text into all of the boxes.") : QString();
}

// Changes only the form's copy and the boxes; the caller's syllables stay as they are until
// execute() compares them after the dialog has ended.
void TSolfegeSyllablesForm::on_btnRestoreDefaults_clicked()
{
    m_syllables.setDefaultSyllables();
    showSyllables();
}

void TSolfegeSyllablesForm::closeEvent(QCloseEvent *event)
{
    const QString problem = readSyllables();
    if (!problem.isEmpty()) {
        showWarning(problem);
        // Ignoring the event keeps the window open, and the next attempt to close reads all boxes
        // again.
        event->ignore();
        return;
    }
    TKorvelForm::closeEvent(event);
}

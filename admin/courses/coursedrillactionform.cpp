/*
 * Asks the student what to do next in a modal dialog and returns the id of the button clicked. At
 * application start ask is installed in TCourseDrillActionHook, which leads the course runners
 * here. The constructor builds the widgets, hides the heading and the buttons whose texts are
 * empty, and picks the default button; ask then runs the dialog and disposes of it.
 */
#include "admin/courses/coursedrillactionform.h"

#include "drill/runners/coursedrillactionhook.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVariant>
#include <QVBoxLayout>

namespace {

// The heading stands this many points above the dialog's font.
constexpr int drillActionHeadingExtraPoints = 4;

// The style is set as a dynamic property, which style sheet selectors can match. Auto-default is
// switched off so that focus does not make another button the default in place of the one the
// constructor picks.
QPushButton *makeDrillActionButton(const char *objectName, const char *style, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setProperty("style", QString::fromLatin1(style));
    button->setAutoDefault(false);
    return button;
}

// The course runners ask the student in this form.
void installCourseDrillActionForm()
{
    TCourseDrillActionHook::install(TCourseDrillActionForm::ask);
}

} // namespace

// Qt runs the function when the QCoreApplication object is created, so the hook is set without any
// explicit call.
Q_COREAPP_STARTUP_FUNCTION(installCourseDrillActionForm)

TCourseDrillActionForm::TCourseDrillActionForm(const QString &heading, const QString &message,
                                               const QString &continueText,
                                               const QString &repeatText,
                                               const QString &lessonsText, QWidget *parent)
    : TKorvelForm(parent, fixedDialogFlags)
{
    setObjectName(QStringLiteral("CourseDrillActionForm"));
    auto *layout = new QHBoxLayout(this);
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("label"));
    picture->setPixmap(QPixmap(QStringLiteral(":/images/prof.png")));
    layout->addWidget(picture);

    auto *column = new QWidget(this);
    column->setObjectName(QStringLiteral("widget_2"));
    auto *columnLayout = new QVBoxLayout(column);
    headingLabel = new QLabel(column);
    headingLabel->setObjectName(QStringLiteral("heading"));
    headingLabel->setAlignment(Qt::AlignCenter);
    scoreMessage = new QLabel(column);
    scoreMessage->setObjectName(QStringLiteral("scoreMessage"));
    scoreMessage->setWordWrap(true);
    instruction = new QLabel(column);
    instruction->setObjectName(QStringLiteral("instruction"));
    auto *buttonRow = new QWidget(column);
    buttonRow->setObjectName(QStringLiteral("widget"));
    auto *rowLayout = new QHBoxLayout(buttonRow);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    btnLessonsReview = makeDrillActionButton("btnLessonsReview", "btnBlankDark", buttonRow);
    btnRepeat = makeDrillActionButton("btnRepeat", "btnBlankDark", buttonRow);
    btnContinue = makeDrillActionButton("btnContinue", "btnBlank", buttonRow);
    rowLayout->addWidget(btnLessonsReview);
    rowLayout->addWidget(btnRepeat);
    rowLayout->addWidget(btnContinue);
    // The stretch factors give the message five of seven parts of the height, or five of six when
    // the heading is hidden; the button row takes only what it needs.
    columnLayout->addWidget(headingLabel, 1);
    columnLayout->addWidget(scoreMessage, 5);
    columnLayout->addWidget(instruction, 1);
    columnLayout->addWidget(buttonRow, 0);
    layout->addWidget(column);
    retranslate();

    // A click closes the dialog twice: first through the button's own clicked, then through the
    // group's idClicked, which Qt emits afterwards. done therefore has the last word, and exec
    // returns Continue, Repeat or LessonsReview instead of Accepted or Rejected.
    connect(btnLessonsReview, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnContinue, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnRepeat, &QPushButton::clicked, this, &QDialog::reject);
    buttons.addButton(btnContinue, Continue);
    buttons.addButton(btnRepeat, Repeat);
    buttons.addButton(btnLessonsReview, LessonsReview);
    connect(&buttons, &QButtonGroup::idClicked, this, &QDialog::done);

    if (heading.isEmpty()) {
        headingLabel->hide();
    } else {
        // The size as displayed: a font given in pixels has no point size
        // of its own.
        QFont font = headingLabel->font();
        // QFont reports -1 for a size set in pixels, which would make a heading of 3 points; a
        // displayed size of 9 gives 13.
        font.setPointSizeF(QFontInfo(font).pointSizeF() + drillActionHeadingExtraPoints);
        headingLabel->setFont(font);
        headingLabel->setText(heading);
    }
    scoreMessage->setText(message);

    // The order is the priority for the default button: the first entry with a text gets it. With
    // no text to continue but one for lessons, btnLessonsReview becomes the default.
    const struct {
        QPushButton *button;
        const QString &text;
    } captions[] = {{btnContinue, continueText},
                    {btnLessonsReview, lessonsText},
                    {btnRepeat, repeatText}};
    QPushButton *defaultButton = nullptr;
    for (const auto &caption : captions) {
        caption.button->setDefault(false);
        if (caption.text.isEmpty()) {
            caption.button->hide();
            continue;
        }
        caption.button->setText(caption.text);
        if (!defaultButton)
            defaultButton = caption.button;
    }
    if (defaultButton)
        defaultButton->setDefault(true);
}

int TCourseDrillActionForm::ask(const QString &heading, const QString &message,
                                const QString &continueText, const QString &repeatText,
                                const QString &lessonsText, QWidget *parent)
{
    auto *form =
        new TCourseDrillActionForm(heading, message, continueText, repeatText, lessonsText, parent);
    const int choice = form->exec();
    // Deletion waits for the event loop, so events still under way for the form can finish first.
    form->deleteLater();
    return choice;
}

// The translation context is given by hand because it differs from the class name that tr would
// use. Heading, message and button texts are missing here as they come from the caller.
void TCourseDrillActionForm::retranslate()
{
    setWindowTitle(QCoreApplication::translate("CourseDrillActionForm", "The Rarozizod!"));
    instruction->setText(QCoreApplication::translate(
        "CourseDrillActionForm", "Choose your next activity from the options below:"));
}

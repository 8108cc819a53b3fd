#include "student/resultpagemobile.h"

#include "data/content/contentextract.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "sound/audiosystem.h"
#include "theory/midifile/smf.h"
#include "theory/notes/noteoperations.h"

#include <QChildEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The title's least width after a reset, so that "Correct!" and "Incorrect
// Answer" do not make the page jump.
constexpr int correctTextResetMinWidth = 400;
constexpr int playButtonMinWidth = 100;

QPushButton *makePlayButton(const char *objectName, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setProperty("style", QStringLiteral("btnBlank"));
    button->setMinimumWidth(playButtonMinWidth);
    button->setAutoDefault(false);
    button->hide();
    return button;
}

QLabel *makeScoreIcon(const char *objectName, const char *image, QWidget *parent)
{
    auto *icon = new QLabel(parent);
    icon->setObjectName(QLatin1String(objectName));
    icon->setPixmap(QPixmap(QLatin1String(image)));
    icon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return icon;
}

} // namespace

TResultPageMobile::TResultPageMobile(QWidget *parent)
    : QFrame(parent),
      m_correctText(new QLabel(this)),
      m_pages(new QStackedWidget(this)),
      m_continue(new QPushButton(this)),
      m_playQuestion(makePlayButton("btnPlayQuestion", this)),
      m_playCorrectAnswer(makePlayButton("btnPlayCorrectAnswer", this)),
      m_playUserAnswer(makePlayButton("btnPlayUserAnswer", this)),
      m_replaySinging(makePlayButton("btnReplaySinging", this))
{
    installEventFilter(this);
    setObjectName(QStringLiteral("TResultPageMobile"));
    setProperty("mobile", false);
    m_correctText->setObjectName(QStringLiteral("correctText"));
    QFont bold = m_correctText->font();
    bold.setBold(true);
    m_correctText->setFont(bold);
    m_correctText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pages->setObjectName(QStringLiteral("pages"));
    m_continue->setObjectName(QStringLiteral("btnYesDesktop"));
    m_continue->setProperty("style", QStringLiteral("btnSubmit"));
    m_continue->setProperty("no-add-image", true);
    m_continue->setAutoDefault(true);
    m_continue->setDefault(true);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *play : {m_playQuestion, m_playCorrectAnswer, m_playUserAnswer, m_replaySinging})
        buttons->addWidget(play);
    buttons->addStretch();
    buttons->addWidget(m_continue);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_correctText);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);
    connect(m_continue, &QPushButton::clicked, this, &TResultPageMobile::btnYes_clicked);
    connect(m_playQuestion, &QPushButton::clicked, this, &TResultPageMobile::playQuestion_clicked);
    connect(m_playCorrectAnswer, &QPushButton::clicked, this,
            &TResultPageMobile::playCorrectAnswer_clicked);
    connect(m_playUserAnswer, &QPushButton::clicked, this,
            &TResultPageMobile::playUserAnswer_clicked);
    connect(m_replaySinging, &QPushButton::clicked, this,
            &TResultPageMobile::on_btnReplaySinging_clicked);
    retranslateUi();
    reset(nullptr);
}

bool TResultPageMobile::eventFilter(QObject *watched, QEvent *event)
{
    if (m_spaceBarInput
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space)
        return true;
    return QFrame::eventFilter(watched, event);
}

bool TResultPageMobile::event(QEvent *event)
{
    // Widgets placed on the page are watched as well.
    if (event->type() == QEvent::ChildAdded) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child->isWidgetType())
            child->installEventFilter(this);
    }
    return QFrame::event(event);
}

void TResultPageMobile::reset(TDrill *drill)
{
    m_drill = drill;
    m_playFeedbackSound = true;
    m_correctTextMinWidth = correctTextResetMinWidth;
    m_preferredDialogSize = QSize(-1, -1);
    clearPlayback();
    m_replaySinging->hide();
    removeCustomPage();
    if (m_pageTwoScore) {
        setScoreTwoCaptions(tr("Correct Answer"), tr("Your Answer"));
        setScoreTwoIconsVisible(true);
        setScoreTwoBottomVisible(true);
        setDrillMessage(QString());
    }
}

void TResultPageMobile::setContinueText(const QString &text)
{
    m_continue->setText(text);
}

void TResultPageMobile::present()
{
    if (!m_drill)
        return;
    const bool correct = m_drill->answerCorrect;
    const bool teacherEvaluates = m_drill->evaluateAnswerLater;
    const bool positive = correct || teacherEvaluates;
    const QVariant shown = property("correct");
    if (!shown.isValid() || shown.toBool() != positive) {
        setProperty("correct", positive);
        // The style sheet's colour follows the property.
        m_correctText->style()->unpolish(m_correctText);
        m_correctText->style()->polish(m_correctText);
    }
    if (m_playFeedbackSound && !teacherEvaluates) {
        const QByteArray sound = TProgramSettings::instance()->feedbackSound(correct);
        if (!sound.isEmpty())
            TAudioSystem::instance()->playSoundData(sound);
    }
    if (m_correctTextMinWidth > 0)
        m_correctText->setMinimumWidth(m_correctTextMinWidth);
    if (correct)
        m_correctText->setText(tr("Correct!"));
    else if (teacherEvaluates)
        m_correctText->setText(tr("Teacher will evaluate"));
    else
        m_correctText->setText(tr("Incorrect Answer"));
    m_continue->setFocus(Qt::OtherFocusReason);
    m_continue->setDefault(true);
    if (m_preferredDialogSize != QSize(0, 0))
        adjustSize();
    emit active();
}

void TResultPageMobile::retranslateUi()
{
    m_correctText->setText(tr("Incorrect Answer"));
    m_continue->setText(tr("&Continue"));
    m_continue->setShortcut(QKeySequence(tr("Y")));
    m_playQuestion->setText(tr("Play question"));
    m_playCorrectAnswer->setText(tr("Play correct answer"));
    m_playUserAnswer->setText(tr("Play my answer"));
    m_replaySinging->setText(tr("Play Singing"));
}

void TResultPageMobile::btnYes_clicked()
{
    TAudioSystem::instance()->stopAll();
    emit finished(1);
}

// ---- Score pages ----

void TResultPageMobile::addScorePages()
{
    if (m_pageOneScore)
        return;
    m_pageOneScore = new QWidget(m_pages);
    m_pageOneScore->setObjectName(QStringLiteral("pageOneScore"));
    auto *oneLayout = new QVBoxLayout(m_pageOneScore);
    oneLayout->setSpacing(0);
    m_scoreOne = new TNotation(m_pageOneScore);
    m_scoreOne->setObjectName(QStringLiteral("scoreOne"));
    m_scoreOne->setFrameShape(QFrame::NoFrame);
    oneLayout->addWidget(m_scoreOne);
    connect(m_scoreOne, &TNotation::Clicked, this, &TResultPageMobile::notation_clicked);
    m_pages->addWidget(m_pageOneScore);

    // The two scores scroll together, vertically only.
    m_pageTwoScore = new QWidget(m_pages);
    m_pageTwoScore->setObjectName(QStringLiteral("pageTwoScore"));
    auto *twoLayout = new QVBoxLayout(m_pageTwoScore);
    twoLayout->setSpacing(0);
    auto *scroll = new QScrollArea(m_pageTwoScore);
    scroll->setObjectName(QStringLiteral("scoreTwoScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    auto *frame = new QFrame(scroll);
    frame->setObjectName(QStringLiteral("pageTwoScoreFrame"));
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(0);
    m_drillMessage = new QLabel(frame);
    m_drillMessage->setObjectName(QStringLiteral("scoreTwoMessage"));
    m_drillMessage->setWordWrap(true);
    m_drillMessage->hide();
    m_scoreTwoTopCaption = new QLabel(tr("Correct Answer"), frame);
    m_scoreTwoTopCaption->setObjectName(QStringLiteral("scoreTwoTopCaption"));
    m_scoreTwoTopCaption->setWordWrap(true);
    m_scoreTwoTopIcon = makeScoreIcon("scoreTwoTopIcon", ":/images/tick.png", frame);
    m_scoreTwoTop = new TNotation(frame);
    m_scoreTwoTop->setObjectName(QStringLiteral("scoreTwoTop"));
    m_scoreTwoTop->setFrameShape(QFrame::NoFrame);
    m_scoreTwoBottomCaption = new QLabel(tr("Your Answer"), frame);
    m_scoreTwoBottomCaption->setObjectName(QStringLiteral("scoreTwoBottomCaption"));
    m_scoreTwoBottomCaption->setWordWrap(true);
    m_scoreTwoBottomIcon = makeScoreIcon("scoreTwoBottomIcon", ":/images/cross.png", frame);
    m_scoreTwoBottom = new TNotation(frame);
    m_scoreTwoBottom->setObjectName(QStringLiteral("scoreTwoBottom"));
    m_scoreTwoBottom->setFrameShape(QFrame::NoFrame);
    auto *topRow = new QHBoxLayout;
    topRow->addWidget(m_scoreTwoTopIcon);
    topRow->addWidget(m_scoreTwoTopCaption, 1);
    auto *bottomRow = new QHBoxLayout;
    bottomRow->addWidget(m_scoreTwoBottomIcon);
    bottomRow->addWidget(m_scoreTwoBottomCaption, 1);
    frameLayout->addWidget(m_drillMessage);
    frameLayout->addLayout(topRow);
    frameLayout->addWidget(m_scoreTwoTop);
    frameLayout->addLayout(bottomRow);
    frameLayout->addWidget(m_scoreTwoBottom);
    for (TNotation *score : {m_scoreTwoTop, m_scoreTwoBottom}) {
        // Each staff takes the room its laid-out notes need; the page's
        // scroll area scrolls what a screen cannot hold.
        score->setAutoSize(true);
        connect(score, &TNotation::Clicked, this, &TResultPageMobile::notation_clicked);
    }
    scroll->setWidget(frame);
    twoLayout->addWidget(scroll);
    m_pages->addWidget(m_pageTwoScore);
}

TNotation *TResultPageMobile::scoreOne()
{
    addScorePages();
    return m_scoreOne;
}

TNotation *TResultPageMobile::scoreTwoTop()
{
    addScorePages();
    return m_scoreTwoTop;
}

TNotation *TResultPageMobile::scoreTwoBottom()
{
    addScorePages();
    return m_scoreTwoBottom;
}

void TResultPageMobile::showOneScorePage(int timeSig, int unused, const QString &beatGrouping,
                                         const QString &beamGrouping)
{
    Q_UNUSED(unused)
    addScorePages();
    m_pages->setCurrentWidget(m_pageOneScore);
    TNotation *score = m_scoreOne;
    score->reset();
    score->justified = TNotationJustification::Single;
    score->systemsValign = TNotationVAlign::Middle;
    score->measureMinimumAbove = 0;
    score->measureMinimumBelow = 0;
    score->defaultTimeSignature = timeSig;
    score->defaultBeatGrouping = beatGrouping;
    score->defaultBeamGrouping = beamGrouping;
}

void TResultPageMobile::showTwoScorePage()
{
    addScorePages();
    m_pages->setCurrentWidget(m_pageTwoScore);
}

QLabel *TResultPageMobile::drillMessageLabel()
{
    addScorePages();
    return m_drillMessage;
}

QLabel *TResultPageMobile::scoreTwoTopCaption()
{
    addScorePages();
    return m_scoreTwoTopCaption;
}

QLabel *TResultPageMobile::scoreTwoBottomCaption()
{
    addScorePages();
    return m_scoreTwoBottomCaption;
}

QWidget *TResultPageMobile::scoreTwoTopIcon()
{
    addScorePages();
    return m_scoreTwoTopIcon;
}

QWidget *TResultPageMobile::scoreTwoBottomIcon()
{
    addScorePages();
    return m_scoreTwoBottomIcon;
}

void TResultPageMobile::setScoreTwoCaptions(const QString &top, const QString &bottom)
{
    addScorePages();
    m_scoreTwoTopCaption->setText(top);
    m_scoreTwoBottomCaption->setText(bottom);
    m_scoreTwoBottomCaption->setVisible(!bottom.isEmpty() && !m_scoreTwoBottom->isHidden());
}

void TResultPageMobile::setScoreTwoBottomVisible(bool visible)
{
    addScorePages();
    m_scoreTwoBottom->setVisible(visible);
    m_scoreTwoBottomCaption->setVisible(visible && !m_scoreTwoBottomCaption->text().isEmpty());
    m_scoreTwoBottomIcon->setVisible(visible && !m_scoreTwoTopIcon->isHidden());
}

void TResultPageMobile::setScoreTwoIconsVisible(bool visible)
{
    addScorePages();
    m_scoreTwoTopIcon->setVisible(visible);
    m_scoreTwoBottomIcon->setVisible(visible && !m_scoreTwoBottom->isHidden());
}

void TResultPageMobile::fillTwoScores(const QList<TMidiPlayNote> &topNotes,
                                      const QList<TMidiPlayNote> &bottomNotes,
                                      const TKeySignature &key, int clef, int timeSig)
{
    addScorePages();
    const std::pair<TNotation *, const QList<TMidiPlayNote> *> scores[] = {
        {m_scoreTwoTop, &topNotes}, {m_scoreTwoBottom, &bottomNotes}};
    for (const auto &[score, notes] : scores) {
        TClefTypeClass::Type partClef = TClefTypeClass::Type(clef);
        if (partClef == TClefTypeClass::ctNone)
            partClef = chooseClefForNotes(*notes, true, false, false, true);
        score->clear();
        score->defaultClef = partClef;
        score->defaultTimeSignature = timeSig;
        score->justified = TNotationJustification::SingleMiddle;
        TNotationPart *part = score->addPart(-1);
        part->setClefType(partClef);
        part->setKeySignature(key);
        part->setVoiceFromMusicEvents(*notes, score, 0, int(TNotationStemDirection::Either), true);
        score->relayout();
    }
}

void TResultPageMobile::setDrillMessage(const QString &text)
{
    addScorePages();
    m_drillMessage->setText(text);
    m_drillMessage->setVisible(!text.isEmpty());
}

// ---- Custom pages ----

void TResultPageMobile::showCustomPage(QWidget *page, const QString &caption)
{
    removeCustomPage();
    QString shown = caption;
    if (shown.isEmpty() && m_drill && !m_drill->answerCorrect) {
        const QString message = m_drill->assessmentText;
        if (message != QLatin1String("Incorrect."))
            shown = message;
    }
    QWidget *added = page;
    if (!shown.isEmpty()) {
        auto *container = new QWidget(m_pages);
        container->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
        auto *layout = new QVBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *label = new QLabel(shown, container);
        label->setObjectName(QStringLiteral("customWidgetCaption"));
        label->setWordWrap(true);
        layout->addWidget(label);
        if (page->sizePolicy().verticalPolicy() == QSizePolicy::Fixed)
            layout->addWidget(page, 1, Qt::AlignLeft | Qt::AlignTop);
        else
            layout->addWidget(page);
        added = container;
    }
    m_pages->addWidget(added);
    m_pages->setCurrentWidget(added);
    m_customPage = added;
    m_correctTextMinWidth = 0;
    TNotation *notation = qobject_cast<TNotation *>(page);
    if (!notation)
        notation = page->findChild<TNotation *>();
    if (notation)
        connect(notation, &TNotation::Clicked, this, &TResultPageMobile::notation_clicked,
                Qt::UniqueConnection);
}

void TResultPageMobile::removeCustomPage()
{
    if (!m_customPage)
        return;
    m_pages->removeWidget(m_customPage);
    m_customPage->hide();
    m_customPage->setParent(nullptr);
    m_customPage->deleteLater();
    m_customPage.clear();
}

// ---- Playback ----

void TResultPageMobile::clearPlayback()
{
    for (PlayRole &role : m_roles)
        role = PlayRole();
    m_questionExtract = nullptr;
    m_smfFileTempo = false;
    m_questionPlayEnabled = false;
    updatePlayButtons();
}

bool TResultPageMobile::hasSomethingToPlay(Role role) const
{
    const PlayRole &media = m_roles[role];
    return (role != UserAnswerRole && m_questionExtract) || media.smf || !media.notes.isEmpty()
        || media.notation;
}

void TResultPageMobile::updatePlayButtons()
{
    m_playQuestion->setVisible(m_questionPlayEnabled || hasSomethingToPlay(QuestionRole));
    m_playCorrectAnswer->setVisible(hasSomethingToPlay(CorrectAnswerRole));
    m_playUserAnswer->setVisible(hasSomethingToPlay(UserAnswerRole));
}

void TResultPageMobile::bindNotation(Role role, TNotation *notation, int part)
{
    m_roles[role].notation = notation;
    m_roles[role].part = part;
    if (notation)
        notation->playMode = part < 0 ? pmAll : pmPart;
    updatePlayButtons();
}

void TResultPageMobile::setQuestionNotation(TNotation *notation, int part)
{
    bindNotation(QuestionRole, notation, part);
}

void TResultPageMobile::setUserAnswerNotation(TNotation *notation, int part)
{
    bindNotation(UserAnswerRole, notation, part);
}

void TResultPageMobile::setCorrectAnswerNotation(TNotation *notation, int part)
{
    bindNotation(CorrectAnswerRole, notation, part);
}

void TResultPageMobile::setPlaySmfs(const TSMF *userAnswer, const TSMF *question,
                                    const TSMF *correctAnswer, bool fileTempo)
{
    m_roles[UserAnswerRole].smf = userAnswer;
    m_roles[QuestionRole].smf = question;
    m_roles[CorrectAnswerRole].smf = correctAnswer;
    m_smfFileTempo = fileTempo;
    updatePlayButtons();
}

void TResultPageMobile::setPlayEventLists(const QList<TMidiPlayNote> *userAnswer,
                                          const QList<TMidiPlayNote> *question,
                                          const QList<TMidiPlayNote> *correctAnswer)
{
    const QList<TMidiPlayNote> *lists[RoleCount] = {userAnswer, question, correctAnswer};
    for (int role = 0; role < RoleCount; ++role) {
        if (lists[role])
            m_roles[role].notes = *lists[role];
    }
    m_smfFileTempo = false;
    updatePlayButtons();
}

void TResultPageMobile::setQuestionExtract(const TContentExtract *extract)
{
    m_questionExtract = extract;
    updatePlayButtons();
}

void TResultPageMobile::setPlayQuestionVisible(bool visible)
{
    m_questionPlayEnabled = visible;
    updatePlayButtons();
}

void TResultPageMobile::setReplaySingingVisible(bool visible)
{
    m_replaySinging->setVisible(visible);
}

void TResultPageMobile::play(Role role)
{
    TAudioSystem *audio = TAudioSystem::instance();
    if (role == QuestionRole)
        audio->midiPlay.stop();
    else
        audio->stopAll();
    const PlayRole &media = m_roles[role];
    if (media.notation) {
        audio->midiPlay.setNotation(media.notation);
        const int first = media.part < 0 ? 0 : media.part;
        const int last = media.part < 0 ? media.notation->partCount() - 1 : media.part;
        media.notation->setPlaybackRange(first, last, 0);
    }
    if (role != UserAnswerRole && m_questionExtract) {
        audio->playContentExtract(*m_questionExtract, this, 1.0f);
    } else if (media.smf) {
        audio->midiPlay.playSmf(*media.smf, m_smfFileTempo, true, 0);
    } else if (!media.notes.isEmpty()) {
        audio->midiPlay.playNotes(media.notes);
    } else if (media.notation) {
        media.notation->playBar(-1);
    }
}

void TResultPageMobile::playQuestion_clicked()
{
    play(QuestionRole);
}

void TResultPageMobile::playCorrectAnswer_clicked()
{
    play(CorrectAnswerRole);
}

void TResultPageMobile::playUserAnswer_clicked()
{
    play(UserAnswerRole);
}

void TResultPageMobile::on_btnReplaySinging_clicked()
{
    TAudioSystem *audio = TAudioSystem::instance();
    audio->midiPlay.stop();
    audio->replayRecording(this);
}

void TResultPageMobile::notation_clicked()
{
    const auto *clicked = qobject_cast<TNotation *>(sender());
    if (!clicked)
        return;
    for (Role role : {UserAnswerRole, QuestionRole, CorrectAnswerRole}) {
        if (m_roles[role].notation == clicked) {
            play(role);
            return;
        }
    }
}

TDrill *TResultPageMobile::drill() const
{
    return m_drill;
}

/*
 * Draws a style and one of its patterns, then judges the style number the form has written to
 * answerStyle. generateQuestion fills questionSmf, isAnswerCorrect fills answerSmf after a wrong
 * choice, and createResultWidget offers them for playing. The methods that return an error text
 * use an empty one for success.
 */
#include "topics/rhythm/vrhystydrill.h"

#include "core/base/flagarray.h"
#include "student/resultform.h"
#include "theory/catalogues/rhythmstyledata.h"
#include "topics/rhythm/vrhystylevel.h"

TVRhyStyDrill::TVRhyStyDrill(TRegisteredTopic *topic, QObject *parent) : TDrill(topic, parent)
{
    resetQuestion();
}

TVRhyStyLevel *TVRhyStyDrill::rhyStyLevel() const
{
    return qobject_cast<TVRhyStyLevel *>(currentTopicLevel());
}

void TVRhyStyDrill::resetQuestion()
{
    questionStyle = 0;
    questionSample = nullptr;
    questionSmf.clearEvents();
    answerStyle = 0;
    // isAnswerCorrect fills this only for some wrong answers, so a pattern from an earlier
    // question would otherwise remain.
    answerSmf.clearEvents();
}

QString TVRhyStyDrill::generateQuestion()
{
    resetQuestion();
    const TVRhyStyLevel *level = rhyStyLevel();
    // A missing level and a level without a drawn style both end as a negative number and share
    // one error text.
    questionStyle = level ? randomSetFlag(level->styles, TVRhyStyLevel::styleCount) : -1;
    if (questionStyle < 0)
        return QStringLiteral("TVRhyStyTopic::generateQuestion: No styles selected.");
    questionSample = rhythmStyles().randomFile(questionStyle);
    if (!questionSample)
        return QStringLiteral("TVRhyStyTopic::generateQuestion: Style %1 hasn't any samples "
                              "loaded.")
            .arg(questionStyle);
    // A failure to read the pattern becomes the result of this method.
    return questionSmf.readBlob(questionSample->midiData);
}

QString TVRhyStyDrill::answerText()
{
    const QString name = rhythmStyles().styleName(questionStyle);
    // Without a sample the style's name stands alone.
    return questionSample ? name + QLatin1Char(' ') + questionSample->midiFileName : name;
}

QString TVRhyStyDrill::isAnswerCorrect()
{
    if (answerStyle < 0)
        return tr("Answer not selected.");
    if (answerStyle == questionStyle)
        return QString();
    const TRhythmStyleData &catalogue = rhythmStyles();
    // A style without patterns leaves the answer's play button silent.
    if (const TRhythmStyleFile *sample = catalogue.randomFile(answerStyle))
        answerSmf.readBlob(sample->midiData);
    return tr("The style was %1.  You selected %2.")
        .arg(catalogue.styleName(questionStyle), catalogue.styleName(answerStyle));
}

QWidget *TVRhyStyDrill::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    if (answerCorrect) {
        // After a right answer there is no second pattern to compare, so only the question can be
        // played.
        page->showMessagePage(tr("The style was %1").arg(rhythmStyles().styleName(questionStyle)),
                              Qt::AlignCenter);
        page->setPlaySmfs(nullptr, &questionSmf, nullptr, false);
        page->setPlayButtonsVisible(false, true, false);
    } else {
        page->showMessagePage(assessmentText, Qt::AlignCenter);
        // answerSmf is still empty here if the chosen style had no pattern.
        page->setPlaySmfs(&answerSmf, &questionSmf, nullptr, false);
        page->setPlayButtonsVisible(true, true, false);
    }
    return page;
}

#include "core/buttonimages.h"
#include <QPushButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>

namespace {

TSingleton<TButtonImages> buttonImages;

struct TImageRow
{
    const char *key;
    const char *imageName;
    bool exact;
};

const TImageRow imageRows[] = {
    {"btnAdd", "add", false},
    {"btnAlarmClockRed", "alarmclock_red", false},
    {"btnAllExclude", "all_exclude", false},
    {"btnAttempted", "attempted", false},
    {"btnAudio", "audio", false},
    {"btnCancel", "exit", false},
    {"btnClear", "clear", false},
    {"btnContinue", "next", false},
    {"btnCopy", "copy", false},
    {"btnCustomLevel", "custom", false},
    {"btnDelete", "delete", false},
    {"btnDisplay", "display", false},
    {"btnDown", "down", false},
    {"btnDrill", "drill", false},
    {"btnEdit", "edit", false},
    {"btnExclude", "previous", false},
    {"btnExit", "exit", false},
    {"btnEye", "eye", false},
    {"btnFigureChords", "figurechords", false},
    {"btnHelp", "help", false},
    {"btnHighlight", "highlight", false},
    {"btnImage", "image", false},
    {"btnInclude", "next", false},
    {"btnInfo", "info", false},
    {"btnInsert", "add", false},
    {"btnJazzChords", "jazzchords", false},
    {"btnLesson", "lesson", false},
    {"btnLock", "lock", false},
    {"btnMidi", "midi", false},
    {"btnMisc", "misc", false},
    {"btnMoveDown", "down", false},
    {"btnMoveUp", "up", false},
    {"btnMultChoice", "multchoice", false},
    {"btnNavigator", "course_navigator", false},
    {"btnNext", "next", false},
    {"btnNew", "add", false},
    {"btnNo", "exit", true},
    {"btnNotation", "notation", false},
    {"btnOK", "ok", false},
    {"btnPrevious", "previous", false},
    {"btnPartAssess", "part_tick", false},
    {"btnPartEdit", "part_edit", false},
    {"btnPartHighlight", "part_highlight", false},
    {"btnPartPercussion", "part_percussion", false},
    {"btnPartPlay", "part_speaker2", false},
    {"btnPartView", "part_eye", false},
    {"btnPlay", "play", false},
    {"btnPrint", "print", false},
    {"btnRangeStart", "range_start", false},
    {"btnRangeEnd", "range_end", false},
    {"btnRepeat", "reset", false},
    {"btnReplay", "replay", false},
    {"btnReset", "reset", false},
    {"btnRun", "run", false},
    {"btnSkipBack", "skip_back", false},
    {"btnSkipForward", "skip_forward", false},
    {"btnSettings", "cog", false},
    {"btnStart", "start", false},
    {"btnStop", "stop", false},
    {"btnTap", "tap", false},
    {"btnTest", "test", false},
    {"btnText", "text", false},
    {"btnTransparent", "transparent", false},
    {"btnUp", "up", false},
    {"btnViewReport", "checkresults", false},
    {"btnYes", "ok", false},
    {"btnZoomIn", "zoomin", false},
    {"btnZoomOut", "zoomout", false},
    {"btnDblFlat", "dblflat", false},
    {"btnDblSharp", "dblsharp", false},
    {"btnFlat", "flat", false},
    {"btnSharp", "sharp", false},
    {"btnNatural", "natural", false},
    {"btnDur1", "dur_1", true},
    {"btnDur2", "dur_2", false},
    {"btnDur4", "dur_4", false},
    {"btnDur5", "dur_5", false},
    {"btnDur8", "dur_8", false},
    {"btnDur16", "dur_16", false},
    {"btnDur32", "dur_32", false},
    {"btnRest", "rest", false},
    {"btnTie", "tie", false},
    {"btnDot1", "dur_dot1", false},
    {"btnDot2", "dur_dot2", false},
    {"btnVoice1", "voice1", false},
    {"btnVoice2", "voice2", false},
    {"btnTuplet", "tuplet", false},
};

QString imageFile(const QString &imageName, const char *suffix)
{
    return QStringLiteral("buttonimages:btn_%1.png").arg(imageName + QLatin1String(suffix));
}

} // namespace

TButtonImages *TButtonImages::instance()
{
    return buttonImages.instance();
}

void TButtonImages::destroyInstance()
{
    buttonImages.destroy();
}

TButtonImages::TButtonImages()
{
    QDir::addSearchPath(QStringLiteral("buttonimages"), QStringLiteral(":/images/buttons/"));
    for (const TImageRow &row : imageRows)
        add(QLatin1String(row.key), QLatin1String(row.imageName), row.exact);
}

void TButtonImages::add(const QString &key, const QString &imageName, bool exact)
{
    const QString mapKey = exact ? key : key + QLatin1Char('z');
    m_images.insert(mapKey, TButtonImage{key, exact, iconFromImageName(imageName)});
}

QIcon TButtonImages::iconFromImageName(const QString &imageName)
{
    QIcon icon;
    const auto addIfExists = [&icon, &imageName](const char *suffix, QIcon::Mode mode,
                                                 std::initializer_list<QIcon::State> states) {
        const QString file = imageFile(imageName, suffix);
        if (!QFileInfo::exists(file))
            return false;
        for (QIcon::State state : states)
            icon.addFile(file, QSize(), mode, state);
        return true;
    };
    addIfExists("", QIcon::Normal, {QIcon::Off});
    if (addIfExists("_disabled", QIcon::Disabled, {QIcon::Off})
        && !addIfExists("_disabled_on", QIcon::Disabled, {QIcon::On}))
        addIfExists("_disabled", QIcon::Disabled, {QIcon::On});
    addIfExists("_click", QIcon::Normal, {QIcon::On});
    addIfExists("_white", QIcon::Selected, {QIcon::Off, QIcon::On});
    addIfExists("_over", QIcon::Active, {QIcon::Off, QIcon::On});
    return icon;
}

QIcon TButtonImages::icon(const QString &name) const
{
    const auto found = m_images.lowerBound(name);
    if (found == m_images.cend())
        return QIcon();
    const TButtonImage &image = found.value();
    const bool matches = image.exact ? name == image.key : name.startsWith(image.key);
    return matches ? image.icon : QIcon();
}

void TButtonImages::applyTo(QAbstractButton *button) const
{
    if (button)
        applyToButton(button, button->objectName());
}

void TButtonImages::applyToButton(QAbstractButton *button, const QString &name) const
{
    if (!button)
        return;
    const QIcon found = icon(name);
    if (found.isNull())
        return;
    button->setIcon(found);
    button->setMouseTracking(true);
}

void TButtonImages::applyToAction(QAction *action, const QString &name) const
{
    if (!action)
        return;
    const QIcon found = icon(name);
    if (!found.isNull())
        action->setIcon(found);
}

void TButtonImages::applyToButtonBox(QDialogButtonBox *box) const
{
    if (!box)
        return;
    const struct {
        QDialogButtonBox::StandardButton button;
        const char *name;
    } boxButtons[] = {
        {QDialogButtonBox::Ok, "btnOK"},
        {QDialogButtonBox::Help, "btnHelp"},
        {QDialogButtonBox::Cancel, "btnCancel"},
        {QDialogButtonBox::Close, "btnExit"},
        {QDialogButtonBox::RestoreDefaults, "btnReset"},
    };
    for (const auto &entry : boxButtons)
        applyToButton(box->button(entry.button), QLatin1String(entry.name));
}

QPixmap pixmapForRatio(const QString &path, double ratio)
{
    if (ratio >= 2.0) {
        const int dot = path.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0) {
            const QString doublePath = path.left(dot) + QLatin1String("@2x") + path.mid(dot);
            if (QFileInfo::exists(doublePath))
                return QPixmap(doublePath);
        }
    }
    return QPixmap(path);
}

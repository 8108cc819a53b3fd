/*
 * Builds the settings menu from one constant table and runs the chosen entry. The constructor
 * makes one action per table row and keeps the actions in table order, so the same index finds an
 * action and its row in the other methods. updateVisibility applies the row's display rule to the
 * current user and the cloud mode, and runAction turns an action back into its row and opens a
 * form, starts the update check or shows the About box.
 */
#include "student/pages/mainpagesettingsmenu.h"

#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "student/pages/programinfohook.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>

namespace {

// Must equal the context in the table's QT_TRANSLATE_NOOP marks, or the lookup finds nothing and
// the menu shows the source text.
const char *const settingsMenuContext = "TMainPageSettingsMenu";

// The admin key of the content update form.
constexpr int settingsMenuContentUpdateKey = 78;

// Access means administrator access. AccessOrCloud is satisfied by either that or cloud mode.
enum class SettingsMenuShown { Never, Access, AccessOrCloud, Always };
enum class SettingsMenuRun { Form, UpdateCheck, About };

// One menu row. The adminKey and subMode are read only for Form rows, so the other kinds leave
// them 0.
struct SettingsMenuEntry
{
    const char *text;
    SettingsMenuShown shown;
    SettingsMenuRun run;
    int adminKey;
    qulonglong subMode;
    // A separator goes above the entry.
    bool separatorAbove;
};

// The network form is reached from the login form; the menu never offers it.
const SettingsMenuEntry settingsMenuEntries[] = {
    {QT_TRANSLATE_NOOP("TMainPageSettingsMenu", "Network"), SettingsMenuShown::Never,
     SettingsMenuRun::Form, 12, 0, false},
    {QT_TRANSLATE_NOOP("TMainPageSettingsMenu", "Security"), SettingsMenuShown::Access,
     SettingsMenuRun::Form, 11, 0, false},
    {QT_TRANSLATE_NOOP("TMainPageSettingsMenu", "Users and Passwords"), SettingsMenuShown::Access,
     SettingsMenuRun::Form, 10, 1, false},
    {QT_TRANSLATE_NOOP("TMainPageSettingsMenu", "Scoring"), SettingsMenuShown::Access,
     SettingsMenuRun::Form, 14, 1, false},
    {QT_TRANSLATE_NOOP("TMainPageSettingsMenu", "Sound"), SettingsMenuShown::AccessOrCloud,
     SettingsMenuRun::Form, 21, 0, false},
    {QT_TRANSLATE_NOOP("TMainPageSettingsMenu", "Microphone"), SettingsMenuShown::Always,
     SettingsMenuRun::Form, 75, 0, false},
    {QT_TRANSLATE_NOOP("TMainPageSettingsMenu", "Language"), SettingsMenuShown::Access,
     SettingsMenuRun::Form, 16, 0, false},
    {QT_TRANSLATE_NOOP("TMainPageSettingsMenu", "Check for update"),
     SettingsMenuShown::AccessOrCloud, SettingsMenuRun::UpdateCheck, 0, 0, true},
    {QT_TRANSLATE_NOOP("TMainPageSettingsMenu", "Change your details"), SettingsMenuShown::Always,
     SettingsMenuRun::Form, 70, 0, false},
    {QT_TRANSLATE_NOOP("TMainPageSettingsMenu", "About"), SettingsMenuShown::Always,
     SettingsMenuRun::About, 0, 0, true},
};

} // namespace

TMainPageSettingsMenu::TMainPageSettingsMenu(TAppSession *session, QWidget *parent)
    : QMenu(parent), m_session(session)
{
    for (const SettingsMenuEntry &entry : settingsMenuEntries) {
        if (entry.separatorAbove)
            addSeparator();
        // The plain source text is a placeholder that retranslate replaces at the end of the
        // constructor.
        QAction *action = addAction(QString::fromLatin1(entry.text));
        // The size before the append is the row's index: 0 for Network, 9 for About. Separators
        // are not counted.
        action->setData(m_entries.size());
        m_entries.append(action);
    }
    retranslate();
}

// Needs a non-null session. Without administrator access but in cloud mode, Sound, Microphone,
// Check for update, Change your details and About show; with cloud mode off as well, Sound and
// Check for update go too.
void TMainPageSettingsMenu::updateVisibility()
{
    const bool access = m_session->currentUserHasAccess(TUser::Administrator);
    const bool cloud = TProgramSettings::instance()->cloudMode();
    for (int i = 0; i < m_entries.size(); ++i) {
        bool visible = true;
        switch (settingsMenuEntries[i].shown) {
        case SettingsMenuShown::Never:
            visible = false;
            break;
        case SettingsMenuShown::Access:
            visible = access;
            break;
        case SettingsMenuShown::AccessOrCloud:
            visible = access || cloud;
            break;
        case SettingsMenuShown::Always:
            break;
        }
        m_entries.at(i)->setVisible(visible);
    }
}

void TMainPageSettingsMenu::retranslate()
{
    for (int i = 0; i < m_entries.size(); ++i)
        m_entries.at(i)->setText(
            QCoreApplication::translate(settingsMenuContext, settingsMenuEntries[i].text));
}

void TMainPageSettingsMenu::runAction(QAction *action)
{
    // A null action, or one that is not in the list, gives -1 and ends here.
    const int index = m_entries.indexOf(action);
    if (index < 0)
        return;
    const SettingsMenuEntry &entry = settingsMenuEntries[index];
    switch (entry.run) {
    case SettingsMenuRun::Form:
        emit showAdmin(entry.adminKey, entry.subMode, 0);
        break;
    case SettingsMenuRun::UpdateCheck:
        TProgramInfoHook::checkForUpdate(
            dialogParent(), tr("Checking for updates"),
            [menu = QPointer<TMainPageSettingsMenu>(this)] {
                if (menu)
                    menu->updateContent();
            });
        break;
    case SettingsMenuRun::About:
        TProgramInfoHook::showAbout(dialogParent());
        break;
    }
}

void TMainPageSettingsMenu::updateContent()
{
    emit showAdmin(settingsMenuContentUpdateKey, 0, 0);
}

// Gives dialogs the top-level window around the menu's parent, since the menu itself is only a
// popup. A menu without a parent gives null, so the dialog gets no parent either.
QWidget *TMainPageSettingsMenu::dialogParent() const
{
    return parentWidget() ? parentWidget()->window() : nullptr;
}

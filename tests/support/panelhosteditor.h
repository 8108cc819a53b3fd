#ifndef TESTS_SUPPORT_PANELHOSTEDITOR_H
#define TESTS_SUPPORT_PANELHOSTEDITOR_H

#include "editors/leveleditor.h"
#include "support/panellevel.h"

#include <QSize>
#include <QString>

#include <functional>

// The size of the level edit form's editor area, in which a topic's editor
// shows its panels.
constexpr QSize kLevelEditFormEditorSize(800, 600);

// A topic's level editor of the tests that places one panel on its one tab
// and hands the part of the edited level (a PanelLevel unless another level
// class is named) to the panel's load and store.
template <class Panel, class Level = PanelLevel>
class PanelHostEditor : public TLevelEditor
{
public:
    using Step = std::function<void(Panel &, Level &)>;

    PanelHostEditor(QWidget *parent, const QString &tabTitle, Step load, Step store)
        : TLevelEditor(parent), panel(new Panel(this)), m_load(std::move(load)),
          m_store(std::move(store))
    {
        addTab(panel, tabTitle);
    }

    void retranslate() override {}
    void loadLevel() override
    {
        if (auto *edited = qobject_cast<Level *>(level()))
            m_load(*panel, *edited);
    }
    void storeLevel() override
    {
        if (auto *edited = qobject_cast<Level *>(level()))
            m_store(*panel, *edited);
    }

    Panel *const panel;

private:
    Step m_load;
    Step m_store;
};

#endif // TESTS_SUPPORT_PANELHOSTEDITOR_H
